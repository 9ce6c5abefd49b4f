// The scaling geometry, in whole output pixels.
#include "platform/screen_fit.h"

#include <algorithm>
#include <cstdint>

namespace zw {

// Computes the sharp upscale factor and the centred rectangle the picture fills, and separately
// the scale a new window opens at. A 320x240 picture in 1000x600 gets factor 2; 240000 exceeds
// 192000, so height limits it to 800x600 at x = 100. Sizes of zero or less give the default fit.
ScreenFit fitScreen(int outputWidth, int outputHeight, int pictureWidth, int pictureHeight) {
  ScreenFit fit;
  if (outputWidth <= 0 || outputHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return fit;
  fit.factor = std::max(1, std::min(outputWidth / pictureWidth, outputHeight / pictureHeight));
  // Compare the shapes in 64 bits: the side that runs out first decides the size.
  const std::int64_t wideness = std::int64_t(outputWidth) * pictureHeight;
  const std::int64_t tallness = std::int64_t(outputHeight) * pictureWidth;
  if (wideness <= tallness) {
    fit.width = outputWidth;
    // Adding half the divisor rounds to the nearest pixel instead of down.
    fit.height = int((wideness + pictureWidth / 2) / pictureWidth);
  } else {
    fit.height = outputHeight;
    fit.width = int((tallness + pictureHeight / 2) / pictureHeight);
  }
  fit.x = (outputWidth - fit.width) / 2;
  fit.y = (outputHeight - fit.height) / 2;
  return fit;
}

int openingScale(int usableWidth, int usableHeight, int pictureWidth, int pictureHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0) return 1;
  // With 1920x1080 usable, 1728x972 remains, so a 320x240 picture opens at 4.
  const int roomX = int(std::int64_t(std::max(usableWidth, 0)) * 9 / 10);
  const int roomY = int(std::int64_t(std::max(usableHeight, 0)) * 9 / 10);
  return std::max(1, std::min(roomX / pictureWidth, roomY / pictureHeight));
}

}  // namespace zw
