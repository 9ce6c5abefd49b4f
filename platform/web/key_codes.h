// The browser's keys by position (KeyboardEvent.code, the same key whatever the user's layout
// prints on it) and how their events reach the game's key state.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace zw {

// The game key a browser key stands for, or none. The arrows walk like W, A, S and D; the
// number row and the keypad both choose presets; both Enter keys start a game.
std::optional<Key> gameKeyForCode(std::string_view code);

// Feeds key events by code into a key state. Two browser keys can mean one game key (W and the
// up arrow): the game key is held while either is held.
class CodeKeys {
 public:
  explicit CodeKeys(KeyState& keys) : keys_(keys) {}

  // Both return whether the game uses the key, so the page's own action for it can be cancelled.
  bool down(std::string_view code);
  bool up(std::string_view code);
  // Focus lost: every held key and every counted press is forgotten, then the key state's
  // focus-loss key, if one is set, counts one press.
  void focusLost();

 private:
  KeyState& keys_;
  std::vector<std::string> held_;  // browser keys held now that mean a game key
};

}  // namespace zw
