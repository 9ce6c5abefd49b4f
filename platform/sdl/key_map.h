// Which SDL key is which of the game's keys.
#pragma once

#include <SDL_keycode.h>

#include <optional>

#include "platform/keyboard.h"

namespace zw {

// The game's key for an SDL key, or none for keys the game does not know.
std::optional<Key> gameKeyFor(SDL_Keycode key);

}  // namespace zw
