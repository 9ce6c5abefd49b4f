// The tile grid's index of Diamond cells: after any sequence of changes it must name exactly the
// cells that hold a Diamond, in row order, across the edges of its 64-row words.
#include "world/tile_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace zw {
namespace {

// The first Diamond row from `from` to `last` found by looking at every cell.
int firstDiamondByLooking(const TileGrid& tiles, int column, int from, int last) {
  for (int row = std::max(from, 0); row <= last && row < tiles.rows(); ++row) {
    if (tiles.at(column, row) == Diamond) return row;
  }
  return -1;
}

TEST(TileGrid, FindsTheNextDiamondOfAColumnAfterAnyChanges) {
  for (int rows : {1, 63, 64, 65, 128, 201}) {
    SCOPED_TRACE(testing::Message() << rows << " rows");
    TileGrid tiles(3, rows);
    std::mt19937 pick{unsigned(rows)};
    for (int change = 0; change < 4000; ++change) {
      // Diamonds overwritten by Diamonds, Walls and other codes as well as by Floor.
      tiles.set(int(pick() % 3), int(pick() % unsigned(rows)), int(pick() % 4));
      const int column = int(pick() % 3);
      const int from = int(pick() % unsigned(rows + 2)) - 1;
      const int last = int(pick() % unsigned(rows + 2)) - 1;
      ASSERT_EQ(tiles.nextDiamondInColumn(column, from, last),
                firstDiamondByLooking(tiles, column, from, last))
          << "column " << column << " rows " << from << " to " << last;
    }
  }
}

TEST(TileGrid, WalksEveryDiamondOfAColumnAcrossWordEdges) {
  TileGrid tiles(2, 201);
  const std::vector<int> diamonds = {0, 1, 62, 63, 64, 65, 127, 128, 191, 192, 199, 200};
  for (int row : diamonds) tiles.set(1, row, Diamond);
  tiles.set(0, 64, Diamond);  // another column stays out of it
  std::vector<int> walked;
  for (int row = tiles.nextDiamondInColumn(1, 0, 200); row >= 0;
       row = tiles.nextDiamondInColumn(1, row + 1, 200)) {
    walked.push_back(row);
  }
  EXPECT_EQ(walked, diamonds);
}

}  // namespace
}  // namespace zw
