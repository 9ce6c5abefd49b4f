// Daytime growth as a whole: the world's scan of multiplying diamonds (world/growth.h), a Sparkle
// where a diamond grew, and greed: now and then a villager who has just finished a leg sets off
// towards a diamond the scan meets.
#pragma once

namespace zw {

struct Game;

void daytimeGrowth(Game& game);

}  // namespace zw
