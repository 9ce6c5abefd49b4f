// Tile layers drawn into a frame in memory, tile by tile from tinted copies of the sheet's cells.
#pragma once

#include <vector>

#include "platform/canvas.h"
#include "platform/sdl/memory_frame.h"
#include "platform/sdl/tinted_cells.h"

namespace zw {

// SDL's software blitter spends about a hundred instructions a pixel when it blends with colour
// modulation. Tinted once per sheet cell and tint, the tiles are copies of a few pixels a row.
class TintedTileLayer {
 public:
  TintedTileLayer(MemoryFrame& frame, TintedCells& cells) : frame_(frame), cells_(cells) {}

  // Draws `tiles`, a window inside the layer's grid with at least one tile in it, of a layer whose
  // sheet cells are the tiles' size, as drawing each tile alone with SDL would, with `tint` as
  // colour modulation, alpha 1 and scale 1. Returns false, having drawn nothing, where that
  // cannot be done exactly: a tile in view shows a cell with pixels neither clear nor opaque,
  // which SDL blends in ways of its own.
  bool draw(const TileLayer& layer, const TileWindow& tiles, Rgb tint);

 private:
  MemoryFrame& frame_;
  TintedCells& cells_;
  // The cells of the tiles in view, row by row; none where a tile shows nothing.
  std::vector<const TintedCell*> tileCells_;
  // The tinted cell of each sheet cell, looked up once a draw.
  std::vector<const TintedCell*> ofSheetCell_;
  std::vector<bool> lookedUp_;
};

}  // namespace zw
