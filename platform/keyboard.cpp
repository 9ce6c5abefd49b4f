// Key press counting shared by the real and the scripted keyboard.
#include "platform/keyboard.h"

namespace zw {

void KeyState::press(Key key) {
  if (held_[slot(key)]) return;
  held_[slot(key)] = true;
  ++hits_[slot(key)];
}

void KeyState::release(Key key) { held_[slot(key)] = false; }

void KeyState::forgetAll() {
  held_.fill(false);
  hits_.fill(0);
}

void KeyState::focusLost() {
  forgetAll();
  if (focusLossKey_) ++hits_[slot(*focusLossKey_)];
}

int KeyState::takeHits(Key key) {
  int presses = hits_[slot(key)];
  hits_[slot(key)] = 0;
  return presses;
}

}  // namespace zw
