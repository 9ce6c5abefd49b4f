// Diamonds multiply by day; greedy villagers are drawn towards them.
#pragma once

namespace zw {

struct Game;

void daytimeGrowth(Game& game);

}  // namespace zw
