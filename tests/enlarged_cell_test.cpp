// A cell enlarged by a whole factor: each pixel of the cell becomes a sharp square, taken from the
// right cell of the sheet; the window's icon is made this way.
#include "platform/enlarged_cell.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/image.h"
#include "rules/sheet_layout.h"

namespace zw {
namespace {

// A sheet of two 2 x 2 cells side by side; pixel (x, y) has red 10 x + y and alpha 200 + x.
Image twoCells() {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      rgba.insert(rgba.end(), {std::uint8_t(10 * x + y), 0, 0, std::uint8_t(200 + x)});
    }
  }
  return Image(4, 2, rgba, 2, 2, 0, 2);
}

TEST(EnlargedCellTest, EachPixelBecomesASquareOfTheFactor) {
  const Image sheet = twoCells();
  for (int factor : {1, 3}) {
    const std::vector<std::uint8_t> pixels = enlargedCell(sheet, 1, factor);
    const int side = 2 * factor;
    ASSERT_EQ(pixels.size(), std::size_t(side * side * 4)) << factor;
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const std::uint8_t* p = &pixels[std::size_t(y * side + x) * 4];
        const int sheetX = 2 + x / factor, sheetY = y / factor;  // cell 1 starts at column 2
        EXPECT_EQ(p[0], 10 * sheetX + sheetY) << factor << ": " << x << "," << y;
        EXPECT_EQ(p[3], 200 + sheetX) << "alpha kept";
      }
    }
  }
}

TEST(EnlargedCellTest, NothingForAMissingCellOrFactor) {
  const Image sheet = twoCells();
  EXPECT_TRUE(enlargedCell(sheet, 2, 4).empty());
  EXPECT_TRUE(enlargedCell(sheet, -1, 4).empty());
  EXPECT_TRUE(enlargedCell(sheet, 0, 0).empty());
}

// The window's icon (Window::setIcon: the Zwackel's first cell, enlarged to 64 pixels) is the
// installed 64-pixel icon, pixel for pixel.
TEST(EnlargedCellTest, TheWindowIconIsTheInstalledIcon) {
  const auto sprites = loadAnimImage(ZW_SOURCE_DIR "/res/gfx.png", kSpriteCellSize, kSpriteCellSize,
                                     0, kSpriteCells);
  const auto installed = loadAnimImage(ZW_SOURCE_DIR "/res/icons/zwackel-64.png", 64, 64, 0, 1);
  EXPECT_EQ(enlargedCell(*sprites, kZwackelCells, 64 / kSpriteCellSize), installed->rgba());
}

}  // namespace
}  // namespace zw
