// The browser's keys by position (KeyboardEvent.code, the same key whatever the user's layout
// prints on it), and which of the game's keys each stands for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/keyboard.h"

namespace zw {

// The game key a browser key stands for, or none. The arrows walk like W, A, S and D; the
// number row and the keypad both choose presets; both Enter keys start a game; M mutes.
std::optional<Key> gameKeyForCode(std::string_view code);

// The browser keys the game uses, each with a number of its own: the page's touch buttons name
// the key they stand for by that number.
int gameCodeCount();
std::optional<int> gameCodeIndex(std::string_view code);
std::string_view gameCodeName(int index);  // empty for a number out of range
std::optional<Key> gameKeyForCodeIndex(int index);  // none for a number out of range
// Every code in the order of their numbers, separated by spaces, for the page's script.
std::string gameCodeList();

}  // namespace zw
