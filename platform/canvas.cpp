// Drawing state shared by every canvas.
#include "platform/canvas.h"

#include <algorithm>

namespace zw {

// Keeps the product in `alpha8` within 0..255, so its cast to 8 bits cannot overflow.
void Canvas::setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

Rgb Canvas::drawColor() const {
  auto clamp = [](int v) { return std::clamp(v, 0, 255); };
  return {clamp(color_.red), clamp(color_.green), clamp(color_.blue)};
}

void Canvas::drawTileLayer(const TileLayer& layer, const TileWindow& window) {
  const TileWindow tiles = insideGrid(window, layer);
  for (int column = tiles.firstColumn; column < tiles.endColumn; ++column) {
    for (int row = tiles.firstRow; row < tiles.endRow; ++row) {
      // Codes lie row by row: with 20 columns, column 3 of row 2 is code 2 * 20 + 3 = 43.
      int cell = layer.sheetCell(layer.codes[row * layer.columns + column]);
      // A negative cell means the tile has no picture, so whatever was drawn beneath stays
      // visible.
      if (cell < 0) continue;
      drawImage(*layer.sheet, float(window.left + layer.cellSize * column),
                float(window.top + layer.cellSize * row), cell);
    }
  }
}

}  // namespace zw
