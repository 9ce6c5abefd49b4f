// One layer of a tile map as a canvas draws it: a grid of codes, the sheet cell each code shows
// in this layer, and the part of the grid a frame shows.
#pragma once

#include <algorithm>

namespace zw {

class Image;

struct TileLayer {
  const int* codes;  // row-major: the code of [column, row] is codes[row * columns + column]
  int columns;
  int rows;
  const Image* sheet;
  int cellSize;  // pixels per tile side, also the sheet's cell size
  // The sheet cell a code shows in this layer, or -1 for none.
  int (*sheetCell)(int code);
};

// Columns [firstColumn, endColumn) outer, rows [firstRow, endRow) inner; tile [c, r] lands
// with its top-left corner on (left + cellSize x c, top + cellSize x r). Tiles beyond the grid
// are skipped.
struct TileWindow {
  int firstColumn;
  int endColumn;
  int firstRow;
  int endRow;
  int left;
  int top;
};

// The window less the tiles beyond the grid; empty (first >= end) when nothing of it is left.
inline TileWindow insideGrid(const TileWindow& window, const TileLayer& layer) {
  return {std::max(window.firstColumn, 0),
          std::min(window.endColumn, layer.columns),
          std::max(window.firstRow, 0),
          std::min(window.endRow, layer.rows),
          window.left,
          window.top};
}

}  // namespace zw
