// Checks the shipped resource files against what the game relies on: the world map's shape,
// walls and reachability, and the layout and look of the two sprite sheets.
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kMapSize = 201;  // columns and rows 0..200
constexpr int kLast = kMapSize - 1;
constexpr char kFloor = '0';
constexpr char kWall = '1';
constexpr char kDiamond = '2';

// Also serves as a step between cells, so its parts may be negative, as in {-1, 0} for one column
// to the left.
struct Cell {
  int column;
  int row;
};

// 40 / 8 = 5 on both axes, with tiles of 8 pixels.
constexpr Cell kStart{5, 5};  // the player starts at pixel (40, 40)

// Binary mode keeps a carriage return at the end of a line on every platform, so a map with such
// line ends fails the row length check. A file that can't be opened gives no lines at all.
std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The map is read once for the whole suite and the tests only read it, so they can run in any
// order.
class ShippedMapTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { rows_ = readLines(ZW_SOURCE_DIR "/res/map.txt"); }

  // The guard for at(), which checks no bounds: tests that look up cells assert this first, so a
  // missing or ragged map fails cleanly instead of being read past its end.
  static bool hasFullGrid() {
    if (rows_.size() != kMapSize) return false;
    for (const std::string& row : rows_) {
      if (row.size() != kMapSize) return false;
    }
    return true;
  }

  // The text is stored row by row, so the row index comes first here, while the grid from
  // reachableFromStart() is indexed column first.
  static char at(Cell cell) {
    return rows_[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
  }

  // Ground cells that can be walked to from the start, moving N, E, S or W over non-walls.
  static std::vector<std::vector<bool>> reachableFromStart() {
    std::vector<std::vector<bool>> seen(kMapSize, std::vector<bool>(kMapSize, false));
    // With a wall at the start nothing is reachable, and the tests then report the ground cells as
    // sealed.
    if (at(kStart) == kWall) return seen;
    std::deque<Cell> queue{kStart};
    // A cell is marked when it is queued, not when it is taken out, so it enters the queue only
    // once even if several neighbours lead to it.
    seen[kStart.column][kStart.row] = true;
    // No diagonal steps: two ground cells that touch only at a corner do not connect.
    constexpr std::array<Cell, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    while (!queue.empty()) {
      Cell here = queue.front();
      queue.pop_front();
      for (Cell step : kSteps) {
        Cell next{here.column + step.column, here.row + step.row};
        // Must come before the lookups below, which would index outside the map for a step off its
        // edge.
        if (next.column < 0 || next.row < 0 || next.column > kLast || next.row > kLast) continue;
        if (at(next) == kWall || seen[next.column][next.row]) continue;
        seen[next.column][next.row] = true;
        queue.push_back(next);
      }
    }
    return seen;
  }

  static std::vector<std::string> rows_;
};

std::vector<std::string> ShippedMapTest::rows_;

TEST_F(ShippedMapTest, IsAFullGridOfFloorWallAndDiamond) {
  // Both size checks are fatal, since the loops below index up to kMapSize in each direction.
  ASSERT_EQ(rows_.size(), static_cast<std::size_t>(kMapSize));
  for (int row = 0; row < kMapSize; ++row) {
    const std::string& line = rows_[static_cast<std::size_t>(row)];
    ASSERT_EQ(line.size(), static_cast<std::size_t>(kMapSize)) << "row " << row;
    for (int column = 0; column < kMapSize; ++column) {
      char tile = line[static_cast<std::size_t>(column)];
      ASSERT_TRUE(tile == kFloor || tile == kWall || tile == kDiamond)
          << "byte " << static_cast<int>(tile) << " at column " << column << ", row " << row;
    }
  }
}

TEST_F(ShippedMapTest, OuterRingIsWall) {
  // A walk of kMapSize cells from first, adding step each time. For the right column, i = 3 gives
  // column 200 + 3 * 0 = 200 and row 0 + 3 * 1 = 3. Each corner is visited by two edges.
  struct Edge {
    const char* name;
    Cell first;
    Cell step;
  };
  constexpr Edge kEdges[] = {{"top row", {0, 0}, {1, 0}},
                             {"bottom row", {0, kLast}, {1, 0}},
                             {"left column", {0, 0}, {0, 1}},
                             {"right column", {kLast, 0}, {0, 1}}};
  ASSERT_TRUE(hasFullGrid());
  for (const Edge& edge : kEdges) {
    for (int i = 0; i < kMapSize; ++i) {
      Cell cell{edge.first.column + i * edge.step.column, edge.first.row + i * edge.step.row};
      EXPECT_EQ(at(cell), kWall) << edge.name << " at column " << cell.column << ", row "
                                 << cell.row;
    }
  }
}

