// Key press counting shared by the real and the scripted keyboard.
#include "platform/keyboard.h"

namespace zw {

void KeyState::press(int key) {
  if (!valid(key) || held_[key]) return;
  held_[key] = true;
  ++hits_[key];
}

void KeyState::release(int key) {
  if (valid(key)) held_[key] = false;
}

void KeyState::forgetAll() {
  held_.fill(false);
  hits_.fill(0);
}

bool KeyState::down(int key) const { return valid(key) && held_[key]; }

int KeyState::pendingHits(int key) const { return valid(key) ? hits_[key] : 0; }

int KeyState::takeHits(int key) {
  if (!valid(key)) return 0;
  int presses = hits_[key];
  hits_[key] = 0;
  return presses;
}

void KeyState::addHits(int key, int presses) {
  if (valid(key)) hits_[key] += presses;
}

}  // namespace zw
