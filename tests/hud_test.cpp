// The HUD: time bar, counters and ticker in their order and places, the flickering loss and win
// banners, and how the real renderer lays out the win message's "ö".
#include "rules/hud.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rules/player.h"
#include "rules/quoppler.h"
#include "rules/tick.h"
#include "rules/zwackel.h"
#include "support/colour.h"
#include "support/pixel_game.h"
#include "support/test_game.h"
#include "support/zwackel_in_front.h"

namespace zw {
namespace {

using test::Colour;
using test::DrawCall;
using Op = DrawCall::Op;

const Colour kWhite{255, 255, 255};

// What one drawing call should be: where, what, and at which scale and colour.
struct Expected {
  // Decides which of the fields below count: image and cell are not compared for Text, and width
  // and height only for ImageRect.
  Op op;
  const Image* image;
  float x, y, width, height;
  int cell;
  std::string text;
  float scale;
  Colour colour;
};

// Compares the calls one by one, so their order counts too. Differing lengths end the helper at
// once, before expected[n] could be read past its end; the calling test itself goes on.
void expectCalls(const std::vector<DrawCall>& calls, const std::vector<Expected>& expected) {
  ASSERT_EQ(calls.size(), expected.size());
  for (std::size_t n = 0; n < calls.size(); ++n) {
    SCOPED_TRACE(testing::Message() << "call " << n << " " << expected[n].text);
    const DrawCall& c = calls[n];
    const Expected& e = expected[n];
    EXPECT_EQ(c.op, e.op);
    if (e.op != Op::Text) {
      EXPECT_EQ(c.image, e.image);
      EXPECT_EQ(c.cell, e.cell);
    }
    EXPECT_EQ(c.text, e.text);
    EXPECT_EQ(c.x, e.x);
    EXPECT_EQ(c.y, e.y);
    if (e.op == Op::ImageRect) {
      EXPECT_EQ(c.width, e.width);
      EXPECT_EQ(c.height, e.height);
    }
    EXPECT_EQ(c.scaleX, e.scale);
    EXPECT_EQ(c.scaleY, e.scale);
    EXPECT_EQ(test::colourOf(c.color), e.colour);
    // Every HUD call has to be opaque, whatever alpha the canvas had before.
    EXPECT_EQ(c.alpha, 1.0f);
  }
}

Expected text(const std::string& text, float x, float y, float scale = 1, Colour colour = kWhite) {
  return {Op::Text, nullptr, x, y, 0, 0, -1, text, scale, colour};
}

// A game in the middle of play: the Player in view, the Zwackel still at the front of the list.
class HudTest : public ::testing::Test {
 protected:
  // Sets up a frame without banners: the focus is a Player, so no loss, and the Zwackel heads the
  // list, so no win. The numbers and the ticker text set here reappear in topLines.
  HudTest() {
    player = t.add<Player>(804, 804);
    player->diamonds = 37;
    t.game.focusActor = player;
    zwackel = test::addZwackel(t.game, 0, 0);
    t.game.quopplersOnMap = 12;
    t.game.daytime.dayCount = 4;
    t.game.tickerText = "Jemand wurde Unquopped! :)";
    t.game.daytime.dayClock = 100;
  }

  // The seven lines every frame shows, at a time-bar cell.
  std::vector<Expected> topLines(int barCell) const {
    const Image* sprites = t.game.spriteSheet;
    const Image* tiles = t.game.tileSheet;
    return {
        {Op::ImageRect, sprites, 0, 0, 600, 40, barCell, "", 1, kWhite},
        {Op::Image, tiles, 10, 10, 0, 0, 2, "", 1, kWhite},
        text(":37", 20, 8),
        {Op::Image, sprites, 450, 8, 0, 0, 16, "", 1, kWhite},
        text(":12", 460, 10),
        text("Day: 4", 520, 10),
        text("Ticker:Jemand wurde Unquopped! :)", 60, 8),
    };
  }

