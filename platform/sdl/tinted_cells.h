// Sheet cells tinted the way SDL tints them, in a frame's pixel format, for drawing into a frame in
// memory. Only cells whose pixels are each clear or opaque are kept: SDL draws those the same way
// whatever the tint and the target, so copying their opaque pixels gives its pixels exactly.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/sdl/memory_frame.h"

namespace zw {

class Image;

// What one row of a cell holds, so that drawing can copy or skip it whole.
enum class CellRow : std::uint8_t { Clear, Opaque, Mixed };

struct TintedCell {
  int width = 0;
  int height = 0;
  const std::uint32_t* pixels = nullptr;  // row-major, packed; clear pixels are 0
  const std::uint32_t* masks = nullptr;   // all ones where the pixel is opaque, 0 where clear
  const CellRow* rows = nullptr;
};

class TintedCells {
 public:
  explicit TintedCells(const PixelPacking& packing) : packing_(packing) {}

  // `cell` of `image` under `tint` (SDL's colour modulation: each channel times the tint's, over
  // 255, rounded down), or none when the cell has a pixel neither clear nor opaque. A cell is
  // tinted again only when the tint it was last asked for differs.
  const TintedCell* find(const Image& image, int cell, Rgb tint);

 private:
  struct Sheet {
    const Image* address = nullptr;
    std::weak_ptr<const void> lifetime;  // expired: the image these cells were made from is gone
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint32_t> masks;
    std::vector<CellRow> rows;
    std::vector<Rgb> tintOfCell;     // red -1: not tinted yet
    std::vector<std::int8_t> crisp;  // -1: not looked at yet
    std::vector<TintedCell> views;   // what find hands out, one per cell
  };
  Sheet& sheetFor(const Image& image);

  const PixelPacking& packing_;
  std::vector<Sheet> sheets_;
};

// Copies the opaque pixels of rows [top, bottom) and columns [from, to) of `cell` to `target`,
// where pixel (from, top) lands; `pitch` is the target's row length in pixels.
void copyCellPart(std::uint32_t* target, int pitch, const TintedCell& cell, int top, int bottom,
                  int from, int to);

// Copies the opaque pixels of `cell` with its top-left corner at (x, y) into `frame`, as far
// as they land inside `clip`, which lies inside the frame.
void drawTintedCell(MemoryFrame& frame, const TintedCell& cell, int x, int y, const SDL_Rect& clip);

}  // namespace zw
