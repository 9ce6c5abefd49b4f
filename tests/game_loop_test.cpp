// The game loop: the single-precision day clock, daylight and tint, the growth window, the tick
// spacing (across the wrap of the millisecond clock too), Escape, and the drawing order of a tick.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/maths.h"
#include "rules/tick.h"
#include "support/app_passes.h"
#include "support/colour.h"
#include "support/watched_game.h"
#include "support/zwackel_in_front.h"

namespace zw {
namespace {

using test::Colour;
using test::DrawCall;

// The clock value from which one tick (+0.2 in single precision) lands exactly on `target`.
float clockBefore(float target) {
  float clock = target - 0.2f;
  for (int step = 0; step < 64 && clock + 0.2f != target; ++step) {
    clock = std::nextafter(clock, clock + 0.2f < target ? 1000.0f : -1000.0f);
  }
  return clock;
}

// A world to tick: the view on the middle of an open map, a Zwackel at the front of the list
// (so no win banner holds the clock) too far away to be drawn or to lure anyone.
class GameLoopTest : public ::testing::Test {
 protected:
  GameLoopTest() {
    focus = makeActor<Person>(g.game);
    focus->x = focus->y = 804;
    g.game.focusActor = focus;
    g.game.difficulty.lure = 0;
    test::addZwackel(g.game, 1500, 1500);
    g.giveUpAfterClockReads(100000);
  }

  // Runs one tick that ends on the clock value `after`.
  void tickOnto(float after) {
    g.game.daytime.dayClock = clockBefore(after);
    ASSERT_EQ(g.game.daytime.dayClock + 0.2f, after);
    runTick(g.game);
  }

  // The tint the ground of the last tick was drawn with, as the drawing layer applies it.
  Colour groundTint() const {
    for (const DrawCall& call : g.canvas.calls) {
      if (call.op == DrawCall::Op::Image && call.image == g.game.tileSheet && call.cell == 0) {
        return test::clamped(call.color);
      }
    }
    ADD_FAILURE() << "no ground drawn";
    return {};
  }

  // lastTickTime at each of the next four frames, after which the user leaves the loop.
  std::vector<std::int32_t> tickTimesOfLoop() {
    std::vector<std::int32_t> times;
    const int before = g.canvas.frames;
    for (int frame = 1; frame <= 4; ++frame) {
      g.afterFrame(before + frame, [&] { times.push_back(g.game.lastTickTime); });
    }
    g.tapAfterFrame(before + 4, Key::Escape);
    test::gameStretch(app);
    return times;
  }

