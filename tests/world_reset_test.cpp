// Building a new world: who is placed, in which order, on which cells (judged by the grid as the
// previous game left it), where the Player and the Zwackel go, and what is set back or left alone.
#include "rules/world_reset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "rules/player.h"
#include "rules/quoppler.h"
#include "rules/zwackel.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace zw {
namespace {

using test::centre;
using test::TestGame;

namespace fs = std::filesystem;

// A map of 201 by 201 cells: Walls round the border, Floor inside, with single cells overridden.
struct MapText {
  struct Cell {
    int column, row;
    char code;
  };
  // Row first, then column. The 201 lines of 201 characters give indices 0 to 200 both ways, so
  // 200 is the last border row and column.
  std::vector<std::string> rows = std::vector<std::string>(201, std::string(201, '0'));

  static MapText walled() {
    MapText map;
    for (int i = 0; i <= 200; ++i) {
      map.rows[0][i] = map.rows[200][i] = map.rows[i][0] = map.rows[i][200] = '1';
    }
    return map;
  }
  // Takes the column first although the text is stored by row. It returns the same map so that it
  // can be chained onto walled(); that temporary lives to the end of the full expression, long
  // enough for useMap to write it out.
  MapText& with(int column, int row, char code) {
    rows[row][column] = code;
    return *this;
  }
};

class WorldReset : public testing::Test {
 protected:
  // Runs for each test, since gtest builds a fresh fixture every time; a test that needs another
  // map calls useMap again before the reset.
  WorldReset() { useMap(MapText::walled()); }

  // Only writes a file and points the game at it. The grid in memory keeps its old content until
  // resetWorld loads the map, and the Placement tests depend on that gap.
  void useMap(const MapText& map) {
    std::string text;
    for (const auto& row : map.rows) text += row + '\n';
    game.mapPath = dir.write("map" + std::to_string(++maps) + ".txt", text);
  }

  // Scripts one candidate cell and, if it is to be accepted, the heading and diamonds drawn next.
  void candidate(int column, int row) {
    // The row goes in first because placement draws it first. The fractions show that draws are
    // cut down to a cell: row 7 is scripted as 7.5 and column 3 as 3.25.
    t.random.pushReal(row + 0.5);
    t.random.pushReal(column + 0.25);
  }
  // Four draws in the order placement takes them: row, column, heading, diamonds. A refused cell
  // uses up only the first two, so script it with candidate() alone or the later draws shift.
  void accepted(int column, int row, double heading, double diamonds) {
    candidate(column, row);
    t.random.pushReal(heading);
    t.random.pushReal(diamonds);
  }

  // Matches the exact class, so asking for Person leaves out Quopplers and the Player. The cast is
  // unchecked: pass only classes that derive from Person.
  std::vector<std::shared_ptr<Person>> placed(ActorClass actorClass) {
    std::vector<std::shared_ptr<Person>> found;
    for (const auto& a : t.listed()) {
      if (a->actorClass() == actorClass) found.push_back(std::static_pointer_cast<Person>(a));
    }
    return found;
  }

