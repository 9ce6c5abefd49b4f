// Cells drawn stretched, as SDL's software renderer draws them, kept for a frame in memory when
// every pixel of the result is clear or opaque (the time bar across the top of a game): then
// copying its opaque pixels gives SDL's pixels on any background, without stretching it again.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/sdl/memory_frame.h"
#include "platform/sdl/tinted_cells.h"

namespace zw {

class Image;

class StretchedCells {
 public:
  StretchedCells(SDL_Renderer* renderer, const PixelPacking& packing)
      : renderer_(renderer), packing_(packing) {}

  // Cell `cell` of `image`, whose texture `texture` carries the colour modulation `tint` and
  // alpha 1, stretched to `width` x `height`; none when SDL's picture of it has a pixel neither
  // clear nor opaque, or cannot be had. The picture is made once and kept while it is in use.
  const TintedCell* find(const Image& image, int cell, SDL_Texture* texture, int width, int height,
                         Rgb tint);

 private:
  struct Picture {
    const Image* address = nullptr;
    std::weak_ptr<const void> lifetime;  // expired: the image it was made from is gone
    int cell = 0;
    int width = 0;
    int height = 0;
    Rgb tint;
    bool crisp = false;
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint32_t> masks;
    std::vector<CellRow> rows;
    TintedCell view;
    std::uint64_t lastUse = 0;
  };
  // SDL's stretched picture into `picture`, and whether it is crisp.
  void make(Picture& picture, SDL_Texture* texture);

  static constexpr std::size_t kKept = 16;
  SDL_Renderer* renderer_;
  const PixelPacking& packing_;
  std::vector<Picture> pictures_;  // at most kKept; the one unused longest makes way
  std::uint64_t uses_ = 0;
};

}  // namespace zw
