// Which controls hold which keys, and for how long.
#include "platform/key_controls.h"

#include <algorithm>

namespace zw {

std::vector<KeyControls::Held>::iterator KeyControls::find(Control control) {
  return std::find_if(held_.begin(), held_.end(),
                      [&](const Held& held) { return held.control == control; });
}

std::optional<Key> KeyControls::heldKey(Control control) const {
  for (const Held& held : held_) {
    if (held.control == control) return held.key;
  }
  return std::nullopt;
}

void KeyControls::press(Control control, Key key) {
  if (intercept_ && intercept_(key)) return;
  auto it = find(control);
  if (it != held_.end()) {
    it->upAfterThisFrame = false;  // down again before its frame was shown: still down
    return;
  }
  // A key already held by another control stays one held key: no second press.
  if (std::none_of(held_.begin(), held_.end(), [&](const Held& h) { return h.key == key; })) {
    keys_.press(key);
  }
  held_.push_back({control, key});
}

std::vector<KeyControls::Held>::iterator KeyControls::letGo(std::vector<Held>::iterator it) {
  const Key key = it->key;
  auto next = held_.erase(it);
  if (std::none_of(held_.begin(), held_.end(), [&](const Held& h) { return h.key == key; })) {
    keys_.release(key);
  }
  return next;
}

void KeyControls::release(Control control) {
  auto it = find(control);
  if (it == held_.end()) return;
  if (it->sinceLastFrame) {
    it->upAfterThisFrame = true;
  } else {
    letGo(it);
  }
}

void KeyControls::frameShown() {
  for (Held& held : held_) held.sinceLastFrame = false;
  for (auto it = held_.begin(); it != held_.end();) {
    it = it->upAfterThisFrame ? letGo(it) : it + 1;
  }
}

void KeyControls::releaseDevice(int device) {
  for (auto it = held_.begin(); it != held_.end();) {
    it = it->control.device == device ? letGo(it) : it + 1;
  }
}

}  // namespace zw
