// Which key of the keyboard or control of a gamepad is which of the game's keys.
#pragma once

#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>

#include <cstdint>
#include <optional>

#include "platform/keyboard.h"

namespace zw {

// The game's key for a key of the keyboard, taken by its place rather than by what is printed
// on it, so that W A S D and the digit row sit where a player expects them on any layout. The
// keypad's 1 to 5 and Enter count too, and the arrows walk like W A S D. None for other keys.
std::optional<Key> gameKeyFor(SDL_Scancode key);

// Alt+Enter and F11 switch between a window and fullscreen; they are not game keys then.
bool togglesFullscreen(const SDL_Keysym& key);

// The game's key for a gamepad button: the D-pad walks, the south face button drops a diamond
// (Space), Start is Enter and Back is Escape. None for other buttons.
std::optional<Key> gameKeyFor(SDL_GameControllerButton button);

// How far the left stick must lean before it walks: about a quarter of its travel.
inline constexpr std::int16_t kStickDeadZone = 8192;

// The key the left stick holds on one axis at `value`: leaning left A, right D, up W, down S;
// none inside the dead zone or for the other axes.
std::optional<Key> gameKeyFor(SDL_GameControllerAxis axis, std::int16_t value);

}  // namespace zw
