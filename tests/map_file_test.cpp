// Reading the map file: one line per row, one byte per column, digits give their code and
// everything else, missing or surplus, comes out as Floor or is ignored.
#include "world/map_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_file.h"
#include "rules/world_reset.h"
#include "support/temp_dir.h"
#include "support/test_game.h"
#include "world/tile_grid.h"

namespace zw {
namespace {

constexpr int kCells = 201;  // columns and rows of the grid, indices 0 to 200

class MapFileTest : public ::testing::Test {
 protected:
  // Reads `bytes` as the map file into a grid that held `before` in every cell.
  TileGrid load(const std::string& bytes, int before = 7) {
    TileGrid grid(kCells, kCells);
    fill(grid, before);
    readMapFile(dir.write("map.txt", bytes), grid);
    return grid;
  }

  static void fill(TileGrid& grid, int code) {
    for (int c = 0; c < kCells; ++c) {
      for (int r = 0; r < kCells; ++r) grid.set(c, r, code);
    }
  }

  // The codes of one row, columns 0 to 200.
  static std::vector<int> row(const TileGrid& grid, int r) {
    std::vector<int> codes;
    for (int c = 0; c < kCells; ++c) codes.push_back(grid.at(c, r));
    return codes;
  }

  // A row holding `codes` from column 0 on and Floor after them.
  static std::vector<int> rowOf(std::vector<int> codes) {
    codes.resize(kCells, Floor);
    return codes;
  }

  static void expectAll(const TileGrid& grid, int code) {
    for (int r = 0; r < kCells; ++r) {
      EXPECT_EQ(row(grid, r), std::vector<int>(kCells, code)) << "row " << r;
    }
  }

  test::TempDir dir;
};

TEST_F(MapFileTest, ExampleLineGivesItsCodesAndFloorAfterIt) {
  TileGrid grid = load("1100200\n");
  EXPECT_EQ(row(grid, 0), rowOf({Wall, Wall, Floor, Floor, Diamond, Floor, Floor}));
  grid = load("12a9\n");
  EXPECT_EQ(row(grid, 0), rowOf({Wall, Diamond, Floor, 9}));
}

TEST_F(MapFileTest, DigitsGiveTheirCodesAndEveryOtherByteFloor) {
  // One line holding every byte that does not end a line or vanish, 1 to 255 but LF and CR,
  // spread over rows of at most 201 columns.
  std::vector<unsigned char> bytes;
  for (int b = 1; b <= 255; ++b) {
    if (b != '\n' && b != '\r') bytes.push_back(static_cast<unsigned char>(b));
  }
  std::string file;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    file += static_cast<char>(bytes[i]);
    if (i % 100 == 99) file += '\n';
  }
  TileGrid grid = load(file);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    unsigned char b = bytes[i];
    int expected = (b >= '0' && b <= '9') ? b - '0' : Floor;
    EXPECT_EQ(grid.at(int(i % 100), int(i / 100)), expected) << "byte " << int(b);
  }
}

