// The help card and its hint as the real renderer draws them, each on a picture of its own that
// is laid over the game's: the card's panel hides everything under it and leaves the title
// screen's "Zwackel" whole above it; the hint covers nothing the title screen shows.
#include "game/help_card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "game/app.h"
#include "support/pixel_game.h"

namespace zw {
namespace {

constexpr int kSide = 600;

int alphaOf(std::uint32_t rgba) { return int(rgba & 0xFF); }

class HelpCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App(title.game).step();  // the title screen as the program first shows it
    backdrop = title.at(5, 595);
  }

  // The rows and columns where the title screen shows more than its backdrop.
  bool titleShowsSomething(int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (title.at(x, y) != backdrop) return true;
      }
    }
    return false;
  }

  test::PixelGame title;
  test::Colour backdrop;
  OffscreenTarget layer{kSide, kSide};
};

TEST_F(HelpCardTest, ThePanelIsOpaqueAndTheTitlesNameStaysWholeAboveIt) {
  drawHelpCard(layer.canvas(), false);
  int nameBottom = -1;  // the last row of the white "Zwackel" at the top
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (title.at(x, y) == test::Colour{255, 255, 255}) nameBottom = y;
    }
  }
  ASSERT_GT(nameBottom, 40) << "the name is four times the font's size";
  int top = kSide, bottom = -1, left = kSide, right = -1, seeThrough = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int alpha = alphaOf(layer.pixel(x, y));
      if (alpha == 0) continue;
      if (alpha < 255) ++seeThrough;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  EXPECT_GT(top, nameBottom) << "the card starts below the name";
  EXPECT_EQ(seeThrough, 0) << "no pixel of the card lets the picture under it show";
  // Whole rows and columns of opaque panel between its edges: nothing shows between the lines.
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      ASSERT_EQ(alphaOf(layer.pixel(x, y)), 255) << "at (" << x << ", " << y << ")";
    }
  }
  EXPECT_GT((bottom - top) * (right - left), kSide * kSide / 2) << "a card, not a strip";
}

TEST_F(HelpCardTest, TheHintCoversNothingTheTitleScreenShows) {
  drawHelpHint(layer.canvas());
  int top = kSide, bottom = -1, left = kSide, right = -1;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (alphaOf(layer.pixel(x, y)) == 0) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  ASSERT_GE(bottom, top) << "the hint draws something";
  EXPECT_GE(right - left, 9 * 8) << "\"F1: Hilfe\" in the game's font";
  EXPECT_FALSE(titleShowsSomething(left, top, right + 1, bottom + 1));
}

}  // namespace
}  // namespace zw
