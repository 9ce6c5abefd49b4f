// Keyboard polling: which keys are held now, and how often each was pressed since it was last
// asked about. Presses are counted on every screen, whether or not anything asks.
#pragma once

#include <array>

namespace zw {

enum Key : int {
  KeyEnter = 0x0D,
  KeyEscape = 0x1B,
  KeySpace = 0x20,
  Key1 = 0x31,
  Key2 = 0x32,
  Key3 = 0x33,
  Key4 = 0x34,
  Key5 = 0x35,
  KeyA = 0x41,
  KeyD = 0x44,
  KeyS = 0x53,
  KeyW = 0x57,
};

// The counting rules, fed by whatever delivers key events.
class KeyState {
 public:
  static constexpr int kKeyCodes = 256;

  // A key going down counts one press; while it stays down, repeats add nothing.
  void press(int key);
  void release(int key);
  // Losing or regaining the window focus forgets every held key and every counted press.
  void forgetAll();

  bool down(int key) const;
  int pendingHits(int key) const;
  // Returns the presses counted since the previous call for this key and resets the count.
  int takeHits(int key);
  void addHits(int key, int presses);

 private:
  static bool valid(int key) { return key >= 0 && key < kKeyCodes; }
  std::array<bool, kKeyCodes> held_{};
  std::array<int, kKeyCodes> hits_{};
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // True while the key is held. Reads pending events first.
  virtual bool keyDown(int key) = 0;
  // Presses since the previous keyHit of this key; resets its count. Reads pending events first.
  virtual int keyHit(int key) = 0;
  // Presses counted and not yet taken, without taking them or reading events.
  virtual int pendingHits(int key) const = 0;
};

// A keyboard driven by code: tests and the simulator say what is held and pressed.
class ScriptedKeyboard : public Keyboard {
 public:
  bool keyDown(int key) override { return state.down(key); }
  int keyHit(int key) override { return state.takeHits(key); }
  int pendingHits(int key) const override { return state.pendingHits(key); }

  KeyState state;
};

}  // namespace zw
