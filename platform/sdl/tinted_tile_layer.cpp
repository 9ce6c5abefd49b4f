// Tile layers for the software renderer, put together from tinted cells in our own code.
#include "platform/sdl/tinted_tile_layer.h"

#include <algorithm>
#include <cstring>

#include "platform/image.h"

namespace zw {

TintedTileLayer::TintedTileLayer(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height) {}

TintedTileLayer::TintedSheet& TintedTileLayer::tintedSheet(const Image& sheet) {
  auto found = std::find_if(sheets_.begin(), sheets_.end(),
                            [&](const TintedSheet& tinted) { return tinted.address == &sheet; });
  TintedSheet& tinted = found != sheets_.end() ? *found : sheets_.emplace_back();
  if (tinted.lifetime.expired()) {
    // New, or the sheet these cells were made from is gone and another lives at its address.
    const auto cells = std::size_t(sheet.cellCount());
    tinted.address = &sheet;
    tinted.lifetime = sheet.lifetime();
    tinted.pixels.assign(cells * std::size_t(sheet.cellWidth() * sheet.cellHeight()) * 4, 0);
    tinted.tintOfCell.assign(cells, Rgb{-1, -1, -1});
    tinted.crisp.assign(cells, false);
  }
  return tinted;
}

const std::uint8_t* TintedTileLayer::tintedCell(TintedSheet& tinted, const Image& sheet, int cell,
                                                Rgb tint) {
  const int width = sheet.cellWidth(), height = sheet.cellHeight();
  std::uint8_t* const pixels =
      tinted.pixels.data() + std::size_t(cell) * std::size_t(width * height) * 4;
  if (tinted.tintOfCell[std::size_t(cell)] != tint) {
    std::uint8_t* out = pixels;
    tinted.tintOfCell[std::size_t(cell)] = tint;
    bool crisp = true;
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* in = sheet.rgba().data() + sheet.cellRowStart(cell, y);
      for (int x = 0; x < width; ++x, in += 4, out += 4) {
        // SDL's colour modulation: each channel times the tint's, over 255, rounded down.
        out[0] = std::uint8_t(in[0] * tint.red / 255);
        out[1] = std::uint8_t(in[1] * tint.green / 255);
        out[2] = std::uint8_t(in[2] * tint.blue / 255);
        out[3] = in[3];
        crisp = crisp && (in[3] == 0 || in[3] == 255);
      }
    }
    tinted.crisp[std::size_t(cell)] = crisp;
  }
  return tinted.crisp[std::size_t(cell)] ? pixels : nullptr;
}

bool TintedTileLayer::draw(const TileLayer& layer, const TileWindow& tiles, Rgb tint) {
  const Image& sheet = *layer.sheet;
  const int size = layer.cellSize;
  const SDL_Rect grid{tiles.left + size * tiles.firstColumn, tiles.top + size * tiles.firstRow,
                      size * (tiles.endColumn - tiles.firstColumn),
                      size * (tiles.endRow - tiles.firstRow)};
  const SDL_Rect screen{0, 0, width_, height_};
  SDL_Rect shown;
  if (!SDL_IntersectRect(&grid, &screen, &shown)) return true;

  // The tiles that reach into view, and the tinted pixels each one shows (none: clear).
  const int firstColumn = (shown.x - tiles.left) / size;
  const int endColumn = (shown.x + shown.w - 1 - tiles.left) / size + 1;
  const int firstRow = (shown.y - tiles.top) / size;
  const int endRow = (shown.y + shown.h - 1 - tiles.top) / size + 1;
  const int columns = endColumn - firstColumn;
  TintedSheet& tinted = tintedSheet(sheet);
  tileCells_.clear();
  for (int row = firstRow; row < endRow; ++row) {
    for (int column = firstColumn; column < endColumn; ++column) {
      const int cell = layer.sheetCell(layer.codes[row * layer.columns + column]);
      const std::uint8_t* pixels = nullptr;
      if (sheet.hasCell(cell)) {
        pixels = tintedCell(tinted, sheet, cell, tint);
        if (!pixels) return false;
      }
      tileCells_.push_back(pixels);
    }
  }

  if (!screen_) {
    screen_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                    width_, height_));
    if (!screen_) return false;
    SDL_SetTextureBlendMode(screen_.get(), SDL_BLENDMODE_BLEND);
  }
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(screen_.get(), &shown, &locked, &pitch) != 0) return false;
  for (int y = 0; y < shown.h; ++y) {
    auto* line = static_cast<std::uint8_t*>(locked) + std::ptrdiff_t(y) * pitch;
    const int fromTop = shown.y + y - tiles.top;
    const std::uint8_t* const* cells =
        tileCells_.data() + std::ptrdiff_t(fromTop / size - firstRow) * columns;
    const int rowInCell = fromTop % size;
    for (int column = firstColumn; column < endColumn; ++column) {
      const int left = tiles.left + size * column;
      const int from = std::max(left, shown.x);
      const int to = std::min(left + size, shown.x + shown.w);
      std::uint8_t* const target = line + std::ptrdiff_t(from - shown.x) * 4;
      const std::uint8_t* const cell = cells[column - firstColumn];
      const std::size_t bytes = std::size_t(to - from) * 4;
      if (cell) {
        std::memcpy(target, cell + std::ptrdiff_t(rowInCell * size + from - left) * 4, bytes);
      } else {
        std::memset(target, 0, bytes);
      }
    }
  }
  SDL_UnlockTexture(screen_.get());
  return SDL_RenderCopy(renderer_, screen_.get(), &shown, &shown) == 0;
}

}  // namespace zw
