// Diamonds multiply by day: one scan over the inner cells, in place. A diamond grown into a cell
// the scan has yet to reach can multiply again in the same scan, so chains run south and east.
// daytimeGrowth is the whole of it: the scan, a Sparkle where a diamond grew, and greed: now and
// then a villager who has just finished a leg sets off towards a diamond the scan meets.
#pragma once

namespace zw {

struct Game;

// Once a tick while the sun is high: diamonds multiply, and greedy villagers set off for them.
void daytimeGrowth(Game& game);

}  // namespace zw
