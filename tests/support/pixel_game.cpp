// The headless pixel game and its solid-colour sheets.
#include "support/pixel_game.h"

#include <cstdint>

namespace zw::test {

// Builds one-row sheets of flat colour in memory and ties a game to the sheets it draws from. The
// game holds plain pointers into images that the sheets own, so a replaced sheet has to be handed
// to the game again, as useTiles does. findLit reads the target's pixels back to locate what was
// drawn.
std::unique_ptr<Image> solidCells(int cellWidth, int cellHeight, int cellCount,
                                  const std::vector<Colour>& colours) {
  const int width = cellWidth * cellCount;
  std::vector<std::uint8_t> rgba(std::size_t(width) * cellHeight * 4, 0);
  for (std::size_t cell = 0; cell < colours.size() && int(cell) < cellCount; ++cell) {
    for (int y = 0; y < cellHeight; ++y) {
      for (int x = 0; x < cellWidth; ++x) {
        // With three 8x8 cells, pixel (2, 1) of cell 1 is number 1 * 24 + 1 * 8 + 2 = 34, so its
        // bytes start at 136.
        std::uint8_t* p = &rgba[(std::size_t(y) * width + cell * cellWidth + x) * 4];
        p[0] = std::uint8_t(colours[cell].red);
        p[1] = std::uint8_t(colours[cell].green);
        p[2] = std::uint8_t(colours[cell].blue);
        p[3] = 255;
      }
    }
  }
  return std::make_unique<Image>(width, cellHeight, std::move(rgba), cellWidth, cellHeight, 0,
                                 cellCount);
}

PixelGame::PixelGame() {
  game.spriteSheet = sheets.sprites.get();
  game.tileSheet = sheets.tiles.get();
  game.canvas.cls();
}

void PixelGame::useTiles(std::unique_ptr<Image> tiles) {
  sheets.tiles = std::move(tiles);
  game.tileSheet = sheets.tiles.get();
}

bool PixelGame::findLit(int left, int top, int right, int bottom, int* x, int* y) {
  // Goes row by row, so the topmost lit pixel wins, then the leftmost; x and y stay unwritten when
  // nothing is lit.
  for (int py = top; py < bottom; ++py) {
    for (int px = left; px < right; ++px) {
      if (at(px, py) != Colour{}) {
        *x = px;
        *y = py;
        return true;
      }
    }
  }
  return false;
}

}  // namespace zw::test