TEST_F(MapFileTest, LfAndCrLfFilesReadAlike) {
  const std::vector<std::string> lines = {"1111", "1203", "1", "", "9876543210"};
  std::string lf, crlf;
  for (const auto& line : lines) {
    lf += line + "\n";
    crlf += line + "\r\n";
  }
  EXPECT_EQ(load(lf).cells(), load(crlf).cells());
  EXPECT_EQ(row(load(crlf), 4), rowOf({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST_F(MapFileTest, CarriageReturnsVanishWhereverTheyStand) {
  TileGrid grid = load("\r1\r2\r\r3\r\n4\r");
  EXPECT_EQ(row(grid, 0), rowOf({1, 2, 3}));
  EXPECT_EQ(row(grid, 1), rowOf({4}));
}

TEST_F(MapFileTest, ZeroByteEndsALineAndTheRestBecomesTheNextRow) {
  TileGrid grid =
      load(std::string("12\0"
                       "21\n3",
                       7));
  EXPECT_EQ(row(grid, 0), rowOf({1, 2}));
  EXPECT_EQ(row(grid, 1), rowOf({2, 1}));
  EXPECT_EQ(row(grid, 2), rowOf({3}));
}

TEST_F(MapFileTest, ShortLinesAndMissingLinesAreFloor) {
  TileGrid grid = load("1\n22\n", 5);
  EXPECT_EQ(row(grid, 0), rowOf({1}));
  EXPECT_EQ(row(grid, 1), rowOf({2, 2}));
  for (int r = 2; r < kCells; ++r) EXPECT_EQ(row(grid, r), rowOf({})) << "row " << r;
}

TEST_F(MapFileTest, EmptyFileGivesAnAllFloorGrid) { expectAll(load("", Wall), Floor); }

TEST_F(MapFileTest, FullFileOfZerosGivesAnAllFloorGrid) {
  std::string file;
  for (int r = 0; r < kCells; ++r) file += std::string(kCells, '0') + "\n";
  expectAll(load(file, Diamond), Floor);
}

TEST_F(MapFileTest, LineOf200CharactersLeavesColumn200Floor) {
  std::string line(200, '1');
  line.push_back('\n');
  TileGrid grid = load(line, Diamond);
  std::vector<int> expected(200, Wall);
  EXPECT_EQ(row(grid, 0), rowOf(expected));
  EXPECT_EQ(grid.at(200, 0), Floor);
}

TEST_F(MapFileTest, SurplusCharactersAndLinesAreIgnored) {
  // 250 lines of 250 characters: line n is made of the digit n % 10, and the 202nd character of
  // every line would be a 9. Only the first 201 of each count.
  std::string file;
  for (int n = 0; n < 250; ++n) {
    std::string line(250, char('0' + n % 10));
    line[201] = '9';
    file += line + "\n";
  }
  TileGrid grid = load(file);
  for (int r = 0; r < kCells; ++r) {
    EXPECT_EQ(row(grid, r), std::vector<int>(kCells, r % 10)) << "row " << r;
  }
}

TEST_F(MapFileTest, OverlongLinesKeepTheirFirst201CharactersAndTheLineEndRules) {
  // Beyond column 200 a line is skipped, not kept, but a line feed or zero byte there still
  // ends it and a carriage return there still vanishes.
  const std::string head = "9" + std::string(199, '1') + "2";  // 201 characters
  const std::string tail(100'000, '3');
  const std::string file = head + tail + "\r\r4\n" +  // row 0: carriage returns beyond
                           head + tail + std::string(1, '\0') + "56\n" +  // zero byte beyond
                           "\r" + head + "\r" + tail + "\r\n" +           // CR at 0 and at 201
                           head + tail;                                   // last line, no end
  TileGrid grid = load(file);
  std::vector<int> kept = {9};
  kept.resize(200, Wall);
  kept.push_back(Diamond);
  EXPECT_EQ(row(grid, 0), kept);
  EXPECT_EQ(row(grid, 1), kept);
  EXPECT_EQ(row(grid, 2), rowOf({5, 6})) << "the zero byte ended row 1 beyond the kept part";
  EXPECT_EQ(row(grid, 3), kept);
  EXPECT_EQ(row(grid, 4), kept);
  for (int r = 5; r < kCells; ++r) EXPECT_EQ(row(grid, r), rowOf({})) << "row " << r;
}

TEST_F(MapFileTest, ReadsFromMemoryLikeFromAFile) {
  using namespace std::string_literals;  // the zero byte must stay in the string
  const std::string bytes = "12\r\n3\0004\n"s + std::string(500, '5') + "\n9";
  ASSERT_EQ(bytes.size(), 8U + 500U + 2U);
  TileGrid fromFile = load(bytes);
  TileGrid fromMemory(kCells, kCells);
  fill(fromMemory, 7);
  TextStream stream(TextStream::InMemory{bytes});
  readMapLines(stream, fromMemory);
  EXPECT_EQ(fromMemory.cells(), fromFile.cells());
}

TEST_F(MapFileTest, ByteOrderMarkShiftsTheFirstLineByThreeColumns) {
  std::string first = "9" + std::string(197, '1') + "222";  // 201 characters
  TileGrid grid = load("\xEF\xBB\xBF" + first + "\n" + first + "\n");
  std::vector<int> shifted = {Floor, Floor, Floor, 9};
  shifted.resize(kCells, Wall);  // the three 2s at the end fall off the row
  EXPECT_EQ(row(grid, 0), shifted);
  EXPECT_EQ(grid.at(0, 1), 9);
  EXPECT_EQ(grid.at(200, 1), Diamond);
}

TEST_F(MapFileTest, EveryLoadRewritesEveryCell) {
  TileGrid grid(kCells, kCells);
  readMapFile(dir.write("full.txt", std::string(kCells, '2') + "\n" + std::string(kCells, '1')),
              grid);
  ASSERT_EQ(grid.at(200, 1), Wall);
  readMapFile(dir.write("small.txt", "3"), grid);
  EXPECT_EQ(row(grid, 0), rowOf({3}));
  EXPECT_EQ(row(grid, 1), rowOf({}));
}

TEST_F(MapFileTest, MissingFileIsAResourceErrorNamingTheFileAndTheReason) {
  TileGrid grid(kCells, kCells);
  const std::string path = (dir.path() / "nowhere" / "map.txt").string();
  try {
    readMapFile(path, grid);
    FAIL() << "no error for a missing map file";
  } catch (const ResourceError& error) {
    EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("No such file"), std::string::npos) << error.what();
  }
}

TEST_F(MapFileTest, UnreadableFileIsAResourceErrorNamingTheFile) {
  TileGrid grid(kCells, kCells);
  const std::string path = dir.path().string();  // a directory opens, but cannot be read
  try {
    readMapFile(path, grid);
    FAIL() << "no error for an unreadable map file";
  } catch (const ResourceError& error) {
    EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
  }
}

TEST_F(MapFileTest, LoadMapReadsTheGamesMapPath) {
  test::TestGame t;
  t.fillGrid(Wall);
  t.game.mapPath = dir.write("maps/level.txt", "2\n02\n");
  loadMap(t.game);
  EXPECT_EQ(row(t.game.tiles, 0), rowOf({Diamond}));
  EXPECT_EQ(row(t.game.tiles, 1), rowOf({Floor, Diamond}));
  EXPECT_EQ(t.game.tiles.at(200, 200), Floor);
}

TEST_F(MapFileTest, BackslashInThePathWorksLikeASlash) {
  test::TestGame t;
  dir.write("res/map.txt", "9");
  t.game.mapPath = (dir.path() / "res\\map.txt").string();
  loadMap(t.game);
  EXPECT_EQ(t.game.tiles.at(0, 0), 9);
}

}  // namespace
}  // namespace zw
