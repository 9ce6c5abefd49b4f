// Tinted copies of sheet cells, made when a cell is first asked for under a new tint.
#include "platform/sdl/tinted_cells.h"

#include <algorithm>
#include <cstring>

#include "platform/image.h"
#include "platform/sdl/masked_pixels.h"

namespace zw {

TintedCells::Sheet& TintedCells::sheetFor(const Image& image) {
  auto found = std::find_if(sheets_.begin(), sheets_.end(),
                            [&](const Sheet& sheet) { return sheet.address == &image; });
  Sheet& sheet = found != sheets_.end() ? *found : sheets_.emplace_back();
  if (sheet.lifetime.expired()) {
    // New, or the image these cells were made from is gone and another lives at its address.
    const auto cells = std::size_t(image.cellCount());
    const auto width = std::size_t(image.cellWidth()), height = std::size_t(image.cellHeight());
    sheet.address = &image;
    sheet.lifetime = image.lifetime();
    sheet.pixels.assign(cells * width * height, 0);
    sheet.masks.assign(cells * width * height, 0);
    sheet.rows.assign(cells * height, CellRow::Clear);
    sheet.tintOfCell.assign(cells, Rgb{-1, -1, -1});
    sheet.crisp.assign(cells, -1);
    sheet.views.assign(cells, TintedCell{});
    for (std::size_t cell = 0; cell < cells; ++cell) {
      sheet.views[cell] = {int(width), int(height), sheet.pixels.data() + cell * width * height,
                           sheet.masks.data() + cell * width * height,
                           sheet.rows.data() + cell * height};
    }
  }
  return sheet;
}

const TintedCell* TintedCells::find(const Image& image, int cell, Rgb tint) {
  Sheet& sheet = sheetFor(image);
  const auto index = std::size_t(cell);
  const TintedCell& view = sheet.views[index];
  const std::size_t start = index * std::size_t(view.width) * std::size_t(view.height);
  if (sheet.crisp[index] < 0) {
    // Which pixels are opaque does not depend on the tint: worked out once.
    bool crisp = true;
    std::uint32_t* masks = sheet.masks.data() + start;
    CellRow* rows = sheet.rows.data() + index * std::size_t(view.height);
    for (int y = 0; y < view.height; ++y) {
      const std::uint8_t* in = image.rgba().data() + image.cellRowStart(cell, y);
      int opaque = 0;
      for (int x = 0; x < view.width; ++x, in += 4) {
        crisp = crisp && (in[3] == 0 || in[3] == 255);
        masks[y * view.width + x] = in[3] == 255 ? ~std::uint32_t(0) : 0;
        opaque += in[3] == 255 ? 1 : 0;
      }
      rows[y] = opaque == 0            ? CellRow::Clear
                : opaque == view.width ? CellRow::Opaque
                                       : CellRow::Mixed;
    }
    sheet.crisp[index] = crisp ? 1 : 0;
  }
  if (sheet.crisp[index] == 0) return nullptr;
  if (sheet.tintOfCell[index] != tint) {
    sheet.tintOfCell[index] = tint;
    std::uint32_t* out = sheet.pixels.data() + start;
    for (int y = 0; y < view.height; ++y) {
      const std::uint8_t* in = image.rgba().data() + image.cellRowStart(cell, y);
      for (int x = 0; x < view.width; ++x, in += 4, ++out) {
        // SDL's colour modulation: each channel times the tint's, over 255, rounded down.
        *out = in[3] == 0 ? 0
                          : packing_.opaque(unsigned(in[0] * tint.red / 255),
                                            unsigned(in[1] * tint.green / 255),
                                            unsigned(in[2] * tint.blue / 255));
      }
    }
  }
  return &view;
}

namespace {

// One row of a cell, columns [from, to), to `target`, where column `from` lands.
void copyRow(std::uint32_t* target, const TintedCell& cell, int row, int from, int to) {
  const std::ptrdiff_t start = std::ptrdiff_t(row) * cell.width;
  const std::uint32_t* pixels = cell.pixels + start;
  const std::uint32_t* masks = cell.masks + start;
  switch (cell.rows[row]) {
    case CellRow::Clear:
      return;
    case CellRow::Opaque:
      std::memcpy(target, pixels + from, std::size_t(to - from) * 4);
      return;
    case CellRow::Mixed:
      copyMasked(target, pixels + from, masks + from, to - from);
      return;
  }
}

// The same for a whole row of a cell `kWidth` pixels wide: the tiles' and the sprites' widths,
// where a fixed count lets the compiler copy with a few wide moves.
template <int kWidth>
void copyWholeRow(std::uint32_t* target, const TintedCell& cell, int row) {
  const std::ptrdiff_t start = std::ptrdiff_t(row) * kWidth;
  const std::uint32_t* pixels = cell.pixels + start;
  const std::uint32_t* masks = cell.masks + start;
  switch (cell.rows[row]) {
    case CellRow::Clear:
      return;
    case CellRow::Opaque:
      std::memcpy(target, pixels, std::size_t(kWidth) * 4);
      return;
    case CellRow::Mixed:
      copyMasked(target, pixels, masks, kWidth);
      return;
  }
}

template <int kWidth>
void copyWholeRows(std::uint32_t* target, int pitch, const TintedCell& cell, int top, int bottom) {
  for (int row = top; row < bottom; ++row, target += pitch) copyWholeRow<kWidth>(target, cell, row);
}

}  // namespace

void copyCellPart(std::uint32_t* target, int pitch, const TintedCell& cell, int top, int bottom,
                  int from, int to) {
  if (from == 0 && to == cell.width) {
    if (cell.width == 8) return copyWholeRows<8>(target, pitch, cell, top, bottom);
    if (cell.width == 16) return copyWholeRows<16>(target, pitch, cell, top, bottom);
  }
  for (int row = top; row < bottom; ++row, target += pitch) copyRow(target, cell, row, from, to);
}

void drawTintedCell(MemoryFrame& frame, const TintedCell& cell, int x, int y,
                    const SDL_Rect& clip) {
  const int from = std::max(0, clip.x - x), to = std::min(cell.width, clip.x + clip.w - x);
  const int top = std::max(0, clip.y - y), bottom = std::min(cell.height, clip.y + clip.h - y);
  if (from >= to || top >= bottom) return;
  std::uint32_t* pixels = frame.pixels();
  if (!pixels) return;
  copyCellPart(pixels + std::ptrdiff_t(y + top) * frame.pitch() + x + from, frame.pitch(), cell,
               top, bottom, from, to);
}

}  // namespace zw
