// How the picture reaches an output of another size, read back from the software renderer: at a
// whole factor every game pixel becomes a sharp square (the title screen at 2x is the 1x picture
// scaled up by 2), between whole factors the picture is smoothed, and the bars stay black.
#include "platform/sdl/screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/app.h"
#include "game/startup.h"
#include "rules/game.h"
#include "support/colour.h"

namespace zw {
namespace {

// The real sheets, so that the picture has fine detail to lose.
SpriteSheets realSheets() { return loadSpriteSheets(ZW_SOURCE_DIR "/res"); }

// Draws the first pass of the title screen, as the program shows it right after start-up.
void drawTitleScreen(Canvas& canvas, const SpriteSheets& sheets) {
  ScriptedKeyboard keyboard;
  ScriptedClock clock;
  GameRandom random;
  SilentSound sound;
  Game game({canvas, keyboard, clock, random, sound});
  game.spriteSheet = sheets.sprites.get();
  game.tileSheet = sheets.tiles.get();
  game.canvas.setBlend(kAlphaBlend);
  App(game).step();
}

// An output of any size, as a window's would be, on the software renderer.
class Output {
 public:
  Output(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        screen_(renderer_.get(), 600, 600) {}

  Screen& screen() { return screen_; }
  std::uint32_t at(int x, int y) const {
    const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) +
                    std::ptrdiff_t(y) * surface_->pitch + std::ptrdiff_t(x) * 4;
    return test::rgba(p[0], p[1], p[2], p[3]);
  }

 private:
  SdlSurfacePtr surface_;
  SdlRendererPtr renderer_;
  Screen screen_;
};

struct WholeFactorCase {
  const char* name;
  int width, height;
  int factor, left, top;
};

class WholeFactor : public ::testing::TestWithParam<WholeFactorCase> {
 protected:
  static void SetUpTestSuite() {
    sheets_ = std::make_unique<SpriteSheets>(realSheets());
    picture_ = std::make_unique<Output>(600, 600);
    drawTitleScreen(picture_->screen().canvas(), *sheets_);
  }
  static void TearDownTestSuite() {
    picture_.reset();
    sheets_.reset();
  }
  static std::unique_ptr<SpriteSheets> sheets_;
  static std::unique_ptr<Output> picture_;  // the title screen at 1x
};
std::unique_ptr<SpriteSheets> WholeFactor::sheets_;
std::unique_ptr<Output> WholeFactor::picture_;

TEST_P(WholeFactor, TitleScreenIsThe1xPictureWithSharpSquarePixels) {
  const WholeFactorCase& c = GetParam();
  Output output(c.width, c.height);
  drawTitleScreen(output.screen().canvas(), *sheets_);
  const int size = 600 * c.factor;
  int wrong = 0;
  for (int y = 0; y < c.height && wrong < 10; ++y) {
    for (int x = 0; x < c.width && wrong < 10; ++x) {
      const bool inPicture = x >= c.left && x < c.left + size && y >= c.top && y < c.top + size;
      const std::uint32_t expected =
          inPicture ? picture_->at((x - c.left) / c.factor, (y - c.top) / c.factor)
                    : test::rgba(0, 0, 0);
      if (output.at(x, y) != expected) {
        ADD_FAILURE() << "at " << x << "," << y << ": " << std::hex << output.at(x, y)
                      << " instead of " << expected;
        ++wrong;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Outputs, WholeFactor,
                         ::testing::Values(WholeFactorCase{"Exactly1x", 600, 600, 1, 0, 0},
                                           WholeFactorCase{"Exactly2x", 1200, 1200, 2, 0, 0},
                                           WholeFactorCase{"Exactly3x", 1800, 1800, 3, 0, 0},
                                           WholeFactorCase{"TwoXWithBars", 1300, 1200, 2, 50, 0},
                                           WholeFactorCase{"OneXWithBars", 600, 700, 1, 0, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BetweenWholeFactors, ThePictureIsSmoothedAndFillsTheOutput) {
  const SpriteSheets sheets = realSheets();
  Output picture(600, 600);
  drawTitleScreen(picture.screen().canvas(), sheets);
  std::set<std::uint32_t> colours;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 600; ++x) colours.insert(picture.at(x, y));
  }

  Output output(1000, 900);  // 1.5x: 900 x 900 between bars of 50 columns
  drawTitleScreen(output.screen().canvas(), sheets);
  EXPECT_EQ(output.at(49, 450), test::rgba(0, 0, 0));
  EXPECT_EQ(output.at(950, 450), test::rgba(0, 0, 0));
  EXPECT_EQ(output.at(50, 899), picture.at(0, 599)) << "the backdrop reaches the corner";
  EXPECT_EQ(output.at(949, 0), picture.at(599, 0));
  // Smoothing mixes neighbouring pixels into colours the 1x picture does not have.
  int mixed = 0;
  for (int y = 0; y < 900; ++y) {
    for (int x = 50; x < 950; ++x) mixed += colours.count(output.at(x, y)) == 0 ? 1 : 0;
  }
  EXPECT_GT(mixed, 1000);
}

TEST(HiddenScreen, PresentsNothingButStillDraws) {
  Output output(600, 600);
  Canvas& canvas = output.screen().canvas();
  canvas.setColor(200, 0, 0);
  canvas.drawRect(0, 0, 600, 600);
  canvas.flip();
  output.screen().setHidden(true);
  canvas.setColor(0, 0, 200);
  canvas.drawRect(0, 0, 600, 600);
  canvas.flipAtRefresh();
  EXPECT_EQ(output.at(10, 10), test::rgba(200, 0, 0));
  output.screen().setHidden(false);
  canvas.flip();
  EXPECT_EQ(output.at(10, 10), test::rgba(0, 0, 200));
}

}  // namespace
}  // namespace zw
