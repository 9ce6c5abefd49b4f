// Checks the built-in font: which bytes have glyphs, that the shapes share one baseline and keep
// apart from their neighbours, and that characters a player could confuse really look different.
#include "platform/font.h"

#include <gtest/gtest.h>

#include <bit>

namespace zw::font {
namespace {

// The ink band: the title screen sets some lines only 10 pixels apart, so glyphs may only ink
// these ten rows of their 16-row cell.
constexpr int kBandTopRow = 4;
constexpr int kBandBottomRow = 13;
constexpr int kTightLinePitch = 10;
constexpr int kCapTopRow = 4;      // top of capitals, digits and ascenders
constexpr int kXHeightTopRow = 6;  // top of small letters without an ascender
constexpr int kBaselineRow = 11;   // lowest ink row of letters without a descender
constexpr int kAnyRow = -1;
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

// Text is laid out in 8 x 16 cells with no extra spacing, so the gap between letters must be
// inside the cell; and ink outside the band would run into lines set 10 pixels apart.
TEST(FontTest, InkStaysInsideTheBandAndOffTheRightColumn) {
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    const Glyph& shape = *glyph(static_cast<unsigned char>(code));
    for (int row = 0; row < kGlyphHeight; ++row) {
      const bool inBand = row >= kBandTopRow && row <= kBandBottomRow;
      if (!inBand) {
        EXPECT_EQ(shape[row], 0u) << "code " << code << " row " << row;
      }
      EXPECT_EQ(shape[row] & kRightColumnBit, 0u) << "code " << code << " row " << row;
    }
  }
}

// Only the underscore may use the band's last row: everything else leaves it blank, so on lines
// 10 pixels apart a descender never touches the capital or ascender right below it.
TEST(FontTest, LinesATightPitchApartNeverTouch) {
  const int nextLineTopRow = kTightLinePitch + kBandTopRow;
  for (int code = kFirstCode + 1; code <= kLastCode; ++code) {
    if (code == '_') continue;
    EXPECT_LT(BottomInkRow(*glyph(static_cast<unsigned char>(code))), nextLineTopRow - 1)
        << "code " << code;
  }
  EXPECT_EQ(TopInkRow(GlyphOf('_')), kBandBottomRow);
  EXPECT_EQ(BottomInkRow(GlyphOf('_')), kBandBottomRow);
}

TEST(FontTest, LettersDigitsAndTailsShareOneBaseline) {
  const struct {
    const char* chars;
    int topRow;  // kAnyRow when only the bottom matters
    bool descends;
  } kGroups[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", kCapTopRow, false},
      {"bdfhiklt", kCapTopRow, false},  // ascenders and the dot of the i
      {"acemnorsuvwxz", kXHeightTopRow, false},
      {"gpqy", kXHeightTopRow, true},
      {"j", kCapTopRow, true},
      {",;", kAnyRow, true},
      {".:!?", kAnyRow, false},
  };
  for (const auto& group : kGroups) {
    for (const char* c = group.chars; *c != '\0'; ++c) {
      const Glyph& shape = GlyphOf(*c);
      if (group.topRow != kAnyRow) {
        EXPECT_EQ(TopInkRow(shape), group.topRow) << *c;
      }
      if (group.descends) {
        EXPECT_GT(BottomInkRow(shape), kBaselineRow) << *c << " needs a descender";
      } else {
        EXPECT_EQ(BottomInkRow(shape), kBaselineRow) << *c;
      }
    }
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
