// Diamonds multiply by day: one scan over the inner cells, in place. A diamond grown into a cell
// the scan has yet to reach can multiply again in the same scan, so chains run south and east.
// The scan walks the grid's Diamond bits of each column, reading them afresh after each diamond,
// so it steps over empty ground without looking at it and still meets a diamond grown just south
// of the one it is on.
// This is the world's part; what the actors make of it (a Sparkle where a diamond grew, greedy
// villagers) they add through the scan's two callbacks, and daytimeGrowth
// (actors/daytime_growth.h) is the whole of it.
#pragma once

#include "state/game_state.h"
#include "world/tile_grid.h"

namespace zw {

// Sets the new diamond of a multiplying one at [column, row] when that cell is floor; true when
// it did. Out of line: the scan seldom gets here.
bool growInto(TileGrid& tiles, int column, int row);

// The diamond at [column, row] multiplies when a draw from 0..600 exceeds the growth threshold,
// into the neighbour a second draw picks (west, east, south, north, or none), if that is floor.
// True, with the new diamond's cell, when it did. `draws` is the game's generator as
// Random::drawMany hands it out.
template <typename Draws>
bool tryToMultiply(Game& game, Draws& draws, int column, int row, int& grownColumn, int& grownRow) {
  if (draws.rand(0, 600) <= game.growthThreshold) return false;
  static constexpr int kTarget[5][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {0, 0}};
  const int direction = draws.rand(0, 4);
  if (direction == 4) return false;
  grownColumn = column + kTarget[direction][0];
  grownRow = row + kTarget[direction][1];
  return growInto(game.tiles, grownColumn, grownRow);
}

// The scan: for every diamond it meets, first tryToMultiply, then `grown(column, row)` for a
// diamond that grew, then `met(column, row)` for the diamond met. Every draw of the scan, the
// callbacks' included, goes through `draws`.
template <typename Draws, typename Grown, typename Met>
void scanGrowth(Game& game, Draws& draws, Grown&& grown, Met&& met) {
  const int lastRow = game.lastRow - 2;
  for (int i = 1; i <= game.lastColumn - 2; ++i) {
    game.tiles.forEachDiamondInColumn(i, 1, lastRow, [&](int j) {
      int column = 0, row = 0;
      if (tryToMultiply(game, draws, i, j, column, row)) grown(column, row);
      met(i, j);
    });
  }
}

}  // namespace zw
