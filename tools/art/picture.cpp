// An RGBA picture being painted, and the small drawing helpers shared by the resource painters.
#include "picture.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Rounds to the nearest whole number and clamps before the cast, which would otherwise wrap 256
// round to 0.
std::uint8_t toByte(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

Rgba mix(Rgba from, Rgba to, double t) {
  // `b - a` is computed as int and may be negative: from 200 to 100 at t = 0.25 gives 175.
  auto lerp = [t](std::uint8_t a, std::uint8_t b) { return toByte(a + (b - a) * t); };
  return {lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), lerp(from.a, to.a)};
}

Rgba shade(Rgba colour, double factor) {
  if (factor <= 1.0) {
    return {toByte(colour.r * factor), toByte(colour.g * factor), toByte(colour.b * factor),
            colour.a};
  }
  // White takes the colour's own alpha so that mixing leaves alpha alone. Factor 1.5 lifts a
  // channel of 100 to 178; from 2 upwards the result is white.
  Rgba white{255, 255, 255, colour.a};
  return mix(colour, white, factor - 1.0);
}

Picture::Picture(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kClear) {}

// Reading outside gives clear, which lets `addOutline` look past the border without checks.
Rgba Picture::get(int x, int y) const { return inside(x, y) ? pixels_[indexOf(x, y)] : kClear; }

void Picture::set(int x, int y, Rgba colour) {
  if (inside(x, y)) pixels_[indexOf(x, y)] = colour;
}

void Picture::blend(int x, int y, Rgba colour, double coverage) {
  if (!inside(x, y)) return;
  double srcA = colour.a / 255.0 * std::clamp(coverage, 0.0, 1.0);
  // Leaving here also keeps `outA` above zero for the division below.
  if (srcA <= 0.0) return;
  Rgba dst = get(x, y);
  double dstA = dst.a / 255.0;
  double outA = srcA + dstA * (1.0 - srcA);
  auto channel = [&](std::uint8_t s, std::uint8_t d) {
    // Channels are weighted by alpha, then divided by the total: on a clear pixel the colour stays
    // pure and only alpha shows the coverage.
    return toByte((s * srcA + d * dstA * (1.0 - srcA)) / outA);
  };
  set(x, y,
      {channel(colour.r, dst.r), channel(colour.g, dst.g), channel(colour.b, dst.b),
       toByte(outA * 255.0)});
}

void Picture::fillRect(int x, int y, int w, int h, Rgba colour) {
  for (int row = y; row < y + h; ++row) {
    for (int col = x; col < x + w; ++col) set(col, row, colour);
  }
}

void Picture::paste(const Picture& source, int x, int y) {
  for (int row = 0; row < source.height(); ++row) {
    for (int col = 0; col < source.width(); ++col) set(x + col, y + row, source.get(col, row));
  }
}

void Picture::stamp(const Picture& source, int x, int y) {
  for (int row = 0; row < source.height(); ++row) {
    for (int col = 0; col < source.width(); ++col) {
      // The pixel is replaced, not blended, even when it is half transparent.
      if (source.get(col, row).a != 0) set(x + col, y + row, source.get(col, row));
    }
  }
}

void addOutline(Picture& figure, Rgba colour) {
  // Neighbours are read from this copy; otherwise fresh rim pixels would count as figure and the
  // rim would spread right and down.
  Picture before = figure;
  for (int y = 0; y < figure.height(); ++y) {
    for (int x = 0; x < figure.width(); ++x) {
      if (before.get(x, y).a != 0) continue;
      // Only full alpha counts, so soft edges get no rim.
      bool touches = before.get(x - 1, y).a == 255 || before.get(x + 1, y).a == 255 ||
                     before.get(x, y - 1).a == 255 || before.get(x, y + 1).a == 255;
      if (touches) figure.set(x, y, colour);
    }
  }
}

}  // namespace art