  TestGame t;
  // Refers into t, so it has to stay declared after it.
  Game& game = t.game;
  test::TempDir dir;
  int maps = 0;
};

TEST_F(WorldReset, ANewWorldHoldsZwackelVillagersQuopplersAndPlayerInThatOrder) {
  game.difficulty.personSpeed = 2;
  game.difficulty.quopplerSpeed = 1;
  resetWorld(game);
  auto listed = t.listed();
  // 1 Zwackel, 99 villagers, 4 Quopplers and 1 Player.
  ASSERT_EQ(listed.size(), 105u);
  EXPECT_EQ(listed[0]->actorClass(), ActorClass::Zwackel);
  for (int i = 1; i <= 99; ++i) EXPECT_EQ(listed[i]->actorClass(), ActorClass::Person) << i;
  for (int i = 100; i <= 103; ++i) EXPECT_EQ(listed[i]->actorClass(), ActorClass::Quoppler) << i;
  EXPECT_EQ(listed[104]->actorClass(), ActorClass::Player);
  EXPECT_EQ(listed[104], game.focusActor);

  for (int i = 1; i <= 103; ++i) {
    const auto& p = static_cast<const Person&>(*listed[i]);
    bool quoppler = i >= 100;
    EXPECT_EQ(p.kind, quoppler ? ActorKind::Quoppler : ActorKind::Person);
    // Cells are 8 wide with the centre 4 in: cell 3 has its centre at 3 * 8 + 4 = 28, and 28 / 8
    // gives 3 again in the range checks below.
    EXPECT_EQ((p.x - 4) % 8, 0) << "a cell centre";
    EXPECT_EQ((p.y - 4) % 8, 0);
    EXPECT_GE(p.x / 8, 1);
    EXPECT_LE(p.x / 8, 198);
    EXPECT_GE(p.y / 8, 1);
    EXPECT_LE(p.y / 8, 198);
    EXPECT_NE(p.heading, Heading::None);
    EXPECT_GE(p.diamonds, 1);
    // Diamonds are drawn between 1 and 8 and cut to a whole number, so 7 is the most anybody
    // starts with.
    EXPECT_LE(p.diamonds, 7);
    EXPECT_EQ(p.speed, quoppler ? 1 : 2);
    EXPECT_EQ(p.stepsLeft, 0);
  }
}

// A count of n places n - 1, and counts of 1, 0 or below place nobody rather than failing.
TEST_F(WorldReset, PlacesOneFewerThanAskedFor) {
  const struct {
    int persons, quopplers;
    int expectedPersons, expectedQuopplers;
  } cases[] = {{100, 5, 99, 4}, {2, 50, 1, 49}, {1, 1, 0, 0}, {0, 0, 0, 0}, {-3, -1, 0, 0}};
  for (const auto& c : cases) {
    game.difficulty.personCount = c.persons;
    game.difficulty.startQuopplers = c.quopplers;
    resetWorld(game);
    EXPECT_EQ(placed(ActorClass::Person).size(), static_cast<std::size_t>(c.expectedPersons))
        << c.persons;
    EXPECT_EQ(placed(ActorClass::Quoppler).size(), static_cast<std::size_t>(c.expectedQuopplers))
        << c.quopplers;
    // The two on top are the Zwackel and the Player, who are there whatever the counts say.
    EXPECT_EQ(t.listed().size(),
              static_cast<std::size_t>(c.expectedPersons + c.expectedQuopplers + 2));
  }
}

TEST_F(WorldReset, DrawsTheRowBeforeTheColumnThenHeadingAndDiamonds) {
  // Asking for two of each places one of each, so the two scripts below serve the villager first
  // and then the Quoppler.
  game.difficulty.personCount = 2;
  game.difficulty.startQuopplers = 2;
  accepted(3, 7, 2.5, 4.9);
  accepted(150, 20, 8.99, 1.0);
  std::vector<RandomDraw> log;
  game.random.recordInto(&log);
  resetWorld(game);
  // The log is local to this test while the game belongs to the fixture, so recording has to stop
  // before the log goes away.
  game.random.recordInto(nullptr);

  auto persons = placed(ActorClass::Person);
  ASSERT_EQ(persons.size(), 1u);
  EXPECT_EQ(persons[0]->x, centre(3));
  EXPECT_EQ(persons[0]->y, centre(7));
  EXPECT_EQ(persons[0]->heading, Heading::NorthEast);
  EXPECT_EQ(persons[0]->diamonds, 4);
  auto quopplers = placed(ActorClass::Quoppler);
  ASSERT_EQ(quopplers.size(), 1u);
  EXPECT_EQ(quopplers[0]->x, centre(150));
  EXPECT_EQ(quopplers[0]->y, centre(20));
  EXPECT_EQ(quopplers[0]->heading, Heading::NorthWest);
  EXPECT_EQ(quopplers[0]->diamonds, 1);

  std::vector<std::pair<double, double>> rndRanges;
  for (const auto& d : log) {
    // The Zwackel's cell is drawn as Rand and stays out of this list, which leaves just the
    // placement draws.
    if (d.kind == RandomDraw::Kind::Rnd) rndRanges.emplace_back(d.lo, d.hi);
  }
  const std::vector<std::pair<double, double>> onePlacement = {{1, 199}, {1, 199}, {1, 9}, {1, 8}};
  std::vector<std::pair<double, double>> expected = onePlacement;
  expected.insert(expected.end(), onePlacement.begin(), onePlacement.end());
  // Comparing the whole list also proves that an accepted cell costs exactly four draws: eight in
  // all for two actors.
  EXPECT_EQ(rndRanges, expected);
}

struct PlacementCase {
  // Becomes part of the test's name, so gtest needs it unique and made of letters, digits and
  // underscores only.
  std::string name;
  int oldCode;   // what the grid holds at [3, 7] when the reset begins
  char mapCode;  // what the map file puts there
  bool accepted;
};

class Placement : public WorldReset, public testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, JudgesTheGridAsItStoodBeforeTheReload) {
  const PlacementCase& c = GetParam();
  t.fillGrid(Floor);
  game.tiles.set(3, 7, c.oldCode);
  useMap(MapText::walled().with(3, 7, c.mapCode));
  game.difficulty.personCount = 2;
  game.difficulty.startQuopplers = 0;
  if (c.accepted) {
    accepted(3, 7, 1.5, 1.5);
  } else {
    // The refused cell takes a row and a column but no heading or diamonds; the next draws must
    // already be the row and column of [4, 9].
    candidate(3, 7);
    accepted(4, 9, 1.5, 1.5);
  }

