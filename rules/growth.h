// Diamonds multiply by day: one scan over the inner cells, in place. A diamond grown into a cell
// the scan has yet to reach can multiply again in the same scan, so chains run south and east.
// The scan walks the grid's Diamond bits of each column, reading them afresh after each diamond,
// so it steps over empty ground without looking at it and still meets a diamond grown just south
// of the one it is on.
// daytimeGrowth is the whole of it: the scan, a Sparkle where a diamond grew, and greed: now and
// then a villager who has just finished a leg sets off towards a diamond the scan meets.
#pragma once

#include <type_traits>

#include "platform/random.h"
#include "rules/game.h"
#include "world/tile_grid.h"

namespace zw {

// Once a tick while the sun is high: diamonds multiply, and greedy villagers set off for them.
void daytimeGrowth(Game& game);

// Sets the new diamond of a multiplying one at [column, row] when that cell is floor; true when
// it did. Out of line: the scan seldom gets here.
bool growInto(TileGrid& tiles, int column, int row);

// The game's generator while a long run of draws keeps it in a register (Random::drawMany).
template <typename Draws>
inline constexpr bool kDrawsInRegister = std::is_same_v<Draws, Pcg32>;

// The second draw of a diamond that multiplies picks the neighbour (west, east, south, north, or
// none) it grows into, if that is floor; then `grown(column, row)` for the new diamond.
template <typename Draws, typename Grown>
void growNeighbour(Game& game, Draws& draws, int column, int row, Grown& grown) {
  static constexpr int kTarget[5][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {0, 0}};
  const int direction = draws.rand(0, 4);
  if (direction == 4) return;
  const int grownColumn = column + kTarget[direction][0];
  const int grownRow = row + kTarget[direction][1];
  if (growInto(game.tiles, grownColumn, grownRow)) grown(grownColumn, grownRow);
}

// Out of line, as few diamonds multiply. The generator goes in as a copy and comes back, so that
// the scan's own never has its address taken and stays in a register.
template <typename Grown>
[[gnu::noinline]] Pcg32 growNeighbourOutOfLine(Game& game, Pcg32 draws, int column, int row,
                                               Grown& grown) {
  growNeighbour(game, draws, column, row, grown);
  return draws;
}

// The diamond at [column, row] multiplies when a draw from 0..600 exceeds the growth threshold
// (see growNeighbour). `draws` is the game's generator as Random::drawMany hands it out.
template <typename Draws, typename Grown>
void tryToMultiply(Game& game, Draws& draws, int column, int row, Grown& grown) {
  if (draws.rand(0, 600) <= game.growthThreshold) return;
  if constexpr (kDrawsInRegister<Draws>) {
    draws = growNeighbourOutOfLine(game, draws, column, row, grown);
  } else {
    growNeighbour(game, draws, column, row, grown);
  }
}

// The scan: for every diamond it meets, first tryToMultiply, with `grown(column, row)` for a
// diamond that grew, then `met(draws, column, row)` for the diamond met. Every draw of the scan,
// the callbacks' included, goes through `draws`, and `met` draws through the `draws` it is given.
template <typename Draws, typename Grown, typename Met>
void scanGrowth(Game& game, Draws& draws, Grown&& grown, Met&& met) {
  const int lastRow = game.lastRow - 2;
  for (int i = 1; i <= game.lastColumn - 2; ++i) {
    game.tiles.forEachDiamondInColumn(i, 1, lastRow, [&](int j) {
      tryToMultiply(game, draws, i, j, grown);
      met(draws, i, j);
    });
  }
}

}  // namespace zw
