// The Quoppler: what its construction sets, how it fades with the daylight, and the ticker line
// it keeps while it is the actor the view follows.
#include "rules/quoppler.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "rules/player.h"
#include "support/test_game.h"

namespace zw {
namespace {

using test::DrawCall;
using test::TestGame;

// Notes the 8-bit alpha the drawing layer would use for each image.
class AlphaCanvas : public NullCanvas {
 public:
  // The alpha is read during the call, since a Quoppler puts it back once it has drawn.
  void drawImage(const Image&, float, float, int) override { alphas.push_back(alpha8()); }
  std::vector<std::uint8_t> alphas;
};

class QuopplerTest : public testing::Test {
 protected:
  // The view follows a Player at (400, 400), so a Quoppler built by a test is not the focus actor
  // until the test makes it so.
  QuopplerTest() {
    focus = makeActor<Player>(game);
    focus->x = 400;
    focus->y = 400;
    game.focusActor = focus;
  }

  TestGame t;
  // Must stay below t: members are initialised in the order they are declared, and this reference
  // binds to a part of t.
  Game& game = t.game;
  std::shared_ptr<Player> focus;
};

TEST_F(QuopplerTest, ConstructionMakesAnInfectedVillagerWithTheQuopplerSpeedOfTheMoment) {
  // The two speeds differ so that a Quoppler taking personSpeed by mistake would show.
  game.difficulty.quopplerSpeed = 2;
  game.difficulty.personSpeed = 1;
  auto q = makeActor<Quoppler>(game);
  EXPECT_EQ(q->kind, ActorKind::Quoppler);
  EXPECT_EQ(q->speed, 2);
  EXPECT_EQ(q->heading, Heading::None);
  EXPECT_EQ(q->diamonds, 0);
  EXPECT_EQ(q->stepsLeft, 0);
  EXPECT_EQ(q->animFrame, 0);
  EXPECT_EQ(q->reach, 8);
  EXPECT_EQ(q->contact, nullptr);
  EXPECT_TRUE(q->isPerson());
  game.difficulty.quopplerSpeed = 1;
  EXPECT_EQ(q->speed, 2) << "read once, at construction";
}

TEST_F(QuopplerTest, FadesWithTheDaylight) {
  // The expected alpha is one and a half times the daylight, held between 0 and 1: 0.2 gives 0.3,
  // 0.5 gives 0.75, and from two thirds upwards it stays at 1.
  const struct {
    float daylight;
    float alpha;
  } cases[] = {{1.0f, 1.0f}, {2.0f / 3.0f, 1.0f}, {0.5f, 0.75f}, {0.2f, 0.3f},
               {0.0f, 0.0f}, {-0.5f, 0.0f},       {-1.0f, 0.0f}};
  for (const auto& c : cases) {
    // Clears the image of the pass before, so that exactly one is found below.
    t.canvas.reset();
    game.daytime.daylight = c.daylight;
    auto q = t.add<Quoppler>(410, 410);
    q->draw(game);
    auto images = t.canvas.of(DrawCall::Op::Image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_NEAR(images[0].alpha, c.alpha, 1e-6) << "daylight " << c.daylight;
    EXPECT_EQ(t.canvas.alpha(), 1.0f) << "alpha restored after daylight " << c.daylight;
  }
}

// Half daylight gives alpha 0.75, and 0.75 * 255 = 191.25, which becomes 191.
TEST_F(QuopplerTest, HalfDaylightDrawsWithEightBitAlpha191) {
  AlphaCanvas canvas;
  // A second game is needed to draw on the other canvas; it borrows the fixture's remaining
  // devices and its sprite sheet, and needs a focus actor of its own.
  Game fading{{canvas, t.keyboard, t.clock, t.random, t.sound}};
  fading.spriteSheet = t.sheets.sprites.get();
  auto viewer = makeActor<Player>(fading);
  fading.focusActor = viewer;
  fading.daytime.daylight = 0.5f;
  auto q = makeActor<Quoppler>(fading);
  q->draw(fading);
  EXPECT_EQ(canvas.alphas, (std::vector<std::uint8_t>{191}));
}

TEST_F(QuopplerTest, DrawsItsOwnSpriteRowUnderTheWorldTint) {
  game.daytime.daylight = 1.0f;
  t.canvas.setColor(200, 150, 90);
  auto q = t.add<Quoppler>(410, 395);
  q->animFrame = 5;
  q->draw(game);
  auto images = t.canvas.of(DrawCall::Op::Image);
  ASSERT_EQ(images.size(), 1u);
  // Row 2 of eight cells, frame 5: cell 21. The position is the actor's centre less 8, relative to
  // the focus at 400 and moved by 300, which gives x = 302 and y = 287.
  EXPECT_EQ(images[0].cell, 2 * 8 + 5);
  EXPECT_FLOAT_EQ(images[0].x, 410 - 8 - 400 + 300);
  EXPECT_FLOAT_EQ(images[0].y, 395 - 8 - 400 + 300);
  EXPECT_EQ(images[0].color.red, 200);
  EXPECT_EQ(images[0].color.green, 150);
  EXPECT_EQ(images[0].color.blue, 90);
  EXPECT_EQ(t.canvas.getColor().red, 200) << "the tint is left as it was";
}

TEST_F(QuopplerTest, TheFocusQuopplerKeepsTheTickerSayingSoEvenWhenInvisible) {
  game.daytime.daylight = -1.0f;
  game.tickerText = "something else";
  auto q = t.add<Quoppler>(400, 400);
  game.focusActor = q;
  q->draw(game);
  EXPECT_EQ(game.tickerText, "You are Quopped!");
  auto images = t.canvas.of(DrawCall::Op::Image);
  // The image is still drawn at alpha 0 rather than skipped, so the ticker is set on the same path
  // as for a visible Quoppler.
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].alpha, 0.0f);
}

TEST_F(QuopplerTest, AnyOtherQuopplerLeavesTheTickerAlone) {
  game.daytime.daylight = 1.0f;
  game.tickerText = "something else";
  auto q = t.add<Quoppler>(400, 400);
  q->draw(game);
  EXPECT_EQ(game.tickerText, "something else");
}

}  // namespace
}  // namespace zw
