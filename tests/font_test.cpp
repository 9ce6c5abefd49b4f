// Checks the built-in font: which bytes have glyphs, that the shapes share one baseline and keep
// apart from their neighbours, and that characters a player could confuse really look different.
#include "platform/font.h"

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <string>

namespace zw::font {
namespace {

constexpr int kCapTopRow = 3;
constexpr int kBaselineRow = 12;  // lowest ink row of letters without a descender
constexpr unsigned kRightColumnBit = 0x01;

const Glyph& GlyphOf(char c) {
  const Glyph* shape = glyph(static_cast<unsigned char>(c));
  EXPECT_NE(shape, nullptr) << "no glyph for '" << c << "'";
  static const Glyph kEmpty{};
  return shape != nullptr ? *shape : kEmpty;
}

int InkCount(const Glyph& shape) {
  int count = 0;
  for (const std::uint8_t row : shape) count += std::popcount(row);
  return count;
}

int DifferingPixels(const Glyph& a, const Glyph& b) {
  int count = 0;
  for (int row = 0; row < kGlyphHeight; ++row) {
    count += std::popcount(static_cast<unsigned>(a[row] ^ b[row]));
  }
  return count;
}

int TopInkRow(const Glyph& shape) {
  for (int row = 0; row < kGlyphHeight; ++row) {
    if (shape[row] != 0) return row;
  }
  return -1;
}

int BottomInkRow(const Glyph& shape) {
  for (int row = kGlyphHeight - 1; row >= 0; --row) {
    if (shape[row] != 0) return row;
  }
  return -1;
}

TEST(FontTest, OnlyCodes32To127HaveGlyphs) {
  for (int code = 0; code <= 255; ++code) {
    const bool drawable = code >= kFirstCode && code <= kLastCode;
    EXPECT_EQ(glyph(static_cast<unsigned char>(code)) != nullptr, drawable) << "code " << code;
  }
}

TEST(FontTest, SpaceIsBlankAndEveryOtherGlyphHasInk) {
  EXPECT_EQ(InkCount(GlyphOf(' ')), 0);
  for (int code = kFirstCode + 1; code <= kLastCode; ++code) {
    EXPECT_GT(InkCount(*glyph(static_cast<unsigned char>(code))), 0) << "code " << code;
  }
}

// Text is laid out in 8 x 16 cells with no extra spacing, so the gap must be inside the cell.
TEST(FontTest, RightColumnAndBottomRowStayBlankSoNeighboursNeverTouch) {
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    const Glyph& shape = *glyph(static_cast<unsigned char>(code));
    for (int row = 0; row < kGlyphHeight; ++row) {
      EXPECT_EQ(shape[row] & kRightColumnBit, 0u) << "code " << code << " row " << row;
    }
    EXPECT_EQ(shape[kGlyphHeight - 1], 0u) << "code " << code;
  }
}

TEST(FontTest, LettersAndDigitsShareOneBaseline) {
  const std::string descenders = "gjpqy";
  for (char c = '!'; c <= '~'; ++c) {
    if (!std::isalnum(static_cast<unsigned char>(c))) continue;
    const Glyph& shape = GlyphOf(c);
    EXPECT_GE(TopInkRow(shape), kCapTopRow) << c;
    if (descenders.find(c) != std::string::npos) {
      EXPECT_GT(BottomInkRow(shape), kBaselineRow) << c << " needs a descender";
    } else {
      EXPECT_EQ(BottomInkRow(shape), kBaselineRow) << c;
    }
  }
  for (const char capital : {'A', 'H', 'T', 'Z', '1', '7'}) {
    EXPECT_EQ(TopInkRow(GlyphOf(capital)), kCapTopRow) << capital;
  }
}

TEST(FontTest, NoTwoCharactersShareAGlyph) {
  for (int a = kFirstCode; a <= kLastCode; ++a) {
    for (int b = a + 1; b <= kLastCode; ++b) {
      EXPECT_NE(*glyph(static_cast<unsigned char>(a)), *glyph(static_cast<unsigned char>(b)))
          << "codes " << a << " and " << b;
    }
  }
}

// A single stray pixel is not enough to tell these apart at a glance.
TEST(FontTest, LookalikesDifferByMoreThanAStrayPixel) {
  constexpr int kMinDifferingPixels = 3;
  const struct {
    char a;
    char b;
  } kLookalikes[] = {
      {'O', '0'}, {'o', '0'}, {'D', 'O'},  {'I', 'l'},  {'I', '1'}, {'l', '1'}, {'I', '|'},
      {'l', '|'}, {'i', '!'}, {'S', '5'},  {'B', '8'},  {'Z', '2'}, {'G', '6'}, {'C', 'G'},
      {'g', 'q'}, {'g', '9'}, {'u', 'y'},  {'n', 'h'},  {'b', 'h'}, {'r', 'n'}, {'.', ','},
      {':', ';'}, {'-', '_'}, {'\'', '`'}, {'\'', '"'},
  };
  for (const auto& pair : kLookalikes) {
    EXPECT_GE(DifferingPixels(GlyphOf(pair.a), GlyphOf(pair.b)), kMinDifferingPixels)
        << "'" << pair.a << "' vs '" << pair.b << "'";
  }
}

}  // namespace
}  // namespace zw::font
