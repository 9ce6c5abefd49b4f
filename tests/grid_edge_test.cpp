// A map whose walls do not enclose everyone: beyond the grid acts as Wall, holds nothing, and is
// skipped by destroyZwackel; the sanitizer build checks that no access leaves the grid.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "rules/growth.h"
#include "rules/interaction.h"
#include "rules/player.h"
#include "rules/quoppler.h"
#include "support/test_game.h"
#include "support/zwackel_in_front.h"

namespace zw {
namespace {

using test::centre;
using test::TestGame;

// The grid covers pixels 0 to 1607 on both axes. Tiles are found by truncating division, so a
// position down to 7 pixels left of or above the grid still lies in column or row 0.
constexpr int kLowest = -7;
// 1607 / 8 is 200, the last column or row; 1608 / 8 would be 201, one past it.
constexpr int kHighest = 8 * 201 - 1;

class GridEdge : public testing::Test {
 protected:
  // No Wall is left inside, so a walker that bounces here was turned by the edge itself.
  GridEdge() { t.fillGrid(Floor); }

  // Each call adds a new Player and moves the focus to it; those of earlier cases stay in the
  // list. The 20 diamonds let a test see whether a drop was paid for.
  std::shared_ptr<Player> playerAt(int x, int y) {
    auto player = t.add<Player>(x, y);
    player->diamonds = 20;
    game.focusActor = player;
    return player;
  }

  // Releases all four walking keys before pressing the given ones, so nothing carries over from
  // the last call and hold({}) leaves the Player without a direction.
  void hold(std::initializer_list<Key> keys) {
    for (Key key : {Key::W, Key::A, Key::S, Key::D}) t.keyboard.state.release(key);
    for (Key key : keys) t.keyboard.state.press(key);
  }

