// The recipe of each of the game's sound effects, one for every kind of event.
#pragma once

#include "rules/game_events.h"
#include "wave.h"

namespace sfx {

// The peaks the recipes are scaled to, as shares of full scale: loud enough to hear over the
// others, with headroom for the mixer. Soft sounds (the drop, dawn and dusk) sit lower.
inline constexpr double kLoudPeak = 0.70;  // about -3 dB
inline constexpr double kSoftPeak = 0.40;  // about -8 dB

Wave makeEffect(zw::GameEvent event);

}  // namespace sfx
