// The scaling geometry: the whole factor of the sharp upscale, where the picture lands and where
// the bars go, for window sizes large and small, and the factor a window opens at.
#include "platform/screen_fit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zw {

std::ostream& operator<<(std::ostream& out, const ScreenFit& fit) {
  return out << "x" << fit.factor << " at (" << fit.x << ", " << fit.y << ") size " << fit.width
             << " x " << fit.height;
}

namespace {

struct FitCase {
  const char* name;
  int outputWidth, outputHeight;
  int pictureWidth, pictureHeight;
  ScreenFit expected;
};

class FitScreen : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitScreen, FactorRectangleAndBars) {
  const FitCase& c = GetParam();
  const ScreenFit fit = fitScreen(c.outputWidth, c.outputHeight, c.pictureWidth, c.pictureHeight);
  EXPECT_EQ(fit, c.expected);
  // Whatever the case, the picture stays inside the output and the bars split evenly.
  if (fit.width > 0) {
    EXPECT_LE(fit.x + fit.width, c.outputWidth);
    EXPECT_LE(fit.y + fit.height, c.outputHeight);
    EXPECT_LE(c.outputWidth - fit.width - 2 * fit.x, 1);
    EXPECT_LE(c.outputHeight - fit.height - 2 * fit.y, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, FitScreen,
    ::testing::Values(
        // Whole factors fill a square window exactly: sharp pixels, no bars.
        FitCase{"Exactly1x", 600, 600, 600, 600, {1, 0, 0, 600, 600}},
        FitCase{"Exactly2x", 1200, 1200, 600, 600, {2, 0, 0, 1200, 1200}},
        FitCase{"Exactly3x", 1800, 1800, 600, 600, {3, 0, 0, 1800, 1800}},
        // A whole factor with room to spare on one side: sharp, with bars on that side.
        FitCase{"WholeWithSideBars", 1300, 1200, 600, 600, {2, 50, 0, 1200, 1200}},
        FitCase{"WholeWithTopAndBottomBars", 1200, 1300, 600, 600, {2, 0, 50, 1200, 1200}},
        // Between whole factors the picture grows smoothly beyond the sharp upscale.
        FitCase{"FractionalSquare", 1300, 1300, 600, 600, {2, 0, 0, 1300, 1300}},
        FitCase{"FullHd", 1920, 1080, 600, 600, {1, 420, 0, 1080, 1080}},
        FitCase{"Wqhd", 2560, 1440, 600, 600, {2, 560, 0, 1440, 1440}},
        FitCase{"Uhd", 3840, 2160, 600, 600, {3, 840, 0, 2160, 2160}},
        FitCase{"TallPortrait", 1080, 1920, 600, 600, {1, 0, 420, 1080, 1080}},
        // Smaller than the picture: shrunk smoothly, never a factor below 1.
        FitCase{"Smaller", 500, 400, 600, 600, {1, 50, 0, 400, 400}},
        FitCase{"OnePixel", 1, 1, 600, 600, {1, 0, 0, 1, 1}},
        // An odd pixel left over goes to the right or bottom bar.
        FitCase{"OddSpareColumn", 601, 600, 600, 600, {1, 0, 0, 600, 600}},
        FitCase{"ThreeSpareColumns", 1203, 1200, 600, 600, {2, 1, 0, 1200, 1200}},
        // A picture that is not square keeps its own shape.
        FitCase{"WidePicture", 1280, 720, 320, 200, {3, 64, 0, 1152, 720}},
        FitCase{"WidePictureExactly", 960, 600, 320, 200, {3, 0, 0, 960, 600}},
        FitCase{"WidePictureInATallWindow", 640, 1000, 320, 200, {2, 0, 300, 640, 400}},
        // A minimised window may report no size at all: nothing to draw into.
        FitCase{"NoOutput", 0, 0, 600, 600, {1, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpeningScale, LargestWholeFactorWithinNineTenthsOfTheDesktop) {
  const struct {
    int usableWidth, usableHeight;
    int scale;
  } cases[] = {
      {1920, 1040, 1},  // full HD less a panel: 1200 rows would not fit
      {2560, 1400, 2}, {3840, 2120, 3},
      {5120, 2840, 4}, {1334, 1334, 2},  // nine tenths is exactly 1200
      {1333, 2000, 1},                   // one pixel short of room for 2x across
      {640, 480, 1},                     // smaller than the picture: still 1x
      {0, 0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(openingScale(c.usableWidth, c.usableHeight, 600, 600), c.scale)
        << c.usableWidth << " x " << c.usableHeight;
  }
}

}  // namespace
}  // namespace zw
