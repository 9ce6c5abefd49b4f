// Daytime growth: the in-place scan, what a Diamond cell draws and where it multiplies, chains
// within one call, sparkles, and the greed that sends idle villagers towards a diamond.
#include "rules/growth.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "rules/player.h"
#include "rules/quoppler.h"
#include "rules/sparkle.h"
#include "rules/zwackel.h"
#include "support/scripted_game.h"
#include "support/test_game.h"
#include "tools/trace_format/trace_state.h"

namespace zw {
namespace {

using test::centre;
using test::TestGame;

using Cell = std::pair<int, int>;

// Drives daytimeGrowth with scripted draws: a test queues the values in the order the scan will
// ask for them, runs one call and compares the cells, the sparkles and the ranges drawn. An empty
// queue at the end shows that no expected draw was left out.
class Growth : public testing::Test {
 protected:
  Growth() {
    // Every grown cell lies left of and above this focus, so every sparkle is spawned.
    focus = makeActor<Player>(game);
    focus->x = 1607;
    focus->y = 1607;
    game.focusActor = focus;
    game.growthThreshold = 595;
    // Large enough that the budget of picks does not get in the way; the budget test sets its own.
    game.difficulty.greed = 100;
  }

  // The draws of one Diamond cell: the growth draw, the direction (only when it passes) and the
  // greed draw (0: no pick).
  void grows(int direction) {
    // 600 is the top of the range and passes any threshold up to 599. Direction 4 still uses all
    // three draws but grows nothing.
    t.random.pushInt(600);
    t.random.pushInt(direction);
    t.random.pushInt(0);
  }
  // A growth draw of 0 fails any threshold from 0 upwards, so no direction is asked for and two
  // values suffice. At a threshold of -1 even 0 passes and a third draw would follow.
  void staysPut() {
    t.random.pushInt(0);
    t.random.pushInt(0);
  }

  // Goes column by column and down the rows, so expected lists have to be sorted by column first:
  // {99, 100} before {100, 99}.
  std::vector<Cell> diamonds() const {
    std::vector<Cell> found;
    for (int c = 0; c < game.tiles.columns(); ++c) {
      for (int r = 0; r < game.tiles.rows(); ++r) {
        if (game.tiles.at(c, r) == Diamond) found.emplace_back(c, r);
      }
    }
    return found;
  }

  // Positions are in pixels and come in list order, which is the order of spawning.
  std::vector<Cell> sparkles() {
    std::vector<Cell> found;
    for (const auto& a : t.listed()) {
      if (a->actorClass() == ActorClass::Sparkle) found.emplace_back(a->x, a->y);
    }
    return found;
  }

  // The Rand ranges drawn during one call.
  std::vector<Cell> drawsOfOneCall() {
    std::vector<RandomDraw> log;
    game.random.recordInto(&log);
    daytimeGrowth(game);
    // Detaches the log before it goes out of scope, so the generator keeps no pointer to a dead
    // vector.
    game.random.recordInto(nullptr);
    std::vector<Cell> ranges;
    // Keeps only the bounds of each draw, not its value, so a test can tell which kinds of draws
    // were made and in what order.
    for (const auto& d : log) ranges.emplace_back(int(d.lo), int(d.hi));
    return ranges;
  }