TEST_F(ShippedMapTest, StartIsFloorWithRoomAround) {
  ASSERT_TRUE(hasFullGrid());
  EXPECT_EQ(at(kStart), kFloor);
  // The block covers columns and rows 4 to 6. The start itself must be plain floor, but its
  // neighbours may also hold diamonds.
  for (int dr = -1; dr <= 1; ++dr) {
    for (int dc = -1; dc <= 1; ++dc) {
      EXPECT_NE(at({kStart.column + dc, kStart.row + dr}), kWall)
          << "neighbour " << dc << ", " << dr << " of the start";
    }
  }
}

TEST_F(ShippedMapTest, EveryGroundCellCanBeWalkedToFromTheStart) {
  ASSERT_TRUE(hasFullGrid());
  auto reachable = reachableFromStart();
  int sealed = 0;
  for (int row = 0; row < kMapSize; ++row) {
    for (int column = 0; column < kMapSize; ++column) {
      if (at({column, row}) == kWall || reachable[column][row]) continue;
      // Only the first five cells are listed, to keep the output short; the count goes on so that
      // the final check shows the full number.
      if (++sealed <= 5) ADD_FAILURE() << "sealed ground at column " << column << ", row " << row;
    }
  }
  EXPECT_EQ(sealed, 0);
}

// The lure creature may be put on any cell from 1 to 200 on both axes, walls included; the
// player must be able to get close enough to touch it.
TEST_F(ShippedMapTest, EveryPlaceOfTheLureCreatureCanBeReached) {
  ASSERT_TRUE(hasFullGrid());
  auto reachable = reachableFromStart();
  int outOfReach = 0;
  for (int row = 1; row <= kLast; ++row) {
    for (int column = 1; column <= kLast; ++column) {
      // True once the cell itself or one of its eight neighbours is reachable. Diagonals count
      // here, unlike in the walk: the corner wall at (200, 200) passes if (199, 199) can be walked
      // to.
      bool near = false;
      for (int dr = -1; dr <= 1 && !near; ++dr) {
        for (int dc = -1; dc <= 1 && !near; ++dc) {
          int c = column + dc, r = row + dr;
          // The bounds come first so that the lookup is skipped outside the grid, as for column
          // 200 + 1 = 201.
          near = c >= 0 && r >= 0 && c <= kLast && r <= kLast && reachable[c][r];
        }
      }
      if (near) continue;
      if (++outOfReach <= 5) ADD_FAILURE() << "out of reach: column " << column << ", row " << row;
    }
  }
  EXPECT_EQ(outOfReach, 0);
}

TEST_F(ShippedMapTest, HoldsEnoughDiamondsForALongGame) {
  ASSERT_TRUE(hasFullGrid());
  int diamonds = 0;
  for (const std::string& row : rows_) {
    for (char tile : row) diamonds += tile == kDiamond;
  }
  EXPECT_GE(diamonds, 250);
  EXPECT_LE(diamonds, 700);
}

// ---- Sprite sheets -------------------------------------------------------------------------

struct Picture {
  bool loaded = false;
  int width = 0;
  int height = 0;
  bool hasAlpha = false;
  std::vector<std::uint8_t> rgba;  // 4 bytes per pixel, row by row

  // Points at the red, green, blue and alpha bytes of one pixel; x and y must lie inside the
  // picture. At width 256, pixel (3, 2) starts at byte (2 * 256 + 3) * 4 = 2060.
  const std::uint8_t* pixel(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)) *
                 4];
  }
};

// Decodes a PNG to RGBA with libpng's simplified API. On failure loaded stays false, so callers
// must check it before they use pixel().
Picture readPicture(const std::string& path) {
  Picture picture;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  // Has to be read before the format is overwritten below: after conversion to RGBA every picture
  // has an alpha byte, whether or not the file had one.
  picture.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  // PNG_IMAGE_SIZE depends on the format, so the buffer is sized only after RGBA is chosen.
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, the layout pixel() counts on.
  picture.loaded = png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return picture;
}

struct SheetCase {
  const char* file;
  int cellSize;
  int minimumCells;
  int exactWidth;  // 0 when any width holding the cells will do
  int exactHeight;
};

class ShippedSheetTest : public ::testing::TestWithParam<SheetCase> {};

// Both sheets keep their own transparency, so that dark outlines are not cut out as black.
TEST_P(ShippedSheetTest, HasAlphaAndHoldsAllCells) {
  const SheetCase& sheet = GetParam();
  Picture picture = readPicture(std::string(ZW_SOURCE_DIR "/res/") + sheet.file);
  ASSERT_TRUE(picture.loaded) << sheet.file;
  EXPECT_TRUE(picture.hasAlpha);
  // Whole cells only, as the divisions drop any leftover strip. A 256 x 256 sheet of 16-pixel
  // cells gives 16 * 16 = 256.
  int cells = (picture.width / sheet.cellSize) * (picture.height / sheet.cellSize);
  EXPECT_GE(cells, sheet.minimumCells);
  if (sheet.exactWidth != 0) {
    EXPECT_EQ(picture.width, sheet.exactWidth);
    EXPECT_EQ(picture.height, sheet.exactHeight);
  }
}

