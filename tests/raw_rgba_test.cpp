// The raw RGBA copies of the sheets that the browser build draws from: they hold exactly the
// desktop loader's pixels, cut into the same cells, and broken copies fail politely.
#include "platform/raw_rgba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/startup.h"
#include "platform/image.h"
#include "platform/resource_error.h"
#include "rules/sheet_layout.h"
#include "support/temp_dir.h"

namespace zw {
namespace {

// Writes images with writeRawRgba, loads them again with loadRawRgba and compares the result with
// the image that was written. The loader is told the cell size and the number of cells, since the
// header written by hand in these tests names only the picture's width and height. Damaged files
// are written to a temporary directory and must raise a ResourceError. The path rule tested first
// swaps .png for .rgba and appends the ending where a name has none.
TEST(RawRgba, SheetPathsSwapTheirExtension) {
  EXPECT_EQ(rawRgbaPath("res/gfx.png"), "res/gfx.rgba");
  EXPECT_EQ(rawRgbaPath("res/tiles.png"), "res/tiles.rgba");
  EXPECT_EQ(rawRgbaPath("res/map"), "res/map.rgba");
}

// The cell positions matter as well as the pixels: the same picture cut differently would draw the
// wrong sprites. The pixels go through EXPECT_TRUE so that a difference does not print whole
// buffers.
void expectSameImage(const Image& copy, const Image& original) {
  EXPECT_EQ(copy.width(), original.width());
  EXPECT_EQ(copy.height(), original.height());
  EXPECT_EQ(copy.cellCount(), original.cellCount());
  for (int cell = 0; cell < original.cellCount(); ++cell) {
    ASSERT_EQ(copy.cellX(cell), original.cellX(cell)) << "cell " << cell;
    ASSERT_EQ(copy.cellY(cell), original.cellY(cell)) << "cell " << cell;
  }
  EXPECT_TRUE(copy.rgba() == original.rgba()) << "the pixels differ";
}

// The shipped sheets, through the desktop loader and through their raw copies.
TEST(RawRgba, CopiesOfTheShippedSheetsLoadAsTheDesktopLoadsThem) {
  SpriteSheets sheets = loadSpriteSheets(ZW_SOURCE_DIR "/res");
  test::TempDir dir;
  const std::string sprites = (dir.path() / "gfx.rgba").string();
  const std::string tiles = (dir.path() / "tiles.rgba").string();
  writeRawRgba(sprites, *sheets.sprites);
  writeRawRgba(tiles, *sheets.tiles);
  expectSameImage(*loadRawRgba(sprites, kSpriteCellSize, kSpriteCellSize, 0, kSpriteCells),
                  *sheets.sprites);
  expectSameImage(*loadRawRgba(tiles, kTileCellSize, kTileCellSize, 0, kTileCells), *sheets.tiles);
}

TEST(RawRgba, TransparentPixelsKeepTheirColour) {
  // The first pixel has alpha 0 but colour 1, 2, 3, which premultiplying or clearing transparent
  // pixels would lose.
  std::vector<std::uint8_t> pixels = {1, 2, 3, 0, 0, 0, 0, 0, 255, 255, 255, 255, 9, 8, 7, 128};
  Image image(2, 2, pixels, 1, 1, 0, 4);
  test::TempDir dir;
  const std::string file = (dir.path() / "four.rgba").string();
  writeRawRgba(file, image);
  EXPECT_EQ(loadRawRgba(file, 1, 1, 0, 4)->rgba(), pixels);
}

TEST(RawRgba, BrokenCopiesFailNamingTheFileAndTheReason) {
  // Four pixels of four bytes each. The short and long cases miss this size by one byte.
  const std::string pixels4x1(16, '\x7f');
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"not_raw", "\x89PNG\r\n\x1a\n", "not a raw RGBA picture"},
      {"no_newline", "zwackel-rgba 4 1 " + pixels4x1, "not a raw RGBA picture"},
      {"short", "zwackel-rgba 4 1\n" + pixels4x1.substr(1), "does not match"},
      {"long", "zwackel-rgba 4 1\n" + pixels4x1 + "x", "does not match"},
      {"huge", "zwackel-rgba 100000 1\n", "out of range"},
      {"too_few_cells", "zwackel-rgba 4 1\n" + pixels4x1, "holds 2 cells of 2 x 1, needs 3"},
  };
  test::TempDir dir;
  for (const auto& c : cases) {
    const std::string file = dir.write(c.name, c.bytes);
    try {
      // A 4 x 1 picture holds two cells of 2 x 1, so asking for three makes even the undamaged
      // copy fail. The other cases expect their own reason, so those checks must come before the
      // count of cells.
      loadRawRgba(file, 2, 1, 0, 3);
      ADD_FAILURE() << c.name << " loaded";
    } catch (const ResourceError& e) {
      EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
  // Asks for one cell only, so that the absent file is the sole reason to fail.
  EXPECT_THROW(loadRawRgba((dir.path() / "missing.rgba").string(), 2, 1, 0, 1), ResourceError);
}

}  // namespace
}  // namespace zw
