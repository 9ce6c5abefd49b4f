// Tile layers for SDL's software renderer: the part of a layer on screen is put together in our
// own code from tinted copies of the sheet's cells and handed to SDL as one untinted picture.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/sdl/sdl_ptrs.h"

namespace zw {

// SDL's software blitter spends about a hundred instructions a pixel when it blends with colour
// modulation, but copies untinted pixels with clear or opaque alpha in a few. So the tint is
// applied here, once per sheet cell and tint, with SDL's own integer formula.
class TintedTileLayer {
 public:
  // Draws with `renderer` (a software one), whose output is `width` x `height`.
  TintedTileLayer(SDL_Renderer* renderer, int width, int height);

  // Draws `tiles`, a window inside the layer's grid with at least one tile in it, of a layer whose
  // sheet cells are the tiles' size, as drawing each tile alone would, with `tint` as colour
  // modulation, alpha 1 and scale 1, on a target whose pixels are opaque (every frame starts by
  // clearing it). Returns false, having drawn nothing, where that cannot be done exactly: a tile
  // in view shows a cell with pixels neither clear nor opaque, whose blending the blitter
  // computes differently without modulation; or SDL cannot give a texture.
  bool draw(const TileLayer& layer, const TileWindow& tiles, Rgb tint);

 private:
  // The sheet's cells as the tint made them, each cell's pixels together.
  struct TintedSheet {
    const Image* address = nullptr;
    std::weak_ptr<const void> lifetime;  // expired: the sheet these cells were made from is gone
    std::vector<std::uint8_t> pixels;    // RGBA
    std::vector<Rgb> tintOfCell;         // the tint each cell was made with; red -1: not yet
    std::vector<bool> crisp;             // every pixel of the cell clear or opaque
  };
  TintedSheet& tintedSheet(const Image& sheet);
  // The cell's pixels under `tint`, or none when the cell cannot be drawn this way.
  const std::uint8_t* tintedCell(TintedSheet& tinted, const Image& sheet, int cell, Rgb tint);

  SDL_Renderer* renderer_;
  int width_;
  int height_;
  SdlTexturePtr screen_;  // the layer as it lands on screen, clear where it shows nothing
  std::vector<TintedSheet> sheets_;
  // The pixels of each tile in view, row by row; none where a tile shows nothing.
  std::vector<const std::uint8_t*> tileCells_;
};

}  // namespace zw