  test::WatchedGame g;
  App app{g.game};
  std::shared_ptr<Person> focus;
};

// --- Day clock, daylight, tint, growth window ---

TEST_F(GameLoopTest, DayClockAccumulatesInSinglePrecision) {
  struct Case {
    int ticks;
    float clock;
    int dayCount;
  };
  const Case cases[] = {
      {1, 0.2f, 0},         {75, 14.99999f, 0}, {76, 15.19999f, 0},
      {1200, 239.9975f, 0}, {1201, 0.0f, 1},    {1202, 0.2f, 1},
  };
  int ticked = 0;
  for (const Case& c : cases) {
    while (ticked < c.ticks) {
      advanceDayClock(g.game);
      ++ticked;
    }
    EXPECT_FLOAT_EQ(g.game.daytime.dayClock, c.clock) << "tick " << c.ticks;
    EXPECT_EQ(g.game.daytime.dayCount, c.dayCount) << "tick " << c.ticks;
    if (c.ticks == 75) {
      EXPECT_LT(g.game.daytime.dayClock, 15.0f) << "15 would be double precision";
    }
  }
}

TEST_F(GameLoopTest, ClockOfExactly240DoesNotWrapButTheNextTickDoes) {
  g.game.daytime.dayClock = clockBefore(240.0f);
  advanceDayClock(g.game);
  EXPECT_EQ(g.game.daytime.dayClock, 240.0f);
  EXPECT_EQ(g.game.daytime.dayCount, 0);
  advanceDayClock(g.game);
  EXPECT_EQ(g.game.daytime.dayClock, 0.0f);  // back to 0, not to 0.2
  EXPECT_EQ(g.game.daytime.daylight, 0.0f);
  EXPECT_EQ(g.game.daytime.dayCount, 1);
}

TEST_F(GameLoopTest, DaylightIsTheSineOfTheClockInDegrees) {
  const struct {
    float clock;
    float daylight;
  } cases[] = {{0.2f, 0.0034907f}, {30, 0.5f},   {90, 1.0f},
               {180, 0.0f},        {210, -0.5f}, {240, -0.8660254f}};
  for (const auto& c : cases) {
    g.game.daytime.dayClock = clockBefore(c.clock);
    advanceDayClock(g.game);
    EXPECT_NEAR(g.game.daytime.daylight, c.daylight, 1e-6) << "clock " << c.clock;
  }
}

TEST_F(GameLoopTest, TintFollowsTheDaylightAndIsClampedWhenDrawing) {
  const struct {
    float clock;
    Colour tint;
  } cases[] = {
      {180, {0, 0, 128}},     {10, {69, 44, 150}},   {30, {199, 128, 192}},
      {150, {199, 128, 192}}, {60, {255, 221, 238}}, {120, {255, 221, 238}},
      {90, {255, 255, 255}},  {210, {0, 0, 192}},    {240, {0, 0, 238}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "clock " << c.clock);
    g.canvas.reset();
    tickOnto(c.clock);
    EXPECT_EQ(groundTint(), c.tint);
  }
}

TEST_F(GameLoopTest, TintOfTheWrapTickAndOfTheFirstTick) {
  g.game.daytime.dayClock = 239.9975f;  // the clock after 1200 ticks
  runTick(g.game);
  EXPECT_EQ(g.game.daytime.dayClock, 0.0f);
  EXPECT_EQ(groundTint(), (Colour{0, 0, 128}));

  g.canvas.reset();
  g.game.daytime.dayClock = 0.0f;  // as a world reset leaves it
  runTick(g.game);
  EXPECT_EQ(groundTint(), (Colour{1, 0, 128}));
}

TEST_F(GameLoopTest, DiamondsGrowOnlyStrictlyBetweenClock10And150) {
  // One diamond in reach of the growth scan; each growth call makes a Rand(0, 600) draw for it.
  g.game.tiles.set(50, 50, Diamond);
  g.game.growthThreshold = 600;  // never actually multiply
  std::vector<RandomDraw> draws;
  g.random.recordInto(&draws);
  const struct {
    float clock;
    bool grows;
  } cases[] = {{0.2f, false},  {10, false},  {10.2f, true},   {90, true},
               {149.8f, true}, {150, false}, {150.2f, false}, {230, false}};
  for (const auto& c : cases) {
    draws.clear();
    tickOnto(c.clock);
    bool grew = false;
    for (const RandomDraw& d : draws) grew |= d.kind == RandomDraw::Kind::Rand && d.hi == 600;
    EXPECT_EQ(grew, c.grows) << "clock " << c.clock;
  }
  g.random.recordInto(nullptr);
}

// --- The loop ---

TEST_F(GameLoopTest, TicksNeedMoreThan30MillisecondsAlsoAcrossTheClockWrap) {
  const std::int32_t kTop = INT32_MAX, kBottom = INT32_MIN;
  const struct {
    const char* what;
    std::int32_t lastTick, clock;
    std::vector<std::int32_t> ticks;
  } cases[] = {
      {"first tick of a run", 0, 5000, {5000, 5031, 5062, 5093}},
      {"30 ms are not enough", 1000, 1030, {1031, 1062, 1093, 1124}},
      {"clock wraps between two ticks",
       kTop - 20,
       kTop - 20,
       {kBottom + 10, kBottom + 41, kBottom + 72, kBottom + 103}},
      {"clock wraps while the loop waits",
       kTop - 10,
       kTop,
       {kBottom + 20, kBottom + 51, kBottom + 82, kBottom + 113}},
      {"game paused across the wrap",
       kTop - 5,
       kBottom + 1000,
       {kBottom + 1000, kBottom + 1031, kBottom + 1062, kBottom + 1093}},
      {"game started after the clock turned negative",
       0,
       kBottom + 7,
       {kBottom + 7, kBottom + 38, kBottom + 69, kBottom + 100}},
  };
  for (const auto& c : cases) {
    g.game.lastTickTime = c.lastTick;
    g.clock.now = c.clock;
    g.clock.step = 0;  // time moves only while the loop waits
    EXPECT_EQ(tickTimesOfLoop(), c.ticks) << c.what;
  }
}

TEST_F(GameLoopTest, EscapeBeforeTheFirstPassLeavesAtOnce) {
  g.keyboard.tap(Key::Escape);
  test::gameStretch(app);
  EXPECT_TRUE(g.canvas.calls.empty());
  EXPECT_EQ(g.game.daytime.dayClock, 0.0f);
}

TEST_F(GameLoopTest, EscapeAfterTheClearLeavesWithoutPresentingIt) {
  g.clock.now = 5000;
  g.clock.step = 31;  // every pass finds a tick due
  int reads = 0;
  g.clock.onRead = [&] {
    if (++reads == 2) g.keyboard.tap(Key::Escape);  // while the second pass reads the clock
  };
  test::gameStretch(app);
  EXPECT_EQ(g.canvas.frames, 1);
  ASSERT_FALSE(g.canvas.calls.empty());
  EXPECT_EQ(g.canvas.calls.back().op, DrawCall::Op::Cls);
  EXPECT_FLOAT_EQ(g.game.daytime.dayClock, 0.2f);
  EXPECT_EQ(g.game.lastTickTime, 5000);
}

TEST_F(GameLoopTest, LeavingKeepsTheWorldAndResumingContinuesTheSameDay) {
  g.game.tiles.set(101, 100, Diamond);
  g.game.daytime.dayCount = 3;
  g.clock.now = 5000;
  g.tapAfterFrame(3, Key::Escape);
  float clockAtEscape = 0;
  g.afterFrame(3, [&] { clockAtEscape = g.game.daytime.dayClock; });
  test::gameStretch(app);

  EXPECT_FLOAT_EQ(g.game.daytime.dayClock, 0.6f);
  EXPECT_EQ(g.game.daytime.dayClock, clockAtEscape);
  EXPECT_EQ(g.game.daytime.dayCount, 3);
  EXPECT_EQ(g.game.lastTickTime, 5062);
  EXPECT_EQ(g.game.tiles.at(101, 100), Diamond);
  EXPECT_EQ(g.game.focusActor, focus);
  EXPECT_EQ(g.game.actors.count(), 1u);

  // Ten seconds on the title screen do not count: the resumed game ticks at once, one step on.
  g.clock.now += 10000;
  g.tapAfterFrame(4, Key::Escape);
  test::gameStretch(app);
  EXPECT_EQ(g.canvas.frames, 4);
  EXPECT_EQ(g.game.daytime.dayClock, clockAtEscape + 0.2f);
  EXPECT_EQ(g.game.daytime.dayCount, 3);
}

TEST_F(GameLoopTest, LosingTheFocusLeavesTheLoopAsEscapeWould) {
  g.clock.now = 5000;
  g.afterFrame(2, [this] { g.keyboard.state.focusLost(); });
  test::gameStretch(app);
  EXPECT_EQ(g.canvas.frames, 2);
  EXPECT_FLOAT_EQ(g.game.daytime.dayClock, 0.4f);
  EXPECT_EQ(g.keyboard.pendingHits(Key::Escape), 0) << "the loop took the press";
  // Outside the loop a loss of focus presses nothing: on the title screen Escape would quit.
  g.keyboard.state.focusLost();
  EXPECT_EQ(g.keyboard.pendingHits(Key::Escape), 0);
}

TEST_F(GameLoopTest, FramesAreNeverHeldBackForTheDisplay) {
  g.clock.now = 5000;
  g.tapAfterFrame(3, Key::Escape);
  test::gameStretch(app);
  EXPECT_EQ(g.canvas.frames, 3);
  EXPECT_EQ(g.canvas.flipsAtRefresh, 0) << "ticks keep their own pacing";
}

// Names the part of a tick each drawing call belongs to; everything from the time bar on is the
// HUD's.
std::vector<std::string> phasesOf(const std::vector<DrawCall>& calls, const Game& game) {
  std::vector<std::string> phases;
  bool inHud = false;
  for (const DrawCall& call : calls) {
    std::string phase;
    switch (call.op) {
      case DrawCall::Op::Cls:
        phase = "clear";
        break;
      case DrawCall::Op::Flip:
        phase = "present";
        break;
      case DrawCall::Op::Rect:
      case DrawCall::Op::ImageRect:
      case DrawCall::Op::Text:
        inHud = true;
        phase = "hud";
        break;
      case DrawCall::Op::Image:
        phase = inHud                            ? "hud"
                : call.image == game.spriteSheet ? "actors"
                : call.cell == 0                 ? "ground"
                                                 : "walls and diamonds";
        break;
    }
    if (phases.empty() || phases.back() != phase) phases.push_back(phase);
  }
  return phases;
}

TEST_F(GameLoopTest, TickDrawsGroundActorsWallsAndDiamondsHudThenPresents) {
  g.game.tiles.set(100, 100, Wall);
  g.game.tiles.set(101, 100, Diamond);
  auto villager = makeActor<Actor>(g.game);
  villager->x = villager->y = 812;
  g.game.actors.addLast(villager);
  g.game.lastTickTime = 1000;
  g.clock.now = 1000;  // a few passes wait for the tick first
  g.tapAfterFrame(1, Key::Escape);
  test::gameStretch(app);

  EXPECT_EQ(phasesOf(g.canvas.calls, g.game),
            (std::vector<std::string>{"clear", "ground", "actors", "walls and diamonds", "hud",
                                      "present"}));
  // The world is drawn in the tint of the tick (dawn), the HUD in white.
  const Rgb tint = worldTint(sinDeg(0.2f));
  for (const DrawCall& call : g.canvas.calls) {
    if (call.op == DrawCall::Op::Image && call.y > 40) {
      EXPECT_EQ(test::colourOf(call.color), test::colourOf(tint));
    }
    if (call.op == DrawCall::Op::ImageRect) {
      EXPECT_EQ(test::colourOf(call.color), (Colour{255, 255, 255}));
    }
  }
}

}  // namespace
}  // namespace zw
