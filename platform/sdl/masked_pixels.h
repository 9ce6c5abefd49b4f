// Writing pixels through a mask, four at a time with the compilers' vector extension (GCC and
// Clang): where the mask is all ones the new pixel goes in, where it is 0 the old one stays.
#pragma once

#include <cstdint>
#include <cstring>

namespace zw {

using PixelLanes = std::uint32_t __attribute__((vector_size(16)));
inline constexpr int kPixelLanes = 4;

// target[i] = pixels[i] where masks[i] is all ones, for i in [0, count).
inline void copyMasked(std::uint32_t* target, const std::uint32_t* pixels,
                       const std::uint32_t* masks, int count) {
  int i = 0;
  for (; i + kPixelLanes <= count; i += kPixelLanes) {
    PixelLanes old, fresh, mask;
    std::memcpy(&old, target + i, sizeof old);
    std::memcpy(&fresh, pixels + i, sizeof fresh);
    std::memcpy(&mask, masks + i, sizeof mask);
    old = (fresh & mask) | (old & ~mask);
    std::memcpy(target + i, &old, sizeof old);
  }
  for (; i < count; ++i) target[i] = (pixels[i] & masks[i]) | (target[i] & ~masks[i]);
}

// target[i] = ink where masks[i] is all ones, for i in [0, count).
inline void inkMasked(std::uint32_t* target, std::uint32_t ink, const std::uint32_t* masks,
                      int count) {
  const PixelLanes inks = PixelLanes{} + ink;
  int i = 0;
  for (; i + kPixelLanes <= count; i += kPixelLanes) {
    PixelLanes old, mask;
    std::memcpy(&old, target + i, sizeof old);
    std::memcpy(&mask, masks + i, sizeof mask);
    old = (inks & mask) | (old & ~mask);
    std::memcpy(target + i, &old, sizeof old);
  }
  for (; i < count; ++i) target[i] = (ink & masks[i]) | (target[i] & ~masks[i]);
}

}  // namespace zw
