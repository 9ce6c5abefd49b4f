// The picture of a frame kept in memory, in the pixel format of the renderer's target, and handed
// to SDL through one streaming texture: what SDL's software renderer does per call and per pixel
// costs many times what the game's frame needs when drawn here.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/sdl/sdl_ptrs.h"

namespace zw {

// Where the channels lie in a pixel of a 32-bit format with 8 bits a channel.
class PixelPacking {
 public:
  explicit PixelPacking(Uint32 format);
  // Whether pixels of the format can be put together here at all.
  bool supported() const { return supported_; }
  Uint32 format() const { return format_; }
  // An opaque pixel of the colour.
  std::uint32_t opaque(unsigned red, unsigned green, unsigned blue) const {
    return red << redShift_ | green << greenShift_ | blue << blueShift_ | alphaBits_;
  }

 private:
  Uint32 format_;
  bool supported_ = false;
  int redShift_ = 0;
  int greenShift_ = 0;
  int blueShift_ = 0;
  std::uint32_t alphaBits_ = 0;
};

class MemoryFrame {
 public:
  // For `renderer`'s target, `width` x `height` pixels of `format`.
  MemoryFrame(SDL_Renderer* renderer, Uint32 format, int width, int height);

  const PixelPacking& packing() const { return packing_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // The frame's pixels, up to date and ready to be drawn on: row y starts at
  // pixels() + y * pitch(). None when SDL cannot give the texture or the format does not suit.
  std::uint32_t* pixels() { return pixels_ && !fresh_ ? pixels_ : preparePixels(); }
  int pitch() const { return pitch_; }

  // Fills `area`, which lies inside the frame, with `pixel`.
  void fill(const SDL_Rect& area, std::uint32_t pixel);

  // Copies `area` of the frame onto the renderer's target, for SDL to draw over it or to show it.
  void publish(const SDL_Rect& area);
  // Reads `area` of the target back into the frame, after SDL drew on it there.
  void takeBack(const SDL_Rect& area);
  // Forgets what the frame holds: the next drawing starts from what the target shows.
  void forget() { fresh_ = true; }

 private:
  std::uint32_t* preparePixels();
  bool lock();
  void unlock();

  SDL_Renderer* renderer_;
  PixelPacking packing_;
  int width_;
  int height_;
  SdlTexturePtr texture_;
  bool failed_ = false;              // SDL could not give a texture; it is not asked again
  std::uint32_t* pixels_ = nullptr;  // while locked
  int pitch_ = 0;
  bool fresh_ = true;  // the frame holds nothing yet: the target's pixels come first
};

}  // namespace zw
