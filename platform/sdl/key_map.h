// Which key of the keyboard or control of a gamepad is which of the game's keys.
#pragma once

#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>

#include <cstdint>
#include <optional>

#include "platform/gamepad_map.h"
#include "platform/keyboard.h"

namespace zw {

// The game's key for a key of the keyboard, taken by its place rather than by what is printed
// on it, so that W A S D and the digit row sit where a player expects them on any layout. The
// keypad's 1 to 5 and Enter count too, and the arrows walk like W A S D. None for other keys.
std::optional<Key> gameKeyFor(SDL_Scancode key);

// Alt+Enter and F11 switch between a window and fullscreen; they are not game keys then.
bool togglesFullscreen(const SDL_Keysym& key);

// The game's key for a gamepad button, by the table every platform shares
// (platform/gamepad_map.h). None for other buttons.
std::optional<Key> gameKeyFor(SDL_GameControllerButton button);

// The key the left stick holds on one axis at `value`: leaning left A, right D, up W, down S;
// none inside the dead zone (a quarter of the travel: 8192) or for the other axes.
std::optional<Key> gameKeyFor(SDL_GameControllerAxis axis, std::int16_t value);

}  // namespace zw
