// The game's built-in bitmap font: 8 x 16 pixel glyphs for character codes 32 to 127.
#pragma once
#include <array>
#include <cstdint>

namespace zw::font {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;
inline constexpr int kFirstCode = 32;
inline constexpr int kLastCode = 127;

// One glyph: 16 rows, top row first; bit 7 of a row is its leftmost pixel.
using Glyph = std::array<std::uint8_t, kGlyphHeight>;

// The glyph of a byte, or nullptr for bytes outside 32..127 (they are not drawn and take no space).
const Glyph* glyph(unsigned char code);

}  // namespace zw::font