INSTANTIATE_TEST_SUITE_P(Sheets, ShippedSheetTest,
                         ::testing::Values(SheetCase{"gfx.png", 16, 256, 256, 256},
                                           SheetCase{"tiles.png", 8, 16, 0, 0}));

class ShippedSpriteSheetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sheet_ = readPicture(ZW_SOURCE_DIR "/res/gfx.png"); }

  // Counts the pixels of a 16 x 16 cell whose alpha passes the test.
  template <typename AlphaTest>
  static int countInCell(int cell, AlphaTest test) {
    // Cells are numbered from the top left, row by row. On a sheet 256 wide, cell 35 is column 3
    // of row 2, so left = 48 and top = 32. The sheet must have loaded, or the width of 0 would
    // make the modulo divide by zero.
    int cellsPerRow = sheet_.width / 16, count = 0;
    int left = (cell % cellsPerRow) * 16, top = (cell / cellsPerRow) * 16;
    for (int y = top; y < top + 16; ++y) {
      for (int x = left; x < left + 16; ++x) count += test(sheet_.pixel(x, y)[3]) ? 1 : 0;
    }
    return count;
  }

  static Picture sheet_;
};

Picture ShippedSpriteSheetTest::sheet_;

TEST_F(ShippedSpriteSheetTest, AnimationFramesShowAFigureOnAClearBackground) {
  ASSERT_TRUE(sheet_.loaded);
  // Each animation takes eight cells in a row from firstCell. Frames before firstShownFrame are
  // left unchecked: for the sparkle, cell 24 is skipped and 25 to 31 are tested.
  struct Animation {
    const char* name;
    int firstCell;
    int firstShownFrame;
  };
  constexpr Animation kAnimations[] = {{"villager", 0, 0},
                                       {"player", 8, 0},
                                       {"infected", 16, 0},
                                       {"sparkle", 24, 1},
                                       {"lure creature", 32, 0}};
  for (const Animation& animation : kAnimations) {
    for (int frame = animation.firstShownFrame; frame < 8; ++frame) {
      int cell = animation.firstCell + frame;
      // Any alpha above 0 counts as figure, but only alpha 0 counts as clear, so a frame that is
      // faintly tinted all over fails the second check.
      EXPECT_GT(countInCell(cell, [](int a) { return a > 0; }), 0)
          << animation.name << " frame " << frame << " is empty";
      EXPECT_GT(countInCell(cell, [](int a) { return a == 0; }), 0)
          << animation.name << " frame " << frame << " has no clear background";
    }
  }
}

TEST_F(ShippedSpriteSheetTest, TimeBarSkiesAreOpaque) {
  ASSERT_TRUE(sheet_.loaded);
  for (int cell = 239; cell <= 254; ++cell) {
    EXPECT_EQ(countInCell(cell, [](int a) { return a == 255; }), 16 * 16) << "cell " << cell;
  }
}

// At night the world tint keeps only the blue channel, so ground, wall and diamond must
// still differ there: the diamond brightest, the wall clearly apart from the ground.
TEST(ShippedTileSheetTest, TilesStayApartUnderTheNightTint) {
  Picture tiles = readPicture(ZW_SOURCE_DIR "/res/tiles.png");
  ASSERT_TRUE(tiles.loaded);
  // Room for tiles 0 to 2 side by side, 3 * 8 pixels; it also keeps cellsPerRow above zero.
  ASSERT_GE(tiles.width, 24);
  // Average blue of a tile's pixels with alpha 128 or more; fainter ones are left out so that
  // their hidden colour can't shift the result. A tile with no such pixels gives 0 instead of a
  // division by zero.
  auto meanBlue = [&](int tile) {
    int cellsPerRow = tiles.width / 8, sum = 0, opaque = 0;
    int left = (tile % cellsPerRow) * 8, top = (tile / cellsPerRow) * 8;
    for (int y = top; y < top + 8; ++y) {
      for (int x = left; x < left + 8; ++x) {
        if (tiles.pixel(x, y)[3] < 128) continue;
        sum += tiles.pixel(x, y)[2];
        ++opaque;
      }
    }
    return opaque == 0 ? 0 : sum / opaque;
  };
  int floor = meanBlue(0), wall = meanBlue(1), diamond = meanBlue(2);
  // The wall may be darker or brighter than the floor, but the diamond must beat both by more than
  // 30: with floor 60 and wall 100 it needs at least 131.
  EXPECT_GE(std::abs(wall - floor), 30) << "wall " << wall << ", floor " << floor;
  EXPECT_GT(diamond, wall + 30);
  EXPECT_GT(diamond, floor + 30);
}

}  // namespace
