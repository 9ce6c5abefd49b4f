// The Zwackel: luring villagers that have just finished a leg, infecting whatever healthy villager
// or weak Player touches it, and falling to a Player carrying 100 diamonds.
#include "rules/zwackel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "rules/interaction.h"
#include "rules/player.h"
#include "rules/quoppler.h"
#include "rules/sparkle.h"
#include "support/test_game.h"
#include "support/zwackel_in_front.h"

namespace zw {
namespace {

using test::centre;
using test::TestGame;

// Runs the Zwackel's update, whole passes of interactActors and destroyZwackel on a small scripted
// game, then checks the actor list, the headings and the tiles they leave behind. The Zwackel
// enters the list first and so has index 0; the first actor a test adds afterwards has index 1,
// which is why so many tests queue a 1 as the next random pick. Tests that call update directly
// must link the contacts on both sides by hand, while those using interactActors let the pass find
// them. The lure starts switched off, so contact and animation tests need no queued numbers.
class ZwackelTest : public testing::Test {
 protected:
  ZwackelTest() {
    zwackel = test::addZwackel(game, 804, 804);
    // The view follows a Player kept out of the list unless a test puts it there.
    viewer = makeActor<Player>(game);
    // 804 is 8 * 100 + 4, inside tile 100 on both axes. The focus tile matters because
    // destroyZwackel places its diamonds around the focus actor, not around the Zwackel.
    viewer->x = 804;
    viewer->y = 804;
    game.focusActor = viewer;
    game.difficulty.lure = 0;
  }

  // The default of 0 steps makes the villager eligible for a lure, and the fixed North heading is
  // a known start value that shows whether something changed it. Pass a nonzero count to keep it
  // out of the lure.
  std::shared_ptr<Person> villager(int x, int y, int stepsLeft = 0) {
    auto p = t.add<Person>(x, y);
    p->stepsLeft = stepsLeft;
    p->heading = Heading::North;
    return p;
  }

  // Returns just the Rand draws made while run executes, dropping other kinds of draw, so a test
  // can count lure attempts and check their bounds.
  std::vector<RandomDraw> randsDrawn(const std::function<void()>& run) {
    std::vector<RandomDraw> log;
    game.random.recordInto(&log);
    run();
    // The recorder holds a pointer to the local log, so it must be detached before this function
    // returns.
    game.random.recordInto(nullptr);
    std::vector<RandomDraw> rands;
    for (const auto& d : log) {
      if (d.kind == RandomDraw::Kind::Rand) rands.push_back(d);
    }
    return rands;
  }

