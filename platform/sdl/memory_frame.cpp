// The frame in memory and its way to and from the renderer's target.
#include "platform/sdl/memory_frame.h"

#include <algorithm>
#include <cstring>

namespace zw {

namespace {

// The shift of an 8-bit channel mask, or -1 when the mask is not one.
int channelShift(Uint32 mask) {
  for (int shift = 0; shift <= 24; shift += 8) {
    if (mask == Uint32(0xFF) << shift) return shift;
  }
  return -1;
}

}  // namespace

PixelPacking::PixelPacking(Uint32 format) : format_(format) {
  int bits = 0;
  Uint32 red = 0, green = 0, blue = 0, alpha = 0;
  if (SDL_PixelFormatEnumToMasks(format, &bits, &red, &green, &blue, &alpha) != SDL_TRUE) return;
  redShift_ = channelShift(red);
  greenShift_ = channelShift(green);
  blueShift_ = channelShift(blue);
  alphaBits_ = alpha;
  supported_ = bits == 32 && redShift_ >= 0 && greenShift_ >= 0 && blueShift_ >= 0 &&
               (alpha == 0 || channelShift(alpha) >= 0);
}

MemoryFrame::MemoryFrame(SDL_Renderer* renderer, Uint32 format, int width, int height)
    : renderer_(renderer), packing_(format), width_(width), height_(height) {}

bool MemoryFrame::lock() {
  if (pixels_) return true;
  if (failed_ || !packing_.supported()) return false;
  if (!texture_) {
    texture_.reset(SDL_CreateTexture(renderer_, packing_.format(), SDL_TEXTUREACCESS_STREAMING,
                                     width_, height_));
    // Copied as it is: the frame is the picture, not something laid over it.
    if (!texture_ || SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE) != 0) {
      failed_ = true;
      texture_.reset();
      return false;
    }
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) != 0) return false;
  pixels_ = static_cast<std::uint32_t*>(pixels);
  pitch_ = pitch / 4;
  return true;
}

void MemoryFrame::unlock() {
  if (!pixels_) return;
  SDL_UnlockTexture(texture_.get());
  pixels_ = nullptr;
}

std::uint32_t* MemoryFrame::preparePixels() {
  if (!lock()) return nullptr;
  if (fresh_) {
    fresh_ = false;
    takeBack({0, 0, width_, height_});
  }
  return pixels_;
}

void MemoryFrame::fill(const SDL_Rect& area, std::uint32_t pixel) {
  if (area.w <= 0 || area.h <= 0 || !pixels()) return;
  // The first row pixel by pixel, the others as copies of it: copying is the faster loop.
  std::uint32_t* const first = pixels_ + std::ptrdiff_t(area.y) * pitch_ + area.x;
  std::fill_n(first, area.w, pixel);
  for (int y = 1; y < area.h; ++y) {
    std::memcpy(first + std::ptrdiff_t(y) * pitch_, first, std::size_t(area.w) * 4);
  }
}

void MemoryFrame::publish(const SDL_Rect& area) {
  if (!pixels()) return;
  unlock();
  SDL_RenderCopy(renderer_, texture_.get(), &area, &area);
}

void MemoryFrame::takeBack(const SDL_Rect& area) {
  if (!lock()) return;
  SDL_RenderReadPixels(renderer_, &area, packing_.format(),
                       pixels_ + std::ptrdiff_t(area.y) * pitch_ + area.x, pitch_ * 4);
}

}  // namespace zw
