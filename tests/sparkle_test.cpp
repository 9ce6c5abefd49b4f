// The Sparkle: spawned only left of, above or near the focus, it plays frames 1 to 7 in full
// white over eight updates and leaves the list, handing the world tint back to what follows.
#include "rules/sparkle.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/interaction.h"
#include "rules/player.h"
#include "support/test_game.h"

namespace zw {
namespace {

using test::DrawCall;
using test::TestGame;

class SparkleTest : public testing::Test {
 protected:
  SparkleTest() {
    focus = makeActor<Player>(game);
    focus->x = 500;
    focus->y = 500;
    game.focusActor = focus;
  }

  TestGame t;
  Game& game = t.game;
  std::shared_ptr<Player> focus;
};

TEST_F(SparkleTest, SpawnsUnlessThePointLies300OrMoreRightOfOrBelowTheFocus) {
  const struct {
    int dx, dy;
    bool spawned;
  } cases[] = {
      {0, 0, true},         {299, 0, true},      {300, 0, false},     {0, 299, true},
      {0, 300, false},      {299, 299, true},    {-1000, 0, true},    {0, -1000, true},
      {-5000, -5000, true}, {-5000, 300, false}, {301, -5000, false},
  };
  for (const auto& c : cases) {
    game.actors.clear();
    t.add<Person>(1, 1);
    Sparkle::spawnAt(game, 500 + c.dx, 500 + c.dy);
    auto listed = t.listed();
    ASSERT_EQ(listed.size(), c.spawned ? 2u : 1u) << c.dx << "," << c.dy;
    if (!c.spawned) continue;
    const Actor& s = *listed[1];
    EXPECT_EQ(s.actorClass(), ActorClass::Sparkle);
    EXPECT_EQ(s.kind, ActorKind::Sparkle);
    EXPECT_EQ(s.x, 500 + c.dx);
    EXPECT_EQ(s.y, 500 + c.dy);
    EXPECT_EQ(s.animFrame, 0);
    EXPECT_EQ(s.reach, 8);
    EXPECT_FALSE(s.isPerson());
  }
}

TEST_F(SparkleTest, LivesEightUpdatesAndIsDrawnSevenTimesInWhite) {
  // Night: a tint below zero, and a faded alpha, neither of which the sparkle may keep or leave.
  const Rgb night{-120, -80, 160};
  Sparkle::spawnAt(game, 480, 470);
  auto after = t.add<Actor>(490, 490);  // drawn after the sparkle in every pass
  std::vector<int> sparkleCells;
  for (int tick = 1; tick <= 9; ++tick) {
    t.canvas.reset();
    t.canvas.setColor(night.red, night.green, night.blue);
    t.canvas.setAlpha(0.5f);
    interactActors(game);
    for (const auto& call : t.canvas.of(DrawCall::Op::Image)) {
      if (call.cell >= 24) {
        sparkleCells.push_back(call.cell);
        EXPECT_EQ(call.color.red, 255);
        EXPECT_EQ(call.color.green, 255);
        EXPECT_EQ(call.color.blue, 255);
        EXPECT_FLOAT_EQ(call.alpha, 0.5f);
        EXPECT_FLOAT_EQ(call.x, 480 - 8 - 500 + 300);
        EXPECT_FLOAT_EQ(call.y, 470 - 8 - 500 + 300);
      } else {
        EXPECT_EQ(call.color.red, night.red) << "tick " << tick;
        EXPECT_EQ(call.color.green, night.green);
        EXPECT_EQ(call.color.blue, night.blue);
      }
    }
    EXPECT_EQ(t.canvas.getColor().red, night.red);
    EXPECT_EQ(t.canvas.getColor().blue, night.blue);
    EXPECT_FLOAT_EQ(t.canvas.alpha(), 0.5f);
    EXPECT_EQ(t.listed().size(), tick < 8 ? 2u : 1u) << "tick " << tick;
  }
  EXPECT_EQ(sparkleCells, (std::vector<int>{25, 26, 27, 28, 29, 30, 31}));
}

TEST_F(SparkleTest, TheLastUpdateRemovesItAndItDrawsNothing) {
  Sparkle::spawnAt(game, 500, 500);
  auto sparkle = t.listed()[0];
  sparkle->animFrame = 7;
  sparkle->update(game);
  EXPECT_EQ(sparkle->animFrame, 8);
  EXPECT_TRUE(t.listed().empty());
  sparkle->draw(game);
  EXPECT_TRUE(t.canvas.of(DrawCall::Op::Image).empty());
}

}  // namespace
}  // namespace zw