  TestGame t;
  // A reference into t, so t has to stay declared above it: members are initialised in declaration
  // order.
  Game& game = t.game;
  std::shared_ptr<Zwackel> zwackel;
  std::shared_ptr<Player> viewer;
};

// --- The lure -----------------------------------------------------------------------------------

TEST_F(ZwackelTest, EachAttemptPicksAnIndexOverTheWholeList) {
  // With the Zwackel this makes four entries, so the highest index is 3. Ineligible actors count
  // too: the draw covers the whole list and eligibility is checked after the pick.
  villager(400, 1200);
  t.add<Quoppler>(10, 10);
  t.add<Sparkle>(20, 20)->kind = ActorKind::Sparkle;
  game.difficulty.lure = 3;
  auto rands = randsDrawn([&] { zwackel->update(game); });
  ASSERT_EQ(rands.size(), 3u);
  for (const auto& d : rands) {
    EXPECT_EQ(d.lo, 0);
    EXPECT_EQ(d.hi, 3) << "Count - 1";
  }
}

TEST_F(ZwackelTest, NoLureNoAttempt) {
  // The negative value shows that a lure below zero means no attempts, just like zero. The
  // villager stands at 0 steps and could be lured, so its unchanged state comes from the missing
  // attempt.
  for (int lure : {0, -5}) {
    game.difficulty.lure = lure;
    auto p = villager(400, 1200);
    auto rands = randsDrawn([&] { zwackel->update(game); });
    EXPECT_TRUE(rands.empty()) << lure;
    EXPECT_EQ(p->heading, Heading::North);
    EXPECT_EQ(p->stepsLeft, 0);
  }
}

// The step test is for exactly 0, so -1 fails as well as 1. The 11264 row is the count an earlier
// lure from this very spot leaves behind, which protects a lured villager from being picked again.
TEST_F(ZwackelTest, OnlyAHealthyVillagerAtTheEndOfItsLegIsLured) {
  const struct {
    std::string name;
    int stepsLeft;
    ActorKind kind;  // the class is chosen by kind: Person, Player, Quoppler, Sparkle
    bool lured;
  } cases[] = {
      {"VillagerAtZero", 0, ActorKind::Person, true},
      {"VillagerAtOne", 1, ActorKind::Person, false},
      {"VillagerBelowZero", -1, ActorKind::Person, false},
      {"VillagerLuredBefore", 11264, ActorKind::Person, false},
      {"Quoppler", 0, ActorKind::Quoppler, false},
      {"Player", 0, ActorKind::Player, false},
      {"Sparkle", 0, ActorKind::Sparkle, false},
  };
  for (const auto& c : cases) {
    // Rebuilding the list for each case keeps the newcomer at index 1, the value queued below.
    game.actors.clear();
    game.actors.addFirst(zwackel);
    std::shared_ptr<Actor> picked;
    std::shared_ptr<Person> person;
    if (c.kind == ActorKind::Sparkle) {
      picked = t.add<Sparkle>(400, 1200);
      picked->kind = ActorKind::Sparkle;
    } else {
      person = c.kind == ActorKind::Person   ? t.add<Person>(400, 1200)
               : c.kind == ActorKind::Player ? std::shared_ptr<Person>(t.add<Player>(400, 1200))
                                             : std::shared_ptr<Person>(t.add<Quoppler>(400, 1200));
      person->stepsLeft = c.stepsLeft;
      person->heading = Heading::South;
      picked = person;
    }
    game.difficulty.lure = 1;
    t.random.pushInt(1);
    zwackel->update(game);
    // person stays null for the Sparkle, which leaves its position as the one thing to check.
    if (person) {
      EXPECT_EQ(person->heading, c.lured ? Heading::NorthEast : Heading::South) << c.name;
      EXPECT_EQ(person->stepsLeft, c.lured ? 11264 : c.stepsLeft) << c.name;
    }
    EXPECT_EQ(picked->x, 400) << c.name << ": luring moves nobody";
  }
}

TEST_F(ZwackelTest, APickOfTheZwackelItselfDoesNothing) {
  game.difficulty.lure = 1;
  // Index 0 is the Zwackel. Its own step count is 0, so the step test alone would not rule it out.
  t.random.pushInt(0);
  zwackel->update(game);
  EXPECT_EQ(zwackel->stepsLeft, 0);
  EXPECT_EQ(zwackel->heading, Heading::None);
}

struct LureCase {
  std::string name;
  int px, py;
  Heading heading;  // after the lure; Heading::North means unchanged
  int stepsLeft;    // |p.x - 8 zx + p.y - 8 zy| with the Zwackel at (804, 804)
};

class Lure : public ZwackelTest, public testing::WithParamInterface<LureCase> {};

// The heading compares plain pixel positions, axis by axis, and an axis with equal coordinates
// adds no direction. The step count instead multiplies the Zwackel's coordinates by 8, so it is
// not the distance: even a villager one pixel away is committed to 11258 steps.
TEST_P(Lure, HeadsTheVillagerTowardsTheZwackelAndCommitsIt) {
  const LureCase& c = GetParam();
  auto p = villager(c.px, c.py);
  game.difficulty.lure = 1;
  t.random.pushInt(1);
  zwackel->update(game);
  EXPECT_EQ(p->heading, c.heading);
  EXPECT_EQ(p->stepsLeft, c.stepsLeft);
}

// Both scaled coordinates are 8 * 804 = 6432, together 12864, so each count is 12864 minus px +
// py. For 400, 400 that is 12864 - 800 = 12064. On the spot there is no direction to take, so the
// heading stays, yet the steps are still set to 12864 - 1608 = 11256.
INSTANTIATE_TEST_SUITE_P(
    ZwackelTest, Lure,
    testing::Values(LureCase{"NorthWestOfIt", 400, 400, Heading::SouthEast, 12064},
                    LureCase{"NorthEastOfIt", 1200, 400, Heading::SouthWest, 11264},
                    LureCase{"SouthEastOfIt", 1200, 1200, Heading::NorthWest, 10464},
                    LureCase{"SouthWestOfIt", 400, 1200, Heading::NorthEast, 11264},
                    LureCase{"WestOfIt", 400, 804, Heading::East, 11660},
                    LureCase{"EastOfIt", 1200, 804, Heading::West, 10860},
                    LureCase{"NorthOfIt", 804, 400, Heading::South, 11660},
                    LureCase{"SouthOfIt", 804, 1200, Heading::North, 10860},
                    LureCase{"OneStepNorthWest", 803, 803, Heading::SouthEast, 11258},
                    LureCase{"OnTheSpot", 804, 804, Heading::North, 7 * (804 + 804)}),
    [](const testing::TestParamInfo<LureCase>& info) { return info.param.name; });

TEST_F(ZwackelTest, TheStepsAreTheAbsoluteValueOfTheSignedSum) {
  // Near the top-left corner the two terms have opposite signs and partly cancel.
  zwackel->x = 20;
  zwackel->y = 20;
  // The terms are 300 - 160 = 140 and 12 - 160 = -148, which sum to -8. Taking the absolute value
  // of each term first would give 288 instead.
  auto p = villager(300, 12);
  game.difficulty.lure = 1;
  t.random.pushInt(1);
  zwackel->update(game);
  EXPECT_EQ(p->heading, Heading::SouthWest);
  EXPECT_EQ(p->stepsLeft, 8) << "|300 - 160 + 12 - 160|";
}

TEST_F(ZwackelTest, APickThatComesUpTwiceLuresOnce) {
  auto p = villager(400, 1200);
  game.difficulty.lure = 2;
  t.random.pushInt(1);
  t.random.pushInt(1);
  zwackel->update(game);
  EXPECT_EQ(p->stepsLeft, 11264);
  // Both queued picks were consumed, so the second attempt did take place. It found 11264 steps
  // instead of 0 and left the villager alone.
  EXPECT_EQ(t.random.pendingInts(), 0u);
}

// The order within a pass matters here: the Zwackel is first in the list and updates before the
// villager. In the second pass it sees 0, sets 11264, and the villager's own update then takes one
// step off in the same tick.
TEST_F(ZwackelTest, AVillagerOneStepFromItsReplanIsLuredInTheNextTick) {
  auto p = villager(400, 1200, 1);
  p->heading = Heading::None;
  game.difficulty.lure = 1;
  // This pick is used up by the failed attempt of the first pass, so the second pass needs its
  // own.
  t.random.pushInt(1);
  interactActors(game);
  EXPECT_EQ(p->stepsLeft, 0) << "seen at 1 by the Zwackel, then counted down by its own update";
  EXPECT_EQ(p->heading, Heading::None);
  t.random.pushInt(1);
  interactActors(game);
  EXPECT_EQ(p->heading, Heading::NorthEast);
  EXPECT_EQ(p->stepsLeft, 11264 - 1);
}

// --- Contact ------------------------------------------------------------------------------------

TEST_F(ZwackelTest, TouchingItInfectsAHealthyVillager) {
  game.difficulty.quopplerSpeed = 2;
  auto before = villager(100, 100, 5);
  auto p = villager(810, 800, 5);
  p->heading = Heading::SouthWest;
  p->diamonds = 6;
  // update is called without the pass that detects touching, so both sides of the contact are set
  // here.
  zwackel->contact = p;
  p->contact = zwackel;

  zwackel->update(game);

  auto listed = t.listed();
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0], zwackel);
  EXPECT_EQ(listed[1], before);
  // This must stop the test on a mismatch, because the static cast below does not check the type.
  ASSERT_EQ(listed[2]->actorClass(), ActorClass::Quoppler);
  auto q = std::static_pointer_cast<Quoppler>(listed[2]);
  EXPECT_EQ(q->x, 810);
  EXPECT_EQ(q->y, 800);
  EXPECT_EQ(q->heading, Heading::SouthWest);
  EXPECT_EQ(q->speed, 2);
  EXPECT_EQ(q->diamonds, 0);
  EXPECT_EQ(p->diamonds, 6) << "the diamonds go with the villager";
  EXPECT_EQ(p->contact, nullptr);
  EXPECT_EQ(zwackel->contact, nullptr);
}