  TestGame t;
  // Bound to a member of t, so t has to be declared first: members are initialised in the order of
  // their declaration.
  Game& game = t.game;
};

TEST_F(GridEdge, APersonWalkingOutOfTheGridBouncesAsOffAWall) {
  const struct {
    std::string name;
    int x, y;
    Heading heading;
    // Straight headings turn round, while the two corner cases turn by a quarter: SouthEast to
    // NorthEast and NorthEast to NorthWest.
    Heading expectedHeading;
  } cases[] = {
      {"East", 1606, 800, Heading::East, Heading::West},
      {"South", 800, 1606, Heading::South, Heading::North},
      {"SouthEastCorner", 1606, 1606, Heading::SouthEast, Heading::NorthEast},
      {"NorthEastCorner", 1606, -6, Heading::NorthEast, Heading::NorthWest},
      {"West", -6, 800, Heading::West, Heading::East},
      {"North", 800, -6, Heading::North, Heading::South},
  };
  auto viewer = makeActor<Player>(game);
  game.focusActor = viewer;
  for (const auto& c : cases) {
    auto p = t.add<Person>(c.x, c.y);
    p->heading = c.heading;
    p->stepsLeft = 5;
    // Two pixels are just enough to leave: 1606 + 2 = 1608 lies in column 201 and -6 - 2 = -8 in
    // column -1. From 1605 or -5 the step would still end inside.
    p->speed = 2;
    p->update(game);
    EXPECT_EQ(p->x, c.x) << c.name;
    EXPECT_EQ(p->y, c.y) << c.name;
    EXPECT_EQ(p->heading, c.expectedHeading) << c.name;
  }
}

TEST_F(GridEdge, WalkingOffTheLowEdgesEndsWithinSevenPixels) {
  auto viewer = makeActor<Player>(game);
  game.focusActor = viewer;
  for (Heading heading : {Heading::West, Heading::North, Heading::NorthWest}) {
    auto p = t.add<Person>(3, 3);
    p->heading = heading;
    p->speed = 2;
    bool bounced = false;
    // From 3 the steps of 2 lead to 1, -1, -3, -5 and -7; the sixth would reach -9, whose tile is
    // -1, so ten ticks are enough to see the turn.
    for (int tick = 0; tick < 10; ++tick) {
      // Refilled on every tick so that the leg cannot run out and a new heading means a bounce.
      p->stepsLeft = 5;
      p->update(game);
      EXPECT_GE(p->x, kLowest);
      EXPECT_GE(p->y, kLowest);
      bounced = bounced || p->heading != heading;
    }
    EXPECT_TRUE(bounced) << "heading " << heading;
  }
}

TEST_F(GridEdge, SearchesOnTheEdgeRowsAndColumnsStayInside) {
  auto viewer = makeActor<Player>(game);
  game.focusActor = viewer;
  // Each diamond shares the outermost row or column with one Person, 50 tiles further along: east
  // from [50, 200] to [100, 200], south from [200, 50] to [200, 100]. The expected headings point
  // along the edge at them.
  game.tiles.set(100, 200, Diamond);
  game.tiles.set(200, 100, Diamond);
  auto onBottomRow = t.add<Person>(centre(50), centre(200));
  auto onRightColumn = t.add<Person>(centre(200), centre(50));
  t.random.pushInt(1);
  onBottomRow->update(game);
  EXPECT_EQ(onBottomRow->heading, Heading::East);
  t.random.pushInt(2);
  onRightColumn->update(game);
  EXPECT_EQ(onRightColumn->heading, Heading::South);
}

TEST_F(GridEdge, ThePlayerStopsAtTheEdge) {
  const struct {
    std::string name;
    std::initializer_list<Key> keys;
    int x, y;
  } cases[] = {
      {"East", {Key::D}, 1600, 800},
      {"South", {Key::S}, 800, 1600},
      {"West", {Key::A}, 6, 800},
      {"North", {Key::W}, 800, 6},
      {"Corner", {Key::S, Key::D}, 1600, 1600},
  };
  for (const auto& c : cases) {
    auto player = playerAt(c.x, c.y);
    hold(c.keys);
    for (int tick = 0; tick < 20; ++tick) {
      player->update(game);
      // Checked after every tick, so stepping out and being put back later would fail as well.
      EXPECT_GE(player->x, kLowest) << c.name;
      EXPECT_LE(player->x, kHighest) << c.name;
      EXPECT_GE(player->y, kLowest) << c.name;
      EXPECT_LE(player->y, kHighest) << c.name;
    }
  }
}

TEST_F(GridEdge, ADropPointOutsideTheGridRefusesTheDrop) {
  const struct {
    std::string name;
    int x, y;
    Heading heading;
  } cases[] = {
      {"BehindWestIsEastOfTheGrid", 1604, 800, Heading::West},
      {"BehindNorthIsBelowTheGrid", 800, 1604, Heading::North},
      {"BehindNorthWestIsPastTheCorner", 1604, 1604, Heading::NorthWest},
      {"BehindEastIsWestOfTheGrid", -2, 800, Heading::East},
      {"BehindSouthIsAboveTheGrid", 800, -2, Heading::South},
  };
  for (const auto& c : cases) {
    auto player = playerAt(c.x, c.y);
    player->heading = c.heading;
    // With no walking key held the heading set above stays, and with it the side on which the drop
    // point lies.
    hold({});
    t.keyboard.state.addHits(Key::Space, 1);
    player->update(game);
    EXPECT_EQ(player->diamonds, 20) << c.name;
    // The key press is used up even though the drop is refused.
    EXPECT_EQ(t.keyboard.pendingHits(Key::Space), 0) << c.name;
  }
  // Looks at the whole grid, so a drop that landed in some other cell instead of being refused
  // would show up here.
  for (int code : game.tiles.cells()) ASSERT_EQ(code, Floor);
}

TEST_F(GridEdge, AZwackelDestroyedFromTheCornerSkipsTheTilesBeyondIt) {
  test::addZwackel(game, centre(1), centre(1));
  auto player = playerAt(centre(0), centre(0));
  player->diamonds = 100;
  game.difficulty.lure = 0;

  interactActors(game);

  EXPECT_EQ(t.listed().front(), player);
  EXPECT_EQ(game.tiles.at(3, 0), Diamond);
  EXPECT_EQ(game.tiles.at(0, 3), Diamond);
  int diamonds = 0;
  // Counts every Diamond in the grid: with exactly two, the tiles beyond the corner were not
  // redirected to other cells.
  for (int code : game.tiles.cells()) diamonds += code == Diamond;
  EXPECT_EQ(diamonds, 2);
}

// Villagers, Quopplers and the Player roam an unwalled map with diamonds along every edge for a
// few thousand ticks; every position stays within the pixels whose tiles lie in the grid.
TEST_F(GridEdge, RoamingAnUnwalledMapStaysInside) {
  // Growth scans only columns and rows 1 to 198, so the lines at 1 can multiply during the run
  // while those at 0, 199 and 200 merely lie there to be walked to.
  for (int i = 0; i <= 200; i += 3) {
    for (int edge : {0, 1, 199, 200}) {
      game.tiles.set(edge, i, Diamond);
      game.tiles.set(i, edge, Diamond);
    }
  }
  test::addZwackel(game, centre(200), centre(200));
  game.difficulty.lure = 5;
  game.difficulty.greed = 20;
  game.growthThreshold = 595;
  game.difficulty.personSpeed = 2;
  game.difficulty.quopplerSpeed = 2;
  // Two walkers of each kind beside each edge, heading out of the grid.
  const struct {
    int x, y;
    Heading heading;
  } starts[] = {{centre(1), 800, Heading::West},
                {800, centre(1), Heading::North},
                {centre(199), 800, Heading::East},
                {800, centre(199), Heading::South},
                {centre(1), centre(1), Heading::NorthWest},
                {centre(199), centre(199), Heading::SouthEast},
                {centre(199), centre(1), Heading::NorthEast},
                {centre(1), centre(199), Heading::SouthWest}};
  for (const auto& s : starts) {
    auto p = t.add<Person>(s.x, s.y);
    p->heading = s.heading;
    p->diamonds = 3;
    // The offset keeps the Quoppler inside too: centre(199) is 1596, and 1601 still lies in column
    // 200.
    auto q = t.add<Quoppler>(s.x + 5, s.y + 5);
    q->heading = s.heading;
  }
  auto player = playerAt(centre(199), centre(100));
  const std::initializer_list<Key> keySets[] = {
      {Key::D}, {Key::S, Key::D}, {Key::S}, {Key::S, Key::A},
      {Key::A}, {Key::W, Key::A}, {Key::W}, {Key::W, Key::D}};
  for (int tick = 0; tick < 3000; ++tick) {
    // Each key set is held for 150 ticks and the eight lead once round the compass in 1200, so
    // 3000 ticks make two and a half rounds.
    hold(keySets[(tick / 150) % 8]);
    if (tick % 7 == 0) t.keyboard.state.addHits(Key::Space, 1);
    if (tick < 600) daytimeGrowth(game);  // a morning's growth spreads the edge diamonds
    interactActors(game);
    for (const auto& a : t.listed()) {
      ASSERT_GE(a->x, kLowest) << "tick " << tick;
      ASSERT_LE(a->x, kHighest) << "tick " << tick;
      ASSERT_GE(a->y, kLowest) << "tick " << tick;
      ASSERT_LE(a->y, kHighest) << "tick " << tick;
    }
  }
}

}  // namespace
}  // namespace zw
