// Colours that tests can compare and print: drawing colours and back-buffer pixels alike.
#pragma once

#include <cstdint>
#include <ostream>

#include "platform/canvas.h"

namespace zw::test {

struct Colour {
  int red = 0;
  int green = 0;
  int blue = 0;

  friend bool operator==(const Colour&, const Colour&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Colour& c) {
    return out << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
  }
};

inline Colour colourOf(const Rgb& rgb) { return {rgb.red, rgb.green, rgb.blue}; }

// A back-buffer pixel as the headless target reports it: 0xRRGGBBAA.
constexpr std::uint32_t rgba(int red, int green, int blue, int alpha = 255) {
  return (std::uint32_t(red) << 24) | (std::uint32_t(green) << 16) | (std::uint32_t(blue) << 8) |
         std::uint32_t(alpha);
}

inline Colour colourOfPixel(std::uint32_t rgba) {
  return {int(rgba >> 24), int((rgba >> 16) & 0xFF), int((rgba >> 8) & 0xFF)};
}

// The colour the drawing layer really uses for a tint: each component clamped to 0..255.
inline Colour clamped(const Rgb& rgb) {
  NullCanvas canvas;
  canvas.setColor(rgb.red, rgb.green, rgb.blue);
  return colourOf(canvas.drawColor());
}

}  // namespace zw::test