TEST_F(ZwackelTest, APlayerWithFewerThan100DiamondsIsInfected) {
  game.difficulty.quopplerSpeed = 1;
  auto player = t.add<Player>(810, 800);
  // Infecting the focus actor must also move the focus to the replacement, otherwise the view
  // would keep following an actor that has left the list.
  game.focusActor = player;
  // One below the limit: 99 still infects, while 100 destroys the Zwackel.
  player->diamonds = 99;
  player->heading = Heading::East;
  zwackel->contact = player;
  player->contact = zwackel;

  zwackel->update(game);

  auto listed = t.listed();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0], zwackel);
  EXPECT_EQ(listed[1], game.focusActor);
  ASSERT_EQ(game.focusActor->actorClass(), ActorClass::Quoppler);
  EXPECT_EQ(game.focusActor->x, 810);
  EXPECT_EQ(game.focusActor->y, 800);
  EXPECT_EQ(game.focusActor->heading, Heading::East) << "the Player's own heading";
  EXPECT_EQ(game.focusActor->speed, 1) << "quopplerSpeed, not the 2 of the Player's own turn";
  EXPECT_EQ(game.focusActor->diamonds, 0);
  EXPECT_EQ(player->diamonds, 99);
  EXPECT_EQ(player->contact, nullptr);
  EXPECT_EQ(zwackel->contact, nullptr);
  EXPECT_EQ(game.growthThreshold, 595);
}

