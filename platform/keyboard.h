// Keyboard polling: which keys are held now, and how often each was pressed since it was last
// asked about. Presses are counted on every screen, whether or not anything asks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace zw {

// The keys the game asks about, by their key codes.
enum class Key : std::uint8_t {
  Enter = 0x0D,
  Escape = 0x1B,
  Space = 0x20,
  Digit1 = 0x31,
  Digit2 = 0x32,
  Digit3 = 0x33,
  Digit4 = 0x34,
  Digit5 = 0x35,
  A = 0x41,
  D = 0x44,
  M = 0x4D,
  S = 0x53,
  W = 0x57,
};

// The number key that chooses difficulty preset 1 to 5.
constexpr Key presetKey(int level) { return static_cast<Key>(0x30 + level); }

// The counting rules, fed by whatever delivers key events.
class KeyState {
 public:
  // A key going down counts one press; while it stays down, repeats add nothing.
  void press(Key key);
  void release(Key key);
  // Forgets every held key and every counted press.
  void forgetAll();
  // The window lost the focus: everything is forgotten, then the focus-loss key, if one is set,
  // counts one press.
  void focusLost();
  // The window has the focus again: keys held from before are let go, but presses counted since
  // the loss stay for the game to read. Losing and regaining the focus between two looks at the
  // keys must still leave the focus-loss key's press that pauses a game.
  void focusGained() { held_.fill(false); }
  void setFocusLossKey(std::optional<Key> key) { focusLossKey_ = key; }

  bool down(Key key) const { return held_[slot(key)]; }
  int pendingHits(Key key) const { return hits_[slot(key)]; }
  // Returns the presses counted since the previous call for this key and resets the count.
  int takeHits(Key key);
  void addHits(Key key, int presses) { hits_[slot(key)] += presses; }

 private:
  static constexpr std::size_t kSlots = 256;  // one for every key code
  static std::size_t slot(Key key) { return static_cast<std::size_t>(key); }
  std::array<bool, kSlots> held_{};
  std::array<int, kSlots> hits_{};
  std::optional<Key> focusLossKey_;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // True while the key is held. Reads pending events first.
  virtual bool keyDown(Key key) = 0;
  // Presses since the previous keyHit of this key; resets its count. Reads pending events first.
  virtual int keyHit(Key key) = 0;
  // Presses counted and not yet taken, without taking them or reading events.
  virtual int pendingHits(Key key) const = 0;
  // While a key is set, the window losing the focus counts as one press of it, after every held
  // key and counted press has been forgotten. A keyboard without a window has no focus to lose.
  virtual void setFocusLossKey(std::optional<Key>) {}
};

// Makes losing the focus press `key` for as long as it lives: the game loop uses it so that a
// player who switches to another window finds the game paused, as if Escape had been pressed.
class FocusLossKey {
 public:
  FocusLossKey(Keyboard& keyboard, Key key) : keyboard_(keyboard) {
    keyboard_.setFocusLossKey(key);
  }
  ~FocusLossKey() { keyboard_.setFocusLossKey(std::nullopt); }
  FocusLossKey(const FocusLossKey&) = delete;
  FocusLossKey& operator=(const FocusLossKey&) = delete;

 private:
  Keyboard& keyboard_;
};

// A keyboard driven by code: tests and the simulator say what is held and pressed.
class ScriptedKeyboard : public Keyboard {
 public:
  bool keyDown(Key key) override { return state.down(key); }
  int keyHit(Key key) override { return state.takeHits(key); }
  int pendingHits(Key key) const override { return state.pendingHits(key); }
  void setFocusLossKey(std::optional<Key> key) override { state.setFocusLossKey(key); }

  // A short press and release: counted until the key is next asked about.
  void tap(Key key) {
    state.press(key);
    state.release(key);
  }

  KeyState state;
};

}  // namespace zw
