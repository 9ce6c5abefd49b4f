// The physical controls behind the game's keys. Several can hold one key (W and the Up arrow, a
// gamepad's stick and its D-pad): the key is held while any of them is down, and counts one press
// when the first of them goes down. A control lasts at least one frame: one pressed and released
// between two frames (a quick tap, or a tool that sends both at once) is released only once the
// next frame has been shown, so that frame sees its key held.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/keyboard.h"

namespace zw {

// One physical control: a key of the keyboard (device 0) or a control of a gamepad (each has a
// device number of its own). The code tells the controls of one device apart.
struct Control {
  int device = 0;
  int code = 0;
  friend bool operator==(const Control&, const Control&) = default;
};

inline constexpr int kKeyboardDevice = 0;

class KeyControls {
 public:
  explicit KeyControls(KeyState& keys) : keys_(keys) {}

  // `control` went down and holds `key`. A control already down adds nothing (auto-repeat).
  void press(Control control, Key key);
  // `control` went up: its key is released unless another control still holds it, after the
  // next frame if the control went down since the last one. A control that holds nothing (its
  // press was forgotten, or taken for something else) does nothing.
  void release(Control control);
  // A frame has been shown: controls that went up during it let go of their keys now.
  void frameShown();
  // Every control of `device` went up at once, as when a gamepad is unplugged.
  void releaseDevice(int device);
  // Forgets which controls are down, as the key state forgets its keys when the focus changes:
  // a control still down counts again only once it has gone up and down anew.
  void forget() { held_.clear(); }

  // The key `control` holds, if it is down.
  std::optional<Key> heldKey(Control control) const;

  // While set, a control going down is first offered to `intercept`; one it takes (returns true
  // for) holds and counts nothing. Releases are never intercepted.
  void interceptPresses(std::function<bool(Key)> intercept) { intercept_ = std::move(intercept); }

 private:
  struct Held {
    Control control;
    Key key;
    bool sinceLastFrame = true;     // went down after the last frame was shown
    bool upAfterThisFrame = false;  // went up again before that frame
  };
  std::vector<Held>::iterator find(Control control);
  // Lets go of the control at `it`, releasing its key unless another control holds it; returns
  // the entry after it.
  std::vector<Held>::iterator letGo(std::vector<Held>::iterator it);

  KeyState& keys_;
  std::function<bool(Key)> intercept_;
  std::vector<Held> held_;  // a handful at most: a player has two hands
};

}  // namespace zw
