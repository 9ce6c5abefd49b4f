// The picture along the left of the Windows installer's first and last pages: the Zwackel
// glowing in a night sky over dark hills, in the game's own pixels (each enlarged to a square of
// whole pixels), so that the installer looks like the game it installs.
#include <cmath>

#include "painters.h"
#include "seeded_random.h"

namespace art {

namespace {

constexpr int kPixel = 2;  // the picture is painted in squares of 2 x 2 screen pixels
const Rgba kZenith{6, 8, 30, 255};
const Rgba kHorizon{40, 30, 84, 255};
const Rgba kHills{14, 12, 34, 255};

}  // namespace

Picture paintInstallerPicture() {
  const int width = kInstallerPictureWidth / kPixel, height = kInstallerPictureHeight / kPixel;
  Picture small(width, height);
  for (int y = 0; y < height; ++y) {
    const Rgba sky = mix(kZenith, kHorizon, double(y) / height);
    small.fillRect(0, y, width, 1, sky);
  }
  SeededRandom random(20261213);
  for (int star = 0; star < 40; ++star) {
    const int x = random.between(0, width - 1), y = random.between(0, height * 2 / 3);
    small.blend(x, y, {255, 255, 240, 255}, 0.3 + 0.6 * random.unit());
  }
  // Rolling hills along the bottom.
  for (int x = 0; x < width; ++x) {
    const int top = height - 18 - int(5.0 * std::sin(x * 0.11) + 3.0 * std::sin(x * 0.29 + 1.0));
    small.fillRect(x, top, 1, height - top, kHills);
  }
  // The Zwackel, four of its pixels to one of the picture's, above the hills.
  const Picture figure = paintZwackelFrame(0);
  constexpr int kFactor = 4;
  const int x0 = (width - kSpriteCell * kFactor) / 2, y0 = height / 2 - kSpriteCell * kFactor / 2;
  for (int y = 0; y < kSpriteCell * kFactor; ++y) {
    for (int x = 0; x < kSpriteCell * kFactor; ++x) {
      small.blend(x0 + x, y0 + y, figure.get(x / kFactor, y / kFactor), 1.0);
    }
  }
  Picture picture(kInstallerPictureWidth, kInstallerPictureHeight);
  for (int y = 0; y < kInstallerPictureHeight; ++y) {
    for (int x = 0; x < kInstallerPictureWidth; ++x) {
      picture.set(x, y, small.get(x / kPixel, y / kPixel));
    }
  }
  return picture;
}

}  // namespace art
