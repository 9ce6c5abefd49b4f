// The page's controls in the browser: key events of the whole page by position, the touch
// overlay's buttons (platform/web/touch_controls.js), and gamepads looked at once a frame, all
// counted by the same rules as on the desktop (platform/web/page_controls.h). Events arrive while
// the game yields to the browser.
#pragma once

#include <functional>

#include "platform/keyboard.h"
#include "platform/web/page_controls.h"
#include "platform/web/page_pads.h"

namespace zw {

class WebKeyboard : public Keyboard {
 public:
  // Starts listening to the page's key events, its touch overlay, and to the page losing the
  // focus or being hidden. `padButton` is told of a gamepad button that is no game key.
  explicit WebKeyboard(PagePads::OtherButton padButton = {});
  // Stops listening: the page gets all its keys back, and its touch overlay presses nothing.
  ~WebKeyboard() override;
  WebKeyboard(const WebKeyboard&) = delete;
  WebKeyboard& operator=(const WebKeyboard&) = delete;

  bool keyDown(Key key) override { return state_.down(key); }
  int keyHit(Key key) override { return state_.takeHits(key); }
  int pendingHits(Key key) const override { return state_.pendingHits(key); }
  void setFocusLossKey(std::optional<Key> key) override { state_.setFocusLossKey(key); }

  // Looks at the gamepads (once a frame: the browser sends no events for their buttons).
  void readGamepads();
  // Whether a gamepad the game can use was connected at the last look.
  bool gamepadConnected() const { return pads_.anyConnected(); }
  // A frame has been shown: a quick tap between two frames has been seen held by one.
  void frameShown() { controls_.frameShown(); }

  // The counted state, for a test that plays scripted keys into it.
  KeyState& state() { return state_; }
  PageControls& controls() { return controls_; }

 private:
  KeyState state_;
  PageControls controls_{state_};
  PagePads pads_;
};

}  // namespace zw
