// Stretched cells, drawn once by SDL on a scratch target and read back.
#include "platform/sdl/stretched_cells.h"

#include <algorithm>

#include "platform/image.h"

namespace zw {

// Turns a cell at a given size and tint into plain pixels that can be copied without SDL. find
// returns a kept picture when image, cell, size and tint all match; otherwise it fills a slot
// through make, which draws the texture on a scratch target and reads it back. The texture must
// already carry the tint, since make does not set it. A cell that cannot be used is remembered too
// and answered with null, without being drawn again. A returned view lasts only until its slot is
// filled anew.
const TintedCell* StretchedCells::find(const Image& image, int cell, SDL_Texture* texture,
                                       int width, int height, Rgb tint) {
  ++uses_;
  auto same = [&](const Picture& p) {
    return p.address == &image && !p.lifetime.expired() && p.cell == cell && p.width == width &&
           p.height == height && p.tint == tint;
  };
  auto found = std::find_if(pictures_.begin(), pictures_.end(), same);
  if (found == pictures_.end()) {
    if (pictures_.size() < kKept) {
      found = pictures_.emplace(pictures_.end());
    } else {
      // The slot unused for longest gives way: of last uses 7, 3 and 9, the one at 3.
      found = std::min_element(
          pictures_.begin(), pictures_.end(),
          [](const Picture& a, const Picture& b) { return a.lastUse < b.lastUse; });
    }
    found->address = &image;
    found->lifetime = image.lifetime();
    found->cell = cell;
    found->width = width;
    found->height = height;
    found->tint = tint;
    make(*found, texture);
  }
  found->lastUse = uses_;
  return found->crisp ? &found->view : nullptr;
}

void StretchedCells::make(Picture& picture, SDL_Texture* texture) {
  // A reused slot may still be marked crisp for its former cell; each early return below leaves it
  // false.
  picture.crisp = false;
  const int width = picture.width, height = picture.height;
  SdlTexturePtr scratch(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, width, height));
  if (!scratch) return;
  const auto count = std::size_t(width) * std::size_t(height);
  std::vector<std::uint32_t> argb(count);
  SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
  bool drawn = SDL_SetRenderTarget(renderer_, scratch.get()) == 0;
  if (drawn) {
    // On a clear background an opaque pixel comes out as SDL draws it anywhere, a clear one
    // stays clear, and any other shows as neither.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    const SDL_Rect where{0, 0, width, height};
    drawn = SDL_RenderCopy(renderer_, texture, nullptr, &where) == 0 &&
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                                 width * 4) == 0;
  }
  // Put back before the failure check, so later drawing reaches the caller's target either way.
  SDL_SetRenderTarget(renderer_, target);
  if (!drawn) return;

  picture.pixels.assign(count, 0);
  picture.masks.assign(count, 0);
  picture.rows.assign(std::size_t(height), CellRow::Clear);
  for (int y = 0; y < height; ++y) {
    int opaque = 0;
    for (int x = 0; x < width; ++x) {
      const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
      const std::uint32_t pixel = argb[i];
      const std::uint32_t alpha = pixel >> 24;
      // A half-clear pixel, say alpha 128, depends on what lies beneath it, so one such pixel
      // rules out the whole cell.
      if (alpha != 0 && alpha != 255) return;
      if (alpha == 0) continue;
      ++opaque;
      picture.pixels[i] = packing_.opaque((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
      // All ones marks a pixel to take from the cell; clear pixels keep 0 in both arrays.
      picture.masks[i] = ~std::uint32_t(0);
    }
    picture.rows[std::size_t(y)] = opaque == 0       ? CellRow::Clear
                                   : opaque == width ? CellRow::Opaque
                                                     : CellRow::Mixed;
  }
  // The view points into the picture's own arrays, so it is set after they have their final size.
  picture.view = {width, height, picture.pixels.data(), picture.masks.data(), picture.rows.data()};
  picture.crisp = true;
}

}  // namespace zw