TEST_F(ZwackelTest, APlayerWith100DiamondsDestroysIt) {
  auto player = t.add<Player>(centre(100), centre(100));
  game.focusActor = player;
  player->diamonds = 100;
  zwackel->contact = player;
  player->contact = zwackel;
  zwackel->animFrame = 2;

  zwackel->update(game);

  EXPECT_EQ(game.growthThreshold, 200);
  EXPECT_EQ(game.tickerText, "Zwackel vernichtet!");
  auto listed = t.listed();
  ASSERT_EQ(listed.size(), 1u);
  // The Zwackel is out of the list, but the fixture's pointer keeps it alive for the checks below.
  EXPECT_EQ(listed[0], player);
  EXPECT_EQ(game.focusActor, player);
  EXPECT_EQ(player->diamonds, 100);
  EXPECT_EQ(zwackel->contact, player) << "neither contact is cleared";
  EXPECT_EQ(player->contact, zwackel);
  EXPECT_EQ(zwackel->animFrame, 3) << "the update goes on with its animation";
  // Three tiles from the Player's tile 100, 100 in each of the four straight directions.
  const std::pair<int, int> around[] = {{97, 100}, {103, 100}, {100, 97}, {100, 103}};
  for (auto [c, r] : around) {
    EXPECT_EQ(game.tiles.at(c, r), Diamond) << c << "," << r;
  }
  // The two actors hold each other through their contacts, so one link has to be cut for them to
  // be freed.
  player->contact = nullptr;  // in play the Player's own update, later in the pass, does this
}

// A Quoppler is already infected, so the Zwackel neither replaces it nor clears its own contact.
TEST_F(ZwackelTest, AQuopplerTouchingItChangesNothingOnItsSide) {
  auto q = t.add<Quoppler>(810, 800);
  zwackel->contact = q;
  q->contact = zwackel;
  zwackel->update(game);
  EXPECT_EQ(zwackel->contact, q);
  EXPECT_EQ(q->contact, zwackel);
  EXPECT_EQ(t.listed().size(), 2u);
  q->contact = nullptr;  // in play the Quoppler's own update, later in the pass, does this
}

TEST_F(ZwackelTest, OfTwoVillagersInReachOnlyItsContactIsInfected) {
  // Twelve pixels either side: both inside its reach of 16, 24 apart from each other.
  auto west = villager(792, 804, 5);
  auto east = villager(816, 804, 5);
  // The contact holds a single actor, so the later match overwrites the earlier one before the
  // Zwackel acts on it. The western villager is therefore spared in this pass.
  interactActors(game);
  // The later one in the Zwackel's loop is its contact.
  auto listed = t.listed();
  EXPECT_NE(std::find(listed.begin(), listed.end(), west), listed.end());
  EXPECT_EQ(std::find(listed.begin(), listed.end(), east), listed.end());
  EXPECT_EQ(std::count_if(listed.begin(), listed.end(),
                          [](const ActorPtr& a) { return a->kind == ActorKind::Quoppler; }),
            1);
}