  resetWorld(game);

  auto persons = placed(ActorClass::Person);
  ASSERT_EQ(persons.size(), 1u);
  EXPECT_EQ(persons[0]->x, centre(c.accepted ? 3 : 4));
  EXPECT_EQ(persons[0]->y, centre(c.accepted ? 7 : 9));
  EXPECT_EQ(game.tiles.at(3, 7), c.mapCode - '0') << "reloaded from the map";
  // Nothing left over: the refusal cost exactly one more row and column.
  EXPECT_EQ(t.random.pendingReals(), 0u);
}

// Only the old code decides. With Floor in the old grid and '1' in the map, the villager is
// accepted at [3, 7] and ends up on a Wall once the map is loaded.
INSTANTIATE_TEST_SUITE_P(
    WorldReset, Placement,
    testing::Values(PlacementCase{"FloorOnBoth", Floor, '0', true},
                    PlacementCase{"DiamondLeftByTheLastGameIsRefused", Diamond, '0', false},
                    PlacementCase{"WallLeftByTheLastGameIsRefused", Wall, '0', false},
                    PlacementCase{"OtherCodesAreRefused", 5, '0', false},
                    // The grid at start-up is all Floor, whatever the map holds.
                    PlacementCase{"FloorAcceptedWhereTheMapHasAWall", Floor, '1', true},
                    PlacementCase{"PickedUpDiamondIsAcceptedAndBackAfterTheReload", Floor, '2',
                                  true}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST_F(WorldReset, ThePlayerStartsAtCell5And5With20Diamonds) {
  // A Wall on the start cell shows that the Player is put there without looking at the map.
  useMap(MapText::walled().with(5, 5, '1'));
  game.difficulty.personCount = 0;
  // Held here across the reset, so the new Player cannot be given the same address and the
  // comparison below means something.
  auto oldPlayer = makeActor<Player>(game);
  game.focusActor = oldPlayer;
  resetWorld(game);
  auto listed = t.listed();
  ASSERT_EQ(listed.back()->actorClass(), ActorClass::Player);
  EXPECT_EQ(listed.back(), game.focusActor);
  EXPECT_NE(game.focusActor, oldPlayer);
  const Person& player = *game.focusActor;
  // 5 * 8 = 40 is the corner of cell 5, not its centre at 44 where villagers and Quopplers are
  // put.
  EXPECT_EQ(player.x, 40);
  EXPECT_EQ(player.y, 40);
  EXPECT_EQ(player.diamonds, 20);
  EXPECT_EQ(player.kind, ActorKind::Player);
  EXPECT_EQ(player.speed, 2);
  EXPECT_EQ(player.heading, Heading::None);
}

TEST_F(WorldReset, TheZwackelGoesToARandomCellAtTheFrontOfTheList) {
  game.difficulty.personCount = 3;
  game.difficulty.startQuopplers = 2;
  // Column first, then row, the other way round from villagers. Row 200 is border Wall in the map,
  // and the Zwackel is put there all the same.
  t.random.pushInt(7);
  t.random.pushInt(200);
  std::vector<RandomDraw> log;
  game.random.recordInto(&log);
  resetWorld(game);
  game.random.recordInto(nullptr);

  std::vector<RandomDraw> rands;
  for (const auto& d : log) {
    if (d.kind == RandomDraw::Kind::Rand) rands.push_back(d);
  }
  ASSERT_EQ(rands.size(), 2u) << "two draws, both over the map width";
  for (const auto& d : rands) {
    EXPECT_EQ(d.lo, 1);
    EXPECT_EQ(d.hi, 200);
  }
  auto first = t.listed().front();
  ASSERT_EQ(first->actorClass(), ActorClass::Zwackel);
  EXPECT_EQ(first->x, 7 * 8 + 4);
  EXPECT_EQ(first->y, 200 * 8 + 4);
  EXPECT_EQ(first->kind, ActorKind::Zwackel);
  EXPECT_EQ(first->reach, 16);
}

TEST_F(WorldReset, SetsGrowthAndDayClockBackAndLeavesTheRestAlone) {
  game.growthThreshold = 300;
  game.daytime.dayClock = 123.4f;
  game.daytime.dayCount = 7;
  game.tickerText = "Zwackel vernichtet!";
  game.difficulty.greed = 42;
  game.difficulty.lure = 17;
  game.gameActive = true;
  game.difficulty.personCount = 3;
  resetWorld(game);
  EXPECT_EQ(game.growthThreshold, 595);
  EXPECT_EQ(game.daytime.dayClock, 0.0f);
  EXPECT_EQ(game.daytime.dayCount, 7);
  EXPECT_EQ(game.tickerText, "Zwackel vernichtet!");
  EXPECT_EQ(game.difficulty.greed, 42);
  EXPECT_EQ(game.difficulty.lure, 17);
  EXPECT_TRUE(game.gameActive);
  // Two villagers were placed, but the setting itself must not be counted down, or each new game
  // would have fewer.
  EXPECT_EQ(game.difficulty.personCount, 3);
}

TEST_F(WorldReset, ReloadsTheWholeGridFromTheMap) {
  t.fillGrid(Floor);
  game.tiles.set(50, 50, Diamond);
  game.tiles.set(60, 60, Wall);
  useMap(MapText::walled().with(70, 70, '2'));
  game.difficulty.personCount = 0;
  game.difficulty.startQuopplers = 0;
  resetWorld(game);
  EXPECT_EQ(game.tiles.at(50, 50), Floor);
  EXPECT_EQ(game.tiles.at(60, 60), Floor);
  EXPECT_EQ(game.tiles.at(70, 70), Diamond);
  EXPECT_EQ(game.tiles.at(0, 0), Wall);
  EXPECT_EQ(game.tiles.at(200, 123), Wall);
}

TEST_F(WorldReset, TheOldActorsAreGone) {
  // Keeping the pointer stops a new actor from reusing the address, which the search below would
  // take for the old one.
  auto old = t.add<Person>(100, 100);
  game.difficulty.personCount = 0;
  game.difficulty.startQuopplers = 0;
  resetWorld(game);
  auto listed = t.listed();
  EXPECT_EQ(std::find(listed.begin(), listed.end(), old), listed.end());
  EXPECT_EQ(listed.size(), 2u);
}

TEST_F(WorldReset, AGridWithoutFloorToPlaceOnPlacesNobodyAndStillFinishes) {
  // Floor only where placement never looks: columns and rows 0, 199 and 200.
  for (int fill : {int(Wall), int(Diamond)}) {
    // Needed on every pass, because the reset at the end of the previous one loaded the map and
    // its Floor back into the grid.
    t.fillGrid(fill);
    for (int i = 0; i <= 200; ++i) {
      for (int edge : {0, 199, 200}) {
        game.tiles.set(edge, i, Floor);
        game.tiles.set(i, edge, Floor);
      }
    }
    resetWorld(game);
    auto listed = t.listed();
    ASSERT_EQ(listed.size(), 2u) << "fill " << fill;
    EXPECT_EQ(listed[0]->actorClass(), ActorClass::Zwackel);
    EXPECT_EQ(listed[1]->actorClass(), ActorClass::Player);
  }
}

TEST_F(WorldReset, OneFloorCellIsEnoughForEveryone) {
  t.fillGrid(Wall);
  // The only Floor among the 198 * 198 = 39204 cells placement may pick, at the highest column and
  // the lowest row, so both ends of the range are reached.
  game.tiles.set(198, 1, Floor);
  game.difficulty.personCount = 4;
  game.difficulty.startQuopplers = 3;
  resetWorld(game);
  auto listed = t.listed();
  ASSERT_EQ(listed.size(), 3u + 2u + 2u);
  // Skips the Zwackel in front and the Player at the back. The five between them share one cell,
  // so an occupied cell is not refused.
  for (std::size_t i = 1; i + 1 < listed.size(); ++i) {
    EXPECT_EQ(listed[i]->x, centre(198));
    EXPECT_EQ(listed[i]->y, centre(1));
  }
}

}  // namespace
}  // namespace zw
