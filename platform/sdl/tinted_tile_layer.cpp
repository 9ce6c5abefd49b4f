// Tile layers put together in the frame from tinted cells.
#include "platform/sdl/tinted_tile_layer.h"

#include <algorithm>

#include "platform/image.h"

namespace zw {

// Drawing takes two passes over the tiles that reach into the frame. The first turns each tile's
// code into a tinted cell and gives up at the first cell that cannot be copied. The second copies
// pixels, so a false return leaves the frame untouched and the caller can still draw the layer
// another way.
bool TintedTileLayer::draw(const TileLayer& layer, const TileWindow& tiles, Rgb tint) {
  const Image& sheet = *layer.sheet;
  const int size = layer.cellSize;
  const SDL_Rect grid{tiles.left + size * tiles.firstColumn, tiles.top + size * tiles.firstRow,
                      size * (tiles.endColumn - tiles.firstColumn),
                      size * (tiles.endRow - tiles.firstRow)};
  const SDL_Rect screen{0, 0, frame_.width(), frame_.height()};
  SDL_Rect shown;
  // A grid wholly outside the frame counts as drawn, since there is nothing to copy.
  if (!SDL_IntersectRect(&grid, &screen, &shown)) return true;

  // The tiles that reach into view, and the tinted cell each one shows (none: nothing).
  const int firstColumn = (shown.x - tiles.left) / size;
  // The tile holding the last visible pixel, plus one. With size 16, tiles.left -8 and pixels 0 to
  // 319 shown, 327 / 16 + 1 gives 21.
  const int endColumn = (shown.x + shown.w - 1 - tiles.left) / size + 1;
  const int firstRow = (shown.y - tiles.top) / size;
  const int endRow = (shown.y + shown.h - 1 - tiles.top) / size + 1;
  ofSheetCell_.assign(std::size_t(sheet.cellCount()), nullptr);
  lookedUp_.assign(std::size_t(sheet.cellCount()), false);
  tileCells_.clear();
  for (int row = firstRow; row < endRow; ++row) {
    for (int column = firstColumn; column < endColumn; ++column) {
      const int cell = layer.sheetCell(layer.codes[row * layer.columns + column]);
      const TintedCell* tinted = nullptr;
      if (sheet.hasCell(cell)) {
        const auto index = std::size_t(cell);
        if (!lookedUp_[index]) {
          lookedUp_[index] = true;
          ofSheetCell_[index] = cells_.find(sheet, cell, tint);
        }
        tinted = ofSheetCell_[index];
        if (!tinted) return false;
      }
      // Tiles without a cell are stored as null too, because the second pass steps through this
      // list in the same order.
      tileCells_.push_back(tinted);
    }
  }

  std::uint32_t* const pixels = frame_.pixels();
  if (!pixels) return false;
  const int pitch = frame_.pitch();
  const TintedCell* const* cell = tileCells_.data();
  for (int row = firstRow; row < endRow; ++row) {
    const int top = tiles.top + size * row;
    // Rows are counted within the tile: top -8 with shown.y 0 starts at row 8.
    const int from = std::max(top, shown.y) - top;
    const int to = std::min(top + size, shown.y + shown.h) - top;
    for (int column = firstColumn; column < endColumn; ++column, ++cell) {
      if (!*cell) continue;
      const int left = tiles.left + size * column;
      const int first = std::max(left, shown.x) - left;
      const int end = std::min(left + size, shown.x + shown.w) - left;
      copyCellPart(pixels + std::ptrdiff_t(top + from) * pitch + left + first, pitch, **cell, from,
                   to, first, end);
    }
  }
  return true;
}

}  // namespace zw