TEST_F(ZwackelTest, AVillagerTwelvePixelsAwayTouchesItThroughItsReach) {
  auto p = villager(804, 816, 5);
  interactActors(game);
  // The villager was the last entry, so its replacement waits for the next pass.
  EXPECT_EQ(t.listed().back()->actorClass(), ActorClass::Quoppler);
  EXPECT_EQ(t.listed().size(), 2u);
  // Infection puts a new object in the list rather than changing the villager in place, so
  // pointers to the old one no longer refer to a listed actor.
  EXPECT_NE(t.listed().back(), p);
}

TEST_F(ZwackelTest, AnimatesEveryTick) {
  std::vector<int> frames;
  // Nine ticks cover the cycle of eight frames and the wrap from 7 back to 0.
  for (int tick = 0; tick < 9; ++tick) {
    zwackel->update(game);
    frames.push_back(zwackel->animFrame);
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 1}));
}

// --- destroyZwackel -----------------------------------------------------------------------------

TEST_F(ZwackelTest, DestroyTurnsFourTilesIntoDiamondsWallsIncluded) {
  t.setMap({"#"}, 53, 50);
  game.tiles.set(50, 47, 7);
  // 407 is the last pixel of column 50 and 400 the first pixel of row 50. Both must give tile 50,
  // so the division by 8 rounds down.
  viewer->x = 8 * 50 + 7;
  viewer->y = 8 * 50;
  destroyZwackel(game);
  EXPECT_EQ(game.tiles.at(47, 50), Diamond);
  EXPECT_EQ(game.tiles.at(53, 50), Diamond) << "the Wall three tiles east";
  EXPECT_EQ(game.tiles.at(50, 47), Diamond);
  EXPECT_EQ(game.tiles.at(50, 53), Diamond);
  int diamonds = 0;
  // Counting over the whole grid shows that no tile besides the four was turned.
  for (int code : game.tiles.cells()) diamonds += code == Diamond;
  EXPECT_EQ(diamonds, 4);
}

// destroyZwackel is given no actor and simply drops the front of the list, so the Zwackel has to
// stay first for the right entry to go.
TEST_F(ZwackelTest, DestroyRemovesTheFirstEntryWhateverItIs) {
  auto second = villager(10, 10);
  destroyZwackel(game);
  ASSERT_EQ(t.listed().size(), 1u);
  EXPECT_EQ(t.listed()[0], second);
  EXPECT_EQ(game.growthThreshold, 200);
  EXPECT_EQ(game.tickerText, "Zwackel vernichtet!");
}

// Valid indices run from 0 to 200. From 2, 199 the candidates are columns -1 and 5 and rows 196
// and 202, so two remain.
TEST_F(ZwackelTest, DestroySkipsTilesOutsideTheGrid) {
  const struct {
    int column, row;                                 // the focus tile
    std::vector<std::pair<int, int>> becomeDiamond;  // the tiles inside the grid
  } cases[] = {
      {1, 1, {{4, 1}, {1, 4}}},
      {2, 199, {{5, 199}, {2, 196}}},
      {200, 200, {{197, 200}, {200, 197}}},
      {199, 0, {{196, 0}, {199, 3}}},
      {0, 100, {{3, 100}, {0, 97}, {0, 103}}},
  };
  for (const auto& c : cases) {
    // Clears the diamonds of the previous case, which would otherwise be counted again.
    t.fillGrid(Floor);
    viewer->x = centre(c.column);
    viewer->y = centre(c.row);
    // The first case removes the Zwackel, so the later ones call this with an empty list and must
    // still get their diamonds.
    destroyZwackel(game);
    int diamonds = 0;
    for (int code : game.tiles.cells()) diamonds += code == Diamond;
    // The total also catches a tile outside the grid that wrapped round to a cell elsewhere.
    EXPECT_EQ(diamonds, static_cast<int>(c.becomeDiamond.size())) << c.column << "," << c.row;
    for (auto [col, row] : c.becomeDiamond) {
      EXPECT_EQ(game.tiles.at(col, row), Diamond) << c.column << "," << c.row;
    }
  }
}

}  // namespace
}  // namespace zw
