// Everything on the page that holds the game's keys: the keyboard by key position, the buttons
// and the walking pad of the touch overlay, and gamepads. All of them go through one
// KeyControls into one key state, counted by the same rules as the desktop's keys: a key held on
// two of them at once is one held key and one press, and the rules cannot tell which held it.
#pragma once

#include <functional>
#include <string_view>

#include "platform/key_controls.h"
#include "platform/keyboard.h"

namespace zw {

// The devices after the keyboard (kKeyboardDevice): the touch overlay, then each gamepad by the
// browser's number for it.
inline constexpr int kTouchDevice = 1;
inline constexpr int kFirstPadDevice = 2;

class PageControls {
 public:
  explicit PageControls(KeyState& keys) : keys_(keys) {}
  PageControls(const PageControls&) = delete;
  PageControls& operator=(const PageControls&) = delete;

  // A key of the keyboard went down or up, by its code. Both return whether the game uses the
  // key, so that the browser's own action for it can be cancelled; auto-repeat adds nothing.
  bool keyDown(std::string_view code);
  bool keyUp(std::string_view code);
  // The touch overlay holds or lets go of the game key of browser key number `codeIndex`
  // (gameCodeIndex): a button, or one way of the walking pad.
  void touch(int codeIndex, bool down);
  // The page lost the focus or was hidden: every key held on any device and every counted press
  // is forgotten, then the key state's focus-loss key, if one is set, counts one press. A
  // control still down counts again only once it has gone up and down anew.
  void focusLost();
  // A frame has been shown: controls that went up during it let go of their keys now.
  void frameShown() { controls_.frameShown(); }
  // While set, presses go to `intercept` first, as for the desktop's help card.
  void interceptPresses(std::function<bool(Key)> intercept) {
    controls_.interceptPresses(std::move(intercept));
  }

  KeyState& keys() { return keys_; }
  KeyControls& controls() { return controls_; }

 private:
  KeyState& keys_;
  KeyControls controls_{keys_};
};

}  // namespace zw
