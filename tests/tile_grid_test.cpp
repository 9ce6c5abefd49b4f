// The tile grid's index of Diamond cells: after any sequence of changes it must name exactly the
// cells that hold a Diamond, in a column in order or the last of a column or a row, across the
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

// The same found by asking of each Diamond in turn whether it is the one.
std::vector<int> diamondsAsked(const TileGrid& tiles, int column, int from, int last) {
  std::vector<int> rows;
  const int found = tiles.findDiamondInColumn(column, from, last, [&](int row) {
    rows.push_back(row);
    return false;
  });
  EXPECT_EQ(found, -1) << "none was the one";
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
      ASSERT_EQ(diamondsAsked(tiles, line, from, last),
                diamondsByLooking(tiles, line, from, last));
      ASSERT_EQ(tiles.lastDiamondInColumn(line, from, last),
                diamondByLooking(tiles, true, line, from, last, End::Last));
      ASSERT_EQ(tiles.lastDiamondInRow(line, from, last),
                diamondByLooking(tiles, false, line, from, last, End::Last));
    }
  }
}

TEST(TileGrid, AsksOfEveryDiamondOfAColumnAcrossWordEdges) {
  TileGrid tiles(2, 201);
  const std::vector<int> diamonds = {0, 1, 62, 63, 64, 65, 127, 128, 191, 192, 199, 200};
  for (int row : diamonds) tiles.set(1, row, Diamond);
  tiles.set(0, 64, Diamond);  // another column stays out of it
  EXPECT_EQ(diamondsAsked(tiles, 1, 0, 200), diamonds);
}

// The search stops at the first Diamond found() is true of, having asked none after it.
TEST(TileGrid, FindsTheFirstDiamondItIsAskedFor) {
  TileGrid tiles(2, 201);
  for (int row : {3, 63, 64, 130, 200}) tiles.set(1, row, Diamond);
  const struct {
    int from, last, wanted;
    int expected;
    std::vector<int> asked;
  } cases[] = {
      {0, 200, 64, 64, {3, 63, 64}},
      {4, 200, 130, 130, {63, 64, 130}},
      {0, 199, 200, -1, {3, 63, 64, 130}},
      {65, 129, 64, -1, {}},
  };
  for (const auto& c : cases) {
    std::vector<int> asked;
    EXPECT_EQ(tiles.findDiamondInColumn(1, c.from, c.last,
                                        [&](int row) {
                                          asked.push_back(row);
                                          return row == c.wanted;
                                        }),
              c.expected);
    EXPECT_EQ(asked, c.asked);
  }
}

}  // namespace
}  // namespace zw