  static std::vector<Expected> lossBanner(Colour colour) {
    return {text("YOU ARE QUOPPED", 50, 200, 4, colour),
            text("Vieleicht gibt es noch hoffnung und Rennst in einen Diamanten...", 50, 380, 1,
                 colour),
            text("ESC -> Menu", 50, 400, 1, colour)};
  }
  static std::vector<Expected> winBanner(Colour colour) {
    // The two escaped bytes are the UTF-8 form of the "ö". The second escape ends at the s, which
    // is no hexadecimal digit, so the literal needs no split.
    return {text("GESCHAFT", 50, 200, 4, colour),
            text("Du hast die Zwackel ausgel\xC3\xB6scht!", 50, 380, 1, colour),
            text("ESC -> Menu", 50, 400, 1, colour)};
  }
  static std::vector<Expected> joined(std::vector<Expected> a, const std::vector<Expected>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  // Queues one banner colour as the three draws it takes, in the order red, green, blue.
  void pushColour(Colour c) {
    t.random.pushInt(c.red);
    t.random.pushInt(c.green);
    t.random.pushInt(c.blue);
  }

  test::TestGame t;
  std::shared_ptr<Player> player;
  std::shared_ptr<Zwackel> zwackel;
};

TEST_F(HudTest, DrawsTimeBarCountersAndTickerOpaqueAndWhite) {
  // Colour and alpha left over from drawing the world must not leak into the HUD, so both start
  // out wrong here.
  t.canvas.setColor(12, 34, 56);  // the world tint of the tick
  t.canvas.setAlpha(0.25f);
  drawHud(t.game);
  expectCalls(t.canvas.calls, topLines(239 + 6));  // clock 100: the seventh fifteenth
  EXPECT_EQ(t.game.daytime.dayClock, 100.0f);
  EXPECT_EQ(t.canvas.scaleX(), 1.0f);
}

// A cell lasts 75 ticks, so tick n shows 239 + (n - 1) / 75, rounded down: 76 gives 240 and 1126
// gives 254. Tick 1201 starts again at 239.
TEST_F(HudTest, TimeBarShowsOneCellForEachFifteenthOfTheDay) {
  const struct {
    int ticks;
    int cell;
  } cases[] = {{1, 239}, {75, 239}, {76, 240}, {1125, 253}, {1126, 254}, {1200, 254}, {1201, 239}};
  t.game.daytime.dayClock = 0;
  // Carries on from case to case, so the table has to be in ascending order. The clock is stepped
  // rather than set, which lets the rounding of its float add up as it does in play.
  int ticked = 0;
  for (const auto& c : cases) {
    while (ticked < c.ticks) {
      advanceDayClock(t.game);
      ++ticked;
    }
    if (c.ticks == 1126) {
      EXPECT_FLOAT_EQ(t.game.daytime.dayClock, 225.19771f);
    }
    t.canvas.reset();
    drawHud(t.game);
    EXPECT_EQ(t.canvas.of(Op::ImageRect).front().cell, c.cell) << "tick " << c.ticks;
  }
}

TEST_F(HudTest, LossBannerWhileTheViewFollowsAQuoppler) {
  auto quoppler = t.add<Quoppler>(804, 804);  // what the Player turned into
  t.game.focusActor = quoppler;
  // The two counts differ so that the counter shows whose diamonds it reads: those of the focus,
  // not of the Player.
  player->diamonds = 50;
  quoppler->diamonds = 0;
  std::vector<RandomDraw> draws;
  t.random.recordInto(&draws);
  pushColour({11, 22, 33});
  drawHud(t.game);
  t.random.recordInto(nullptr);

  std::vector<Expected> expected = joined(topLines(245), lossBanner({11, 22, 33}));
  expected[2].text = ":0";  // the Quoppler's diamonds
  expectCalls(t.canvas.calls, expected);
  ASSERT_EQ(draws.size(), 3u);
  for (const RandomDraw& d : draws) {
    EXPECT_EQ(d.lo, 0);
    EXPECT_EQ(d.hi, 255);
  }
  EXPECT_EQ(t.canvas.scaleX(), 1.0f);
  // A loss leaves the clock alone, unlike a win.
  EXPECT_EQ(t.game.daytime.dayClock, 100.0f);
}

// Only the first entry decides: a Zwackel further back does not prevent the win, and an empty list
// counts as won.
TEST_F(HudTest, WinBannerWhileTheFirstEntryIsNotAZwackel) {
  const ActorPtr villager = makeActor<Person>(t.game);
  const struct {
    const char* what;
    std::vector<ActorPtr> list;
    bool won;
  } cases[] = {{"Zwackel first", {zwackel, villager, player}, false},
               {"empty list", {}, true},
               {"no Zwackel", {villager, player}, true},
               {"the Zwackel behind a villager", {villager, zwackel, player}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    t.game.actors.clear();
    for (const ActorPtr& actor : c.list) t.game.actors.addLast(actor);
    // A won case sets the clock to 12, so each case needs it put back; topLines(245) depends on
    // 100.
    t.game.daytime.dayClock = 100;
    t.canvas.reset();
    if (c.won) {
      // Queued only for a win; without a banner nobody would take the values and the next case
      // would find them.
      pushColour({200, 100, 50});
      drawHud(t.game);
      expectCalls(t.canvas.calls, joined(topLines(245), winBanner({200, 100, 50})));
      EXPECT_EQ(t.game.daytime.dayClock, 12.0f) << "the win holds the sun at early morning";
    } else {
      drawHud(t.game);
      expectCalls(t.canvas.calls, topLines(245));
      EXPECT_EQ(t.game.daytime.dayClock, 100.0f);
    }
  }
}

TEST_F(HudTest, BothBannersLossFirstThenWinInASecondColour) {
  t.game.actors.removeFirst();                    // the Zwackel was destroyed ...
  t.game.focusActor = t.add<Quoppler>(804, 804);  // ... and then the Player was infected
  t.game.focusActor->diamonds = 3;
  // The loss banner draws its colour first, so this one is its own and the next belongs to the
  // win.
  pushColour({1, 2, 3});
  pushColour({4, 5, 6});
  drawHud(t.game);
  std::vector<Expected> expected =
      joined(joined(topLines(245), lossBanner({1, 2, 3})), winBanner({4, 5, 6}));
  expected[2].text = ":3";
  expectCalls(t.canvas.calls, expected);
  EXPECT_EQ(t.game.daytime.dayClock, 12.0f);
}

// Reduced flashing: both banners in the steady colour, and the generator asked exactly as
// without it, so every later draw and the rules stay the same.
TEST_F(HudTest, WithReducedFlashingTheBannersKeepOneColourAndTheDrawsStay) {
  t.game.actors.removeFirst();
  t.game.focusActor = t.add<Quoppler>(804, 804);
  t.game.focusActor->diamonds = 3;
  t.game.steadyColours = true;
  std::vector<RandomDraw> draws;
  t.random.recordInto(&draws);
  // These colours are drawn but must not be seen: both banners are expected in kSteadyColour.
  pushColour({1, 2, 3});
  pushColour({4, 5, 6});
  drawHud(t.game);
  t.random.recordInto(nullptr);
  std::vector<Expected> expected =
      joined(joined(topLines(245), lossBanner(test::colourOf(kSteadyColour))),
             winBanner(test::colourOf(kSteadyColour)));
  expected[2].text = ":3";
  expectCalls(t.canvas.calls, expected);
  EXPECT_EQ(draws.size(), 6u);
  EXPECT_EQ(t.random.pendingInts(), 0u) << "all six colour draws were taken";
}

// The font has no glyph for the "ö": it is not drawn and the letters after it close up.
TEST(HudPixelTest, WinMessageDrawsWithoutTheUmlautAndWithoutAGap) {
  test::PixelGame hud;
  // Needed as the focus only; makeActor does not add it to the list, which therefore stays empty.
  auto player = makeActor<Player>(hud.game);
  hud.game.focusActor = player;
  for (int c : {200, 100, 50}) hud.random.pushInt(c);  // banner colour; the list is empty: won
  drawHud(hud.game);

  // The reference picture: the same message typed without the "ö", in the same colour and place.
  // Equal pixels prove that the letter leaves neither a mark nor a gap.
  OffscreenTarget plain(600, 600);
  plain.canvas().cls();
  plain.canvas().setColor(200, 100, 50);
  plain.canvas().drawText("Du hast die Zwackel ausgelscht!", 50, 380);

  int lit = 0;
  // These 16 rows hold the message alone; the line about ESC starts at 400.
  for (int y = 380; y < 396; ++y) {
    for (int x = 0; x < 600; ++x) {
      const Colour shown = hud.at(x, y);
      ASSERT_EQ(shown, test::colourOfPixel(plain.pixel(x, y))) << x << ", " << y;
      // Two blank pictures would match as well, so the lit pixels are counted to rule that out.
      lit += shown != Colour{};
    }
  }
  EXPECT_GT(lit, 100) << "the message was drawn at all";
}

}  // namespace
}  // namespace zw
