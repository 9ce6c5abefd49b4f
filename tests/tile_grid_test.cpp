// The tile grid's index of Diamond cells: after any sequence of changes it must name exactly the
// cells that hold a Diamond, walking a column or from the end of a column or a row, across the
// edges of its 64-cell words.
#include "world/tile_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace zw {
namespace {

// The Diamonds of a column from `from` to `last`, top to bottom, found by looking at every cell.
std::vector<int> diamondsByLooking(const TileGrid& tiles, int column, int from, int last) {
  std::vector<int> rows;
  for (int row = std::max(from, 0); row <= last && row < tiles.rows(); ++row) {
    if (tiles.at(column, row) == Diamond) rows.push_back(row);
  }
  return rows;
}

std::vector<int> diamondsVisited(const TileGrid& tiles, int column, int from, int last) {
  std::vector<int> rows;
  tiles.forEachDiamondInColumn(column, from, last, [&](int row) { rows.push_back(row); });
  return rows;
}

// The first or last Diamond from `from` to `last` found by looking at every cell of a line.
enum class End { First, Last };
int diamondByLooking(const TileGrid& tiles, bool column, int line, int from, int last, End end) {
  const int cells = column ? tiles.rows() : tiles.columns();
  int found = -1;
  for (int cell = std::max(from, 0); cell <= last && cell < cells; ++cell) {
    if ((column ? tiles.at(line, cell) : tiles.at(cell, line)) != Diamond) continue;
    if (end == End::First) return cell;
    found = cell;
  }
  return found;
}

TEST(TileGrid, FindsTheDiamondsOfALineAfterAnyChanges) {
  for (int size : {1, 63, 64, 65, 128, 201}) {
    SCOPED_TRACE(testing::Message() << size << " x " << size);
    TileGrid tiles(size, size);
    std::mt19937 pick{unsigned(size)};
    auto anyCell = [&] { return int(pick() % unsigned(size)); };
    auto lineCell = [&] { return int(pick() % unsigned(std::min(size, 3))); };
    auto bound = [&] { return int(pick() % unsigned(size + 2)) - 1; };
    for (int change = 0; change < 4000; ++change) {
      // Changes crowd into the first three columns and rows, where the searches look.
      // Diamonds overwritten by Diamonds, Walls and other codes as well as by Floor.
      const bool inColumn = pick() % 2 == 0;
      const int a = lineCell(), b = anyCell();
      tiles.set(inColumn ? a : b, inColumn ? b : a, int(pick() % 4));
      const int line = lineCell(), from = bound(), last = bound();
      SCOPED_TRACE(testing::Message() << "line " << line << " cells " << from << " to " << last);
      ASSERT_EQ(diamondsVisited(tiles, line, from, last),
                diamondsByLooking(tiles, line, from, last));
      ASSERT_EQ(tiles.lastDiamondInColumn(line, from, last),
                diamondByLooking(tiles, true, line, from, last, End::Last));
      ASSERT_EQ(tiles.lastDiamondInRow(line, from, last),
                diamondByLooking(tiles, false, line, from, last, End::Last));
    }
  }
}

TEST(TileGrid, WalksEveryDiamondOfAColumnAcrossWordEdges) {
  TileGrid tiles(2, 201);
  const std::vector<int> diamonds = {0, 1, 62, 63, 64, 65, 127, 128, 191, 192, 199, 200};
  for (int row : diamonds) tiles.set(1, row, Diamond);
  tiles.set(0, 64, Diamond);  // another column stays out of it
  EXPECT_EQ(diamondsVisited(tiles, 1, 0, 200), diamonds);
}

// Daytime growth sets Diamonds while it walks a column: one set further down is walked in the
// same pass, in the same word or a later one; one set above is not.
TEST(TileGrid, AWalkMeetsTheDiamondsSetFurtherDownDuringIt) {
  TileGrid tiles(2, 201);
  tiles.set(1, 10, Diamond);
  tiles.set(1, 62, Diamond);
  std::vector<int> walked;
  tiles.forEachDiamondInColumn(1, 0, 199, [&](int row) {
    walked.push_back(row);
    if (row == 10) tiles.set(1, 11, Diamond);
    if (row == 11) tiles.set(1, 5, Diamond);
    if (row == 62) tiles.set(1, 63, Diamond);
    if (row == 63) tiles.set(1, 130, Diamond);
    if (row == 130) tiles.set(1, 200, Diamond);  // beyond the last row walked
  });
  EXPECT_EQ(walked, (std::vector<int>{10, 11, 62, 63, 130}));
}

}  // namespace
}  // namespace zw
