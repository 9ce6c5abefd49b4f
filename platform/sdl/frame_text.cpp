// Glyphs into the frame: one row of bits becomes eight pixels of ink or of what was there.
#include "platform/sdl/frame_text.h"

#include <algorithm>
#include <array>

#include "platform/sdl/masked_pixels.h"

namespace zw {

namespace {

// For each row of bits, eight masks: all ones where the bit is set, leftmost pixel first.
constexpr std::array<std::array<std::uint32_t, 8>, 256> makeRowMasks() {
  std::array<std::array<std::uint32_t, 8>, 256> masks{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    for (unsigned column = 0; column < 8; ++column) {
      masks[bits][column] = (bits >> (7 - column)) & 1 ? ~std::uint32_t(0) : 0;
    }
  }
  return masks;
}
constexpr auto kRowMasks = makeRowMasks();

// A glyph's rows, and the first and last of them with ink (most glyphs ink rows 4 to 13 only).
struct InkedGlyph {
  const font::Glyph* glyph = nullptr;
  int first = 0;
  int end = 0;
};

std::array<InkedGlyph, 256> inkedGlyphs() {
  std::array<InkedGlyph, 256> glyphs{};
  for (int code = 0; code < 256; ++code) {
    InkedGlyph& inked = glyphs[std::size_t(code)];
    inked.glyph = font::glyph(static_cast<unsigned char>(code));
    if (!inked.glyph) continue;
    inked.first = font::kGlyphHeight;
    for (int row = 0; row < font::kGlyphHeight; ++row) {
      if ((*inked.glyph)[std::size_t(row)] == 0) continue;
      inked.first = std::min(inked.first, row);
      inked.end = row + 1;
    }
  }
  return glyphs;
}

}  // namespace

void drawGlyph(MemoryFrame& frame, unsigned char code, int x, int y, int scale, std::uint32_t ink,
               const SDL_Rect& clip) {
  static const std::array<InkedGlyph, 256> glyphs = inkedGlyphs();
  const InkedGlyph& inked = glyphs[code];
  std::uint32_t* const pixels = frame.pixels();
  if (!pixels || !inked.glyph) return;
  const int pitch = frame.pitch();
  const int width = font::kGlyphWidth * scale;
  const bool whole = x >= clip.x && x + width <= clip.x + clip.w && y >= clip.y &&
                     y + font::kGlyphHeight * scale <= clip.y + clip.h;
  for (int row = inked.first; row < inked.end; ++row) {
    const std::uint8_t bits = (*inked.glyph)[std::size_t(row)];
    if (bits == 0) continue;
    const std::array<std::uint32_t, 8>& masks = kRowMasks[bits];
    if (whole && scale == 1) {
      inkMasked(pixels + std::ptrdiff_t(y + row) * pitch + x, ink, masks.data(), 8);
      continue;
    }
    // A font pixel at a time, as far as it lies inside the clip.
    const int top = std::max(y + row * scale, clip.y);
    const int bottom = std::min(y + (row + 1) * scale, clip.y + clip.h);
    for (int line = top; line < bottom; ++line) {
      std::uint32_t* const target = pixels + std::ptrdiff_t(line) * pitch;
      for (int column = 0; column < 8; ++column) {
        if (!masks[std::size_t(column)]) continue;
        const int left = std::max(x + column * scale, clip.x);
        const int right = std::min(x + (column + 1) * scale, clip.x + clip.w);
        if (left < right) std::fill(target + left, target + right, ink);
      }
    }
  }
}

}  // namespace zw