  TestGame t;
  Game& game = t.game;
  // Not in the actor list, so it takes up no index when greed picks an actor.
  std::shared_ptr<Player> focus;
};

// Cell serves here as a pair of lowest and highest value, both of which can be drawn.
const Cell kGrowthDraw{0, 600}, kDirectionDraw{0, 4}, kGreedDraw{0, 10};

TEST_F(Growth, OnlyColumnsAndRows1To198AreScanned) {
  for (Cell cell :
       {Cell{0, 5}, Cell{199, 5}, Cell{200, 5}, Cell{5, 0}, Cell{5, 199}, Cell{5, 200}}) {
    game.tiles.set(cell.first, cell.second, Diamond);
  }
  // At -1 every growth draw passes, yet a cell that is scanned at all would already show by its
  // first draw. No draws at all means that the six cells are not visited.
  game.growthThreshold = -1;
  EXPECT_TRUE(drawsOfOneCall().empty());

  for (Cell cell : {Cell{1, 5}, Cell{198, 5}, Cell{5, 1}, Cell{5, 198}}) {
    game.tiles.set(cell.first, cell.second, Diamond);
  }
  // No draw can exceed 600, so the four cells ask for no direction and leave just two draws each;
  // the six outer diamonds are still there and add none.
  game.growthThreshold = 600;
  for (int cell = 0; cell < 4; ++cell) staysPut();
  EXPECT_EQ(drawsOfOneCall(),
            (std::vector<Cell>{kGrowthDraw, kGreedDraw, kGrowthDraw, kGreedDraw, kGrowthDraw,
                               kGreedDraw, kGrowthDraw, kGreedDraw}));
}

TEST_F(Growth, OnlyDiamondCellsDrawAndGreedDrawsAfterTheAttempt) {
  // Of the eight cells only the one marked * draws, so a single pair of values is enough for the
  // whole call.
  t.setMap({"#5*.", "..#9"}, 20, 20);
  staysPut();
  EXPECT_EQ(drawsOfOneCall(), (std::vector<Cell>{kGrowthDraw, kGreedDraw}));
  grows(4);
  EXPECT_EQ(drawsOfOneCall(), (std::vector<Cell>{kGrowthDraw, kDirectionDraw, kGreedDraw}));
}

// The comparison is strict: with 595 a draw of 595 fails and 596 passes. A threshold of 600
// therefore stops growth altogether, and -1 lets even a 0 through.
TEST_F(Growth, MultipliesOnlyWhenTheDrawExceedsTheThreshold) {
  const struct {
    int threshold, drawn;
    bool grows;
  } cases[] = {{595, 595, false}, {595, 596, true}, {600, 600, false}, {200, 200, false},
               {200, 201, true},  {-1, 0, true},    {0, 0, false}};
  for (const auto& c : cases) {
    t.fillGrid(Floor);
    game.tiles.set(100, 100, Diamond);
    game.growthThreshold = c.threshold;
    t.random.pushInt(c.drawn);
    if (c.grows) t.random.pushInt(0);  // west, into a cell the scan has passed
    t.random.pushInt(0);
    daytimeGrowth(game);
    EXPECT_EQ(game.tiles.at(99, 100), c.grows ? Diamond : Floor)
        << c.threshold << " vs " << c.drawn;
    EXPECT_EQ(t.random.pendingInts(), 0u);
  }
}

TEST_F(Growth, TheDirectionDrawPicksTheNeighbour) {
  // Directions 0 to 3 are west, east, south and north; 4 grows nothing. The sparkle appears at the
  // middle of the new cell: for [99, 100] that is 8 * 99 + 4 = 796 and 8 * 100 + 4 = 804.
  const struct {
    int direction;
    std::vector<Cell> after;
    std::vector<Cell> sparkles;
    bool rescanned;  // the new cell lies ahead of the scan
  } cases[] = {
      {0, {{99, 100}, {100, 100}}, {{796, 804}}, false},
      {1, {{100, 100}, {101, 100}}, {{812, 804}}, true},
      {2, {{100, 100}, {100, 101}}, {{804, 812}}, true},
      {3, {{100, 99}, {100, 100}}, {{804, 796}}, false},
      {4, {{100, 100}}, {}, false},
  };
  for (const auto& c : cases) {
    t.fillGrid(Floor);
    game.actors.clear();
    game.tiles.set(100, 100, Diamond);
    grows(c.direction);
    // A diamond grown east or south is reached later in the same call and takes its own growth and
    // greed draws.
    if (c.rescanned) staysPut();
    daytimeGrowth(game);
    EXPECT_EQ(diamonds(), c.after) << "direction " << c.direction;
    EXPECT_EQ(sparkles(), c.sparkles) << "direction " << c.direction;
    EXPECT_EQ(t.random.pendingInts(), 0u) << "direction " << c.direction;
  }
}

TEST_F(Growth, GrowsOnlyIntoFloor) {
  // North, into a cell the scan visits just before the growing one.
  for (int code : {int(Wall), int(Diamond), 3, 9}) {
    t.fillGrid(Floor);
    game.actors.clear();
    game.tiles.set(100, 99, code);
    game.tiles.set(100, 100, Diamond);
    // Row 99 is scanned before row 100, so the draws of a Diamond already lying there have to be
    // queued ahead of those of the growing cell.
    if (code == Diamond) staysPut();
    grows(3);
    daytimeGrowth(game);
    EXPECT_EQ(game.tiles.at(100, 99), code);
    EXPECT_TRUE(sparkles().empty()) << "code " << code;
    EXPECT_EQ(t.random.pendingInts(), 0u);
  }
}

TEST_F(Growth, ChainsRunSouthAndEastWithinOneCall) {
  game.growthThreshold = -1;
  game.tiles.set(50, 10, Diamond);
  // Each new cell lies one row further down the scan and grows in its turn: [50, 10] makes row 11,
  // that makes 12 and that 13. The 4 ends the chain, which at a threshold of -1 would otherwise go
  // on.
  grows(2);
  grows(2);
  grows(2);
  grows(4);
  daytimeGrowth(game);
  EXPECT_EQ(diamonds(), (std::vector<Cell>{{50, 10}, {50, 11}, {50, 12}, {50, 13}}));
  EXPECT_EQ(sparkles(), (std::vector<Cell>{{404, 92}, {404, 100}, {404, 108}}));
  EXPECT_EQ(t.random.pendingInts(), 0u);

  t.fillGrid(Floor);
  game.actors.clear();
  game.tiles.set(50, 10, Diamond);
  grows(1);
  grows(1);
  grows(4);
  daytimeGrowth(game);
  EXPECT_EQ(diamonds(), (std::vector<Cell>{{50, 10}, {51, 10}, {52, 10}}));
  EXPECT_EQ(t.random.pendingInts(), 0u);
}

// A chain south is met cell by cell, across the edges of the grid's 64-row words, up to the last
// row scanned; it stops at a diamond already there, which is met once, in its own turn.
TEST_F(Growth, AChainSouthIsMetCellByCellUpToTheLastRowScanned) {
  const struct {
    std::string name;
    std::vector<int> diamondRows;  // of column 50, before the call
    int south;                     // the diamonds met first each draw to grow south
    int stay;                      // and those met after them draw to stay
    std::vector<int> expectedRows;
  } cases[] = {
      {"AcrossAWordEdge", {62}, 3, 1, {62, 63, 64, 65}},
      {"IntoTheRowNeverScanned", {196}, 3, 0, {196, 197, 198, 199}},
      {"OntoADiamondAlreadyThere", {10, 12}, 2, 1, {10, 11, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    t.fillGrid(Floor);
    game.actors.clear();
    for (int row : c.diamondRows) game.tiles.set(50, row, Diamond);
    for (int n = 0; n < c.south; ++n) grows(2);
    for (int n = 0; n < c.stay; ++n) staysPut();
    daytimeGrowth(game);
    std::vector<int> rows;
    for (const auto& cell : diamonds()) rows.push_back(cell.second);
    EXPECT_EQ(rows, c.expectedRows);
    EXPECT_EQ(t.random.pendingInts(), 0u);
  }
}

TEST_F(Growth, ACellGrownNorthOrWestWaitsForTheNextCall) {
  game.growthThreshold = -1;
  game.tiles.set(50, 10, Diamond);
  grows(3);
  // Three draws belong to [50, 10] alone; the new cell in row 9 is already behind the scan.
  EXPECT_EQ(drawsOfOneCall().size(), 3u);
  EXPECT_EQ(game.tiles.at(50, 9), Diamond);
  // Row 9 now comes first, so this value sends [50, 9] west to [49, 9]; with the two sets swapped,
  // the 4 would go to it instead.
  grows(0);
  grows(4);  // [50, 10] once more
  daytimeGrowth(game);
  EXPECT_EQ(game.tiles.at(49, 9), Diamond) << "the new cell was scanned first this time";
  EXPECT_EQ(t.random.pendingInts(), 0u);
}

TEST_F(Growth, ItsSparkleObeysTheSpawnTest) {
  // Puts the new cell to the right of and below the focus, the opposite of the fixture's setup:
  // the diamond still grows, only its sparkle is left out.
  focus->x = 0;
  focus->y = 0;
  game.tiles.set(100, 100, Diamond);
  grows(0);
  daytimeGrowth(game);
  EXPECT_EQ(game.tiles.at(99, 100), Diamond);
  EXPECT_TRUE(sparkles().empty());
}

TEST_F(Growth, TheEdgeCellsGrowIntoColumnAndRowZeroAnd199) {
  game.tiles.set(1, 1, Diamond);
  game.tiles.set(198, 198, Diamond);
  // The scan's limits do not bind the target: a scanned cell may grow into a column or row that is
  // itself not scanned.
  grows(0);  // [1, 1] west into column 0
  grows(2);  // [198, 198] south into row 199, which is never scanned
  daytimeGrowth(game);
  EXPECT_EQ(diamonds(), (std::vector<Cell>{{0, 1}, {1, 1}, {198, 198}, {198, 199}}));
  EXPECT_EQ(t.random.pendingInts(), 0u);
}

// The game's generator draws for a scan in two ways: kept in a register while nothing records the
// draws, and through Random while something does. Both must leave the same world and the
// generator in the same state, whatever the threshold and the greed budget, in worlds where
// diamonds multiply in every direction and villagers are sent.
TEST(GrowthDraws, TheGeneratorInARegisterDrawsAsARecordedOneDoes) {
  using World = test::ScriptedGame<NullCanvas, ScriptedClock, GameRandom>;
  const struct {
    int threshold, greed;
  } cases[] = {{595, 100}, {200, 100}, {595, 0}, {-1, 5}, {600, 100}, {550, 1000}};
  for (const auto& c : cases) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << ", greed " << c.greed
                                      << ", world " << seed);
      World inRegister, recorded;
      for (World* w : {&inRegister, &recorded}) {
        std::mt19937 pick(seed);
        Game& game = w->game;
        for (int column = 0; column < game.tiles.columns(); ++column) {
          for (int row = 0; row < game.tiles.rows(); ++row) {
            const unsigned roll = pick() % 100;
            game.tiles.set(column, row, roll < 5 ? Wall : roll < 25 ? Diamond : Floor);
          }
        }
        auto focus = makeActor<Player>(game);
        focus->x = focus->y = 1607;  // every sparkle is spawned
        game.focusActor = focus;
        game.actors.addLast(focus);
        for (int n = 0; n < 60; ++n) {
          auto person = makeActor<Person>(game);
          person->x = int(pick() % 1600);
          person->y = int(pick() % 1600);
          person->stepsLeft = int(pick() % 2);  // half of them idle
          game.actors.addLast(person);
        }
        game.growthThreshold = c.threshold;
        game.difficulty.greed = c.greed;
        w->random.seed(seed);
      }
      std::vector<RandomDraw> draws;
      recorded.random.recordInto(&draws);
      for (int call = 0; call < 3; ++call) {
        daytimeGrowth(inRegister.game);
        daytimeGrowth(recorded.game);
        ASSERT_EQ(inRegister.game.tiles.cells(), recorded.game.tiles.cells()) << "call " << call;
        ASSERT_EQ(inRegister.random.state(), recorded.random.state()) << "call " << call;
        std::string inRegisterActors, recordedActors;
        sim::appendState(inRegisterActors, inRegister.game);
        sim::appendState(recordedActors, recorded.game);
        ASSERT_EQ(inRegisterActors, recordedActors) << "call " << call;
      }
      EXPECT_FALSE(draws.empty());
    }
  }
}

// --- Greed --------------------------------------------------------------------------------------

class Greed : public Growth {
 protected:
  // One Diamond cell at [100, 100] that does not multiply; its greed draw is `greedDraw`.
  void diamondWithGreed(int greedDraw, int column = 100) {
    // When called for two cells, call it in scan order, lower column first, and queue an index
    // right after the greed draw it belongs to.
    game.tiles.set(column, 100, Diamond);
    t.random.pushInt(0);
    t.random.pushInt(greedDraw);
  }
};

TEST_F(Greed, OnFivePicksAnActorByIndexOverTheWholeList) {
  t.add<Person>(10, 10);
  t.add<Quoppler>(20, 20);
  t.add<Person>(30, 30);
  diamondWithGreed(5);
  // With three actors the index runs from 0 to 2, and the Quoppler in the middle is counted like
  // the villagers.
  t.random.pushInt(2);
  EXPECT_EQ(drawsOfOneCall(), (std::vector<Cell>{kGrowthDraw, kGreedDraw, {0, 2}}));
}

// Only a 5 out of 0 to 10 leads to a pick; the neighbours 4 and 6 and both ends do not.
TEST_F(Greed, OtherDrawsPickNobody) {
  auto p = t.add<Person>(centre(90), centre(90));
  for (int drawn : {0, 4, 6, 10}) {
    t.fillGrid(Floor);
    diamondWithGreed(drawn);
    EXPECT_EQ(drawsOfOneCall().size(), 2u) << drawn;
    EXPECT_EQ(p->stepsLeft, 0);
  }
}

TEST_F(Greed, TheBudgetCountsEveryPickOfTheCall) {
  const struct {
    std::string name;
    int greed;
    bool firstPickQualifies;
    int picks;  // index draws made over two Diamond cells that both draw 5
  } cases[] = {
      {"NoBudget", 0, true, 0},
      {"OnePickOnly", 1, true, 1},
      {"AnUnqualifiedPickCountsToo", 1, false, 1},
      {"EnoughForBoth", 2, false, 2},
  };
  for (const auto& c : cases) {
    t.fillGrid(Floor);
    game.actors.clear();
    // The order of adding matters: the Quoppler gets index 0 and the villager 1, which the queued
    // indices below rely on.
    auto quoppler = t.add<Quoppler>(centre(10), centre(10));
    auto villager = t.add<Person>(centre(10), centre(10));
    game.difficulty.greed = c.greed;
    diamondWithGreed(5, 100);
    // Queued only if the budget allows the pick; otherwise the value would be left over or taken
    // by the next cell's growth draw.
    if (c.picks >= 1) t.random.pushInt(c.firstPickQualifies ? 1 : 0);
    diamondWithGreed(5, 101);
    if (c.picks >= 2) t.random.pushInt(1);
    auto draws = drawsOfOneCall();
    int pickDraws = 0;
    // No other draw has the range 0 to 1 here, so this counts exactly the index draws.
    for (const auto& d : draws) pickDraws += d == Cell{0, 1};
    EXPECT_EQ(pickDraws, c.picks) << c.name;
    EXPECT_EQ(t.random.pendingInts(), 0u) << c.name;
    // The first pick qualifies only in "OnePickOnly" and steers towards [100, 100].
    EXPECT_EQ(villager->stepsLeft != 0, c.picks >= 1 && (c.firstPickQualifies || c.picks == 2))
        << c.name;
  }
}

TEST_F(Greed, OnlyAHealthyVillagerAtTheEndOfItsLegIsSteered) {
  // Zero is the only step count that qualifies: 1 means still walking, and -1 is refused as well,
  // so a test for "not above zero" would be too wide.
  const struct {
    std::string name;
    ActorClass actorClass;
    int stepsLeft;
    bool steered;
  } cases[] = {
      {"VillagerAtZero", ActorClass::Person, 0, true},
      {"VillagerAtOne", ActorClass::Person, 1, false},
      {"VillagerBelowZero", ActorClass::Person, -1, false},
      {"Quoppler", ActorClass::Quoppler, 0, false},
      {"Player", ActorClass::Player, 0, false},
      {"Zwackel", ActorClass::Zwackel, 0, false},
  };
  for (const auto& c : cases) {
    t.fillGrid(Floor);
    game.actors.clear();
    std::shared_ptr<Person> p;
    switch (c.actorClass) {
      case ActorClass::Quoppler:
        p = t.add<Quoppler>(centre(90), centre(90));
        break;
      case ActorClass::Player:
        p = t.add<Player>(centre(90), centre(90));
        break;
      case ActorClass::Zwackel:
        p = t.add<Zwackel>(centre(90), centre(90));
        p->kind = ActorKind::Zwackel;
        break;
      default:
        p = t.add<Person>(centre(90), centre(90));
        break;
    }
    p->stepsLeft = c.stepsLeft;
    p->heading = Heading::North;
    diamondWithGreed(5);
    t.random.pushInt(0);
    daytimeGrowth(game);
    EXPECT_EQ(p->heading, c.steered ? Heading::SouthEast : Heading::North) << c.name;
    // At tile 90 both coordinates are 724, 76 short of 800: the sum is -152 and half of it,
    // without the sign, 76.
    EXPECT_EQ(p->stepsLeft, c.steered ? 76 : c.stepsLeft) << c.name;
  }
}

TEST_F(Greed, ASparklePickedDoesNothing) {
  auto sparkle = t.add<Sparkle>(centre(90), centre(90));
  sparkle->kind = ActorKind::Sparkle;
  diamondWithGreed(5);
  t.random.pushInt(0);
  daytimeGrowth(game);
  EXPECT_EQ(sparkle->x, centre(90));
  // The index draw is still made and used up, even though the picked actor cannot be steered.
  EXPECT_EQ(t.random.pendingInts(), 0u);
}

struct GreedCase {
  std::string name;
  int px, py;
  Heading heading;  // North means unchanged
  int stepsLeft;
};

// Adds the case table to the Greed helpers; each case runs as a test of its own with a fresh game.
class GreedHeading : public Greed, public testing::WithParamInterface<GreedCase> {};

// The diamond lies at [100, 100]; its top-left pixel is (800, 800).
TEST_P(GreedHeading, HeadsTowardsTheDiamondByTileAndWaitsHalfTheSignedSum) {
  const GreedCase& c = GetParam();
  auto p = t.add<Person>(c.px, c.py);
  p->heading = Heading::North;
  diamondWithGreed(5);
  t.random.pushInt(0);
  daytimeGrowth(game);
  EXPECT_EQ(p->heading, c.heading);
  // The steps are half the absolute value of (px - 800) + (py - 800), rounded down. At [103, 97]
  // that is 28 - 20 = 8, so 4 steps; for the right-hand edge of column 100 it is 7 - 20 = -13, so
  // 6. Offsets with opposite signs cancel, so the count is no true distance.
  EXPECT_EQ(p->stepsLeft, c.stepsLeft);
}

// The case names become part of the test names, so they have to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(
    Greed, GreedHeading,
    testing::Values(GreedCase{"NorthWestOfIt", centre(97), centre(97), Heading::SouthEast, 20},
                    GreedCase{"NorthEastOfIt", centre(103), centre(97), Heading::SouthWest, 4},
                    GreedCase{"SouthEastOfIt", centre(103), centre(103), Heading::NorthWest, 28},
                    GreedCase{"SouthWestOfIt", centre(97), centre(103), Heading::NorthEast, 4},
                    GreedCase{"WestOfIt", centre(97), centre(100), Heading::East, 8},
                    GreedCase{"EastOfIt", centre(103), centre(100), Heading::West, 16},
                    GreedCase{"NorthOfIt", centre(100), centre(97), Heading::South, 8},
                    GreedCase{"SouthOfIt", centre(100), centre(103), Heading::North, 16},
                    GreedCase{"OnItsTile", centre(100), centre(100), Heading::North, 4},
                    // Tiles decide, not pixels: the right-hand edge of the same column is still
                    // straight north of the diamond, and a corner of its tile is still on it.
                    GreedCase{"SameColumnRightEdge", 8 * 100 + 7, centre(97), Heading::South, 6},
                    GreedCase{"SameTileCorner", 8 * 100, 8 * 100 + 7, Heading::North, 3},
                    GreedCase{"FarNorthWest", centre(90), centre(90), Heading::SouthEast, 76},
                    GreedCase{"OppositeSignsCancel", centre(110), centre(95), Heading::SouthWest,
                              24}),
    [](const testing::TestParamInfo<GreedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zw
