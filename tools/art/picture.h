// An RGBA picture being painted, and the small drawing helpers shared by the resource painters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

constexpr Rgba kClear{0, 0, 0, 0};

// Linear mix of two colours, t = 0 gives `from`, t = 1 gives `to` (alpha mixes too).
Rgba mix(Rgba from, Rgba to, double t);

// Same colour scaled towards black (factor < 1) or white (factor > 1), alpha kept.
Rgba shade(Rgba colour, double factor);

class Picture {
 public:
  Picture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  Rgba get(int x, int y) const;
  // Writes are clipped to the canvas, so painters can draw partly outside a cell.
  void set(int x, int y, Rgba colour);
  // "Over" compositing of a colour with the given coverage (0..1) onto the pixel.
  void blend(int x, int y, Rgba colour, double coverage);
  void fillRect(int x, int y, int w, int h, Rgba colour);
  // Copies a whole canvas with its top-left corner at (x, y), clear pixels included.
  void paste(const Picture& source, int x, int y);
  // Copies only the pixels of `source` that are not fully clear, as a layer on top.
  void stamp(const Picture& source, int x, int y);

  const std::vector<Rgba>& pixels() const { return pixels_; }

 private:
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  std::size_t indexOf(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

// Paints `colour` on every clear pixel that touches an opaque one on its four sides, giving
// pixel-art figures their dark rim without hand-drawing it in every frame.
void addOutline(Picture& figure, Rgba colour);

}  // namespace art
