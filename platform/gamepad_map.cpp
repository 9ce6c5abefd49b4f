// The gamepad's controls as the game's keys.
#include "platform/gamepad_map.h"

namespace zw {

// Turns pad buttons and stick leans into game keys without keeping state; D-pad and stick share W,
// A, S and D.
std::optional<Key> gameKeyFor(PadButton button) {
  switch (button) {
    case PadButton::DpadUp:
      return Key::W;
    case PadButton::DpadLeft:
      return Key::A;
    case PadButton::DpadDown:
      return Key::S;
    case PadButton::DpadRight:
      return Key::D;
    case PadButton::South:
      return Key::Space;
    case PadButton::Start:
      return Key::Enter;
    case PadButton::Back:
      return Key::Escape;
    default:
      return std::nullopt;
  }
}

std::optional<Key> gameKeyForLean(StickAxis axis, float lean) {
  // Strict comparisons: a lean of exactly 0.25 or -0.25 still gives no key.
  const bool negative = lean < -kStickDeadZone;
  const bool positive = lean > kStickDeadZone;
  if (!negative && !positive) return std::nullopt;
  // Exactly one flag is true here, so not negative means positive: X at 0.6 gives D.
  if (axis == StickAxis::X) return negative ? Key::A : Key::D;
  return negative ? Key::W : Key::S;
}

}  // namespace zw
