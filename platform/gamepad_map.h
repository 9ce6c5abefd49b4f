// Which control of a gamepad is which of the game's keys, for every platform that reads pads: the
// desktop's game controllers and the browser's Gamepad API name their buttons by the same places
// on the pad, so one table serves both.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/keyboard.h"

namespace zw {

// A pad's buttons by their place, in the order the desktop's game controllers number them.
enum class PadButton : std::uint8_t {
  South,  // A on most pads, the cross on others
  East,
  West,
  North,  // Y, the triangle
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
};
inline constexpr int kPadButtons = 15;

// The game's key for a button: the D-pad walks, the south button drops a diamond and resumes a
// game (Space), Start is Enter and Back is Escape. None for the others.
std::optional<Key> gameKeyFor(PadButton button);

// The button that opens and closes the help card; it is no game key.
inline constexpr PadButton kHelpButton = PadButton::North;

// The left stick's two axes; a lean runs from -1 (left, up) to 1 (right, down), as y grows
// downwards on the map.
enum class StickAxis : std::uint8_t { X, Y };

// How far the stick must lean before it walks: a quarter of its travel.
inline constexpr float kStickDeadZone = 0.25f;

// The key the left stick holds on one axis at `lean`: A or D across, W or S along; none inside the
// dead zone.
std::optional<Key> gameKeyForLean(StickAxis axis, float lean);

}  // namespace zw
