// How a villager (and a Quoppler, which shares the update) re-plans, looks for diamonds, reacts
// to whatever touches it, walks and bounces off walls, and picks up or is cured by diamonds.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/interaction.h"
#include "rules/player.h"
#include "rules/quoppler.h"
#include "rules/sparkle.h"
#include "rules/zwackel.h"
#include "support/test_game.h"

namespace zw {
namespace {

using test::centre;
using test::TestGame;

// Shared set-up for the cases below. A case usually builds a walker, sets its heading, contact or
// queued random numbers by hand, calls update directly and checks what that one call changed.
// Cases that need actors to find each other, or the work done after a whole pass, call
// interactActors instead.
class PersonUpdate : public testing::Test {
 protected:
  // The focus actor is created but never put in the list, so listed() starts out empty and the
  // Player touches nobody unless a case assigns it as a contact. It still has to exist, because a
  // touch by a Player reads the heading of game.focusActor.
  PersonUpdate() {
    focus = makeActor<Player>(game);
    focus->x = 400;
    focus->y = 400;
    game.focusActor = focus;
  }

  // A walker in the list, far from its next re-plan unless the test says otherwise.
  template <typename T = Person>
  std::shared_ptr<T> walker(int x, int y, Heading heading) {
    // Adding puts the walker into the actor list as well. With five steps left the first five
    // updates do not re-plan, so no re-plan draw can change the heading set here or use up a
    // number queued for something else; the sixth update would re-plan.
    auto p = t.add<T>(x, y);
    p->heading = heading;
    p->stepsLeft = 5;
    return p;
  }

  // Keeps list order, which the case with two sparkles relies on to tell which Quoppler set off
  // which. The class is tested before the unchecked cast.
  std::vector<std::shared_ptr<Sparkle>> sparkles() {
    std::vector<std::shared_ptr<Sparkle>> found;
    for (const auto& a : t.listed()) {
      if (a->actorClass() == ActorClass::Sparkle)
        found.push_back(std::static_pointer_cast<Sparkle>(a));
    }
    return found;
  }

  // Recognises a draw by its kind and its exact bounds, since the log does not say what a number
  // was for: Rand 0 to 10 is the re-plan, Rnd 1 to 8 the random turn. Other draws made in the same
  // update are not counted.
  int draws(RandomDraw::Kind kind, double lo, double hi) const {
    int n = 0;
    for (const auto& d : log) n += d.kind == kind && d.lo == lo && d.hi == hi;
    return n;
  }

  // Must stay declared before the reference below, which binds to a part of it.
  TestGame t;
  Game& game = t.game;
  std::shared_ptr<Player> focus;
  // Destroyed before t, so a case that records into it detaches the recorder with
  // recordInto(nullptr) before it ends.
  std::vector<RandomDraw> log;
};

// --- Re-planning -------------------------------------------------------------------------------

TEST_F(PersonUpdate, ANewVillagerReplansAtOnceThenEveryEleventhUpdate) {
  // Added directly and not through walker(), because the case needs the initial stepsLeft of 0,
  // which makes the first update re-plan.
  auto p = t.add<Person>(centre(10), centre(10));
  ASSERT_EQ(p->stepsLeft, 0);
  game.random.recordInto(&log);
  std::vector<int> replans;
  for (int update = 1; update <= 34; ++update) {
    // Cleared for each update, so the count below belongs to this update alone. A re-plan in
    // update 1 leaves 10 steps, updates 2 to 11 use them up, and update 12 re-plans again: every
    // eleventh, up to 34.
    log.clear();
    p->update(game);
    if (draws(RandomDraw::Kind::Rand, 0, 10) == 1) replans.push_back(update);
  }
  EXPECT_EQ(replans, (std::vector<int>{1, 12, 23, 34}));
  game.random.recordInto(nullptr);
}

// Draws 1 and 2 start a search for diamonds and the other values here do not, yet the wait
// afterwards is the same. Walkers of earlier rounds stay in the list but are not updated again.
TEST_F(PersonUpdate, AReplanWaitsTenUpdatesWhateverWasDrawn) {
  for (int r : {0, 1, 2, 5, 10}) {
    auto p = t.add<Person>(centre(10), centre(10));
    t.random.pushInt(r);
    p->update(game);
    EXPECT_EQ(p->stepsLeft, 10) << "r = " << r;
  }
}

// --- Looking along the row or the column
// ----------------------------------------------------------

enum class Along { Row, Column };

// One line of the map with its diamonds, the walker's place on it, and the heading expected after
// one re-plan. `along` says how the diamonds are laid out and `draw` which way the walker looks;
// the two differ in the cases that check that the other direction is ignored.
struct SearchCase {
  std::string name;
  Along along;
  int draw;                   // the re-plan draw: 1 searches the row, 2 the column
  std::vector<int> diamonds;  // columns (row search) or rows (column search) holding a diamond
  int at;                     // the walker's column or row on that line
  Heading expected;
};

// Builds on PersonUpdate for the game and adds only the parameter, so each case starts with a
// fresh map and an empty list.
class DiamondSearch : public PersonUpdate, public testing::WithParamInterface<SearchCase> {};

TEST_P(DiamondSearch, TheLastDiamondFoundDecides) {
  const SearchCase& c = GetParam();
  const int line = 20;  // the row or column searched
  for (int d : c.diamonds) {
    if (c.along == Along::Row) {
      game.tiles.set(d, line, Diamond);
    } else {
      game.tiles.set(line, d, Diamond);
    }
  }
  auto p = c.along == Along::Row ? t.add<Person>(centre(c.at), centre(line))
                                 : t.add<Person>(centre(line), centre(c.at));
  p->heading = Heading::NorthWest;  // what no search result gives, so "unchanged" shows
  // Answers the re-plan draw, which a new villager makes in its first update because it has no
  // steps left.
  t.random.pushInt(c.draw);
  p->update(game);
  EXPECT_EQ(p->heading, c.expected);
}

// The scan runs upwards from 1 to 198 and each diamond found overwrites the result. With diamonds
// at 5 and 150 and the walker at 100, stopping at 5 would give West; 150 comes last, so the answer
// is East. A tie is settled differently on the two axes: on its own tile a row search gives East,
// as for a diamond further on, while a column search gives North, as for one already passed.
INSTANTIATE_TEST_SUITE_P(
    PersonUpdate, DiamondSearch,
    testing::Values(
        SearchCase{"RowEastOfBoth", Along::Row, 1, {5, 150}, 3, Heading::East},
        SearchCase{"RowBetweenHeadsForTheEasternmost", Along::Row, 1, {5, 150}, 100, Heading::East},
        SearchCase{"RowPastBoth", Along::Row, 1, {5, 150}, 160, Heading::West},
        SearchCase{"RowOwnTileCountsAsEast", Along::Row, 1, {5, 150}, 150, Heading::East},
        SearchCase{"RowEdgesAreNeverSeen", Along::Row, 1, {0, 199, 200}, 100, Heading::NorthWest},
        SearchCase{"RowOnlyColumn198", Along::Row, 1, {198}, 199, Heading::West},
        SearchCase{"RowOnlyColumn1", Along::Row, 1, {1}, 0, Heading::East},
        SearchCase{"ColumnBetweenHeadsForTheSouthernmost",
                   Along::Column,
                   2,
                   {5, 150},
                   100,
                   Heading::South},
        SearchCase{"ColumnPastBoth", Along::Column, 2, {5, 150}, 160, Heading::North},
        SearchCase{"ColumnOwnTileCountsAsNorth", Along::Column, 2, {150}, 150, Heading::North},
        SearchCase{
            "ColumnEdgesAreNeverSeen", Along::Column, 2, {0, 199, 200}, 100, Heading::NorthWest},
        SearchCase{"OtherDrawsDoNotSearch0", Along::Row, 0, {5, 150}, 100, Heading::NorthWest},
        SearchCase{"OtherDrawsDoNotSearch3", Along::Row, 3, {5, 150}, 100, Heading::NorthWest},
        SearchCase{"OtherDrawsDoNotSearch10", Along::Column, 10, {5, 150}, 100, Heading::NorthWest},
        SearchCase{"RowDrawIgnoresTheColumn", Along::Column, 1, {5, 150}, 100, Heading::NorthWest},
        SearchCase{"ColumnDrawIgnoresTheRow", Along::Row, 2, {5, 150}, 100, Heading::NorthWest}),
    [](const testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

// --- Touches ------------------------------------------------------------------------------------

TEST_F(PersonUpdate, AQuopplerRobsHalfTheDiamondsAndSwapsHeadings) {
  // Diamonds before and after the touch. The half that is kept is rounded down: 5 leaves 2, 7
  // leaves 3, and a single diamond leaves none.
  const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {5, 2}, {7, 3}};
  for (auto [before, after] : cases) {
    // Takes the previous round's pair out of the list, so that the size check below sees just this
    // robber and this villager.
    game.actors.clear();
    auto robber = walker<Quoppler>(500, 500, Heading::SouthWest);
    robber->diamonds = 3;
    auto p = walker(centre(10), centre(10), Heading::North);
    p->diamonds = before;
    // The contact is set by hand, so the distance between the two plays no part. The update clears
    // it again, which is why a second touch has to be set anew.
    p->contact = robber;
    t.random.pushReal(7.999);  // the robber's new heading: 7, never 8
    p->update(game);
    EXPECT_EQ(p->diamonds, after) << before;
    // The villager must get the robber's heading as it was before the robber turned: SouthWest,
    // not the West that the robber draws.
    EXPECT_EQ(p->heading, Heading::SouthWest) << "walks on in the robber's direction";
    EXPECT_EQ(robber->heading, Heading::West);
    EXPECT_EQ(robber->diamonds, 3) << "the diamonds taken are lost";
    EXPECT_EQ(p->contact, nullptr);
    EXPECT_EQ(t.listed().size(), 2u) << "robbed, not infected";
  }
}

// Being robbed of the last diamond and being infected take two separate touches. The first brings
// the count from 1 to 0 and leaves a villager; only the second, which finds it at 0 already, turns
// it into a Quoppler.
TEST_F(PersonUpdate, TheTouchAfterTheLastDiamondIsGoneInfects) {
  auto robber = walker<Quoppler>(500, 500, Heading::None);
  auto p = walker(centre(10), centre(10), Heading::None);
  p->diamonds = 1;
  p->contact = robber;
  p->update(game);
  EXPECT_EQ(p->diamonds, 0);
  p->contact = robber;
  p->update(game);
  auto listed = t.listed();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[1]->actorClass(), ActorClass::Quoppler);
}

TEST_F(PersonUpdate, InfectionReplacesTheVillagerWhichStillTakesItsStep) {
  // Differs from the villager's own step of one pixel, so the speed check below shows that the new
  // Quoppler takes its speed from the difficulty and not from the villager.
  game.difficulty.quopplerSpeed = 2;
  // The villager walks east from the last pixel of its tile onto a diamond next door.
  t.setMap({"*"}, 11, 10);
  auto robber = walker<Quoppler>(500, 500, Heading::None);
  // Tile 10 covers pixels 80 to 87, so one step east leads to 88, the first pixel of tile 11 with
  // the diamond.
  auto p = walker(87, centre(10), Heading::East);
  p->diamonds = 0;
  p->contact = robber;

  p->update(game);

  auto listed = t.listed();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0], robber);
  ASSERT_EQ(listed[1]->actorClass(), ActorClass::Quoppler);
  auto q = std::static_pointer_cast<Quoppler>(listed[1]);
  EXPECT_EQ(q->kind, ActorKind::Quoppler);
  EXPECT_EQ(q->x, 87) << "where the villager stood before its step";
  EXPECT_EQ(q->y, centre(10));
  // The villager's own heading. The robber's None is not passed on, as it would be in a robbery.
  EXPECT_EQ(q->heading, Heading::East);
  EXPECT_EQ(q->speed, 2);
  EXPECT_EQ(q->diamonds, 0);
  EXPECT_EQ(q->stepsLeft, 0);
  EXPECT_EQ(q->animFrame, 0);
  EXPECT_EQ(q->reach, 8);
  EXPECT_EQ(q->contact, nullptr);
  EXPECT_EQ(game.tickerText, "Einen hats erwischt: quoppeD :(");
  // The replaced villager walked on and took the diamond out of the game with it.
  EXPECT_EQ(p->x, 88);
  // The test's pointer keeps the replaced villager alive after it has left the list. Its update
  // runs on to the end, so the diamond is credited to an actor that is no longer in the game, and
  // the new Quoppler has none.
  EXPECT_EQ(p->diamonds, 1);
  EXPECT_EQ(game.tiles.at(11, 10), Floor);
  EXPECT_EQ(p->contact, nullptr);
}

// The focus Player's heading, and the walker's heading before and after the touch.
struct PlayerTouchCase {
  Heading playerHeading;
  Heading before;
  Heading after;
};

// A Player who is moving hands its heading on whatever the walker's was. One standing still turns
// the walker by half a turn; a walker that stands still too has no opposite and comes out as
// SouthEast.
TEST_F(PersonUpdate, APlayerTouchPassesItsHeadingOnOrTurnsTheWalkerAround) {
  const PlayerTouchCase cases[] = {
      {Heading::East, Heading::NorthEast, Heading::East},
      {Heading::NorthWest, Heading::South, Heading::NorthWest},
      {Heading::None, Heading::North, Heading::South},
      {Heading::None, Heading::NorthEast, Heading::SouthWest},
      {Heading::None, Heading::East, Heading::West},
      {Heading::None, Heading::SouthEast, Heading::NorthWest},
      {Heading::None, Heading::South, Heading::North},
      {Heading::None, Heading::SouthWest, Heading::NorthEast},
      {Heading::None, Heading::West, Heading::East},
      {Heading::None, Heading::NorthWest, Heading::SouthEast},
      {Heading::None, Heading::None, Heading::SouthEast},
  };
  for (const auto& c : cases) {
    // Villager and Quoppler must react alike here: same heading, and no diamonds lost to the
    // Player.
    for (bool healthy : {true, false}) {
      game.actors.clear();
      focus->heading = c.playerHeading;
      std::shared_ptr<Person> p =
          healthy ? walker(centre(10), centre(10), c.before)
                  : std::shared_ptr<Person>(walker<Quoppler>(centre(10), centre(10), c.before));
      p->diamonds = 4;
      p->contact = focus;
      p->update(game);
      EXPECT_EQ(p->heading, c.after) << (healthy ? "villager" : "Quoppler") << " heading "
                                     << c.before << ", Player " << c.playerHeading;
      EXPECT_EQ(p->diamonds, 4);
    }
  }
}

// The contact only decides that a Player touched the walker. The heading is then read from the
// focus actor, so the result is South although the Player that was touched heads West.
TEST_F(PersonUpdate, TheHeadingPassedOnIsTheFocusActorsNotTheContacts) {
  auto otherPlayer = makeActor<Player>(game);
  otherPlayer->heading = Heading::West;
  focus->heading = Heading::South;
  auto p = walker(centre(10), centre(10), Heading::North);
  p->contact = otherPlayer;
  p->update(game);
  EXPECT_EQ(p->heading, Heading::South);
}

TEST_F(PersonUpdate, AnyOtherTouchTurnsTheWalkerAtRandomFromOneToSeven) {
  struct Case {
    std::string name;
    bool quoppler;  // the walker
    ActorKind contactKind;
  };
  const Case cases[] = {{"VillagerMeetsVillager", false, ActorKind::Person},
                        {"VillagerMeetsZwackel", false, ActorKind::Zwackel},
                        {"QuopplerMeetsVillager", true, ActorKind::Person},
                        {"QuopplerMeetsQuoppler", true, ActorKind::Quoppler},
                        {"QuopplerMeetsZwackel", true, ActorKind::Zwackel}};
  for (const auto& c : cases) {
    for (double drawn : {1.0, 4.5, 7.999}) {
      game.actors.clear();
      auto other = makeActor<Person>(game);
      // Each contact is a plain Person object with only its kind changed, so the case shows that
      // the reaction goes by the kind and not by the class of the object.
      other->kind = c.contactKind;
      other->heading = Heading::SouthEast;
      std::shared_ptr<Person> p =
          c.quoppler
              ? std::shared_ptr<Person>(walker<Quoppler>(centre(10), centre(10), Heading::North))
              : walker(centre(10), centre(10), Heading::North);
      p->diamonds = 3;
      p->contact = other;
      // The number is cut down to a whole heading code. Drawn from 1 up to but not including 8, it
      // gives 1 to 7: 7.999 becomes 7, and code 8 never comes up.
      t.random.pushReal(drawn);
      log.clear();
      game.random.recordInto(&log);
      p->update(game);
      game.random.recordInto(nullptr);
      EXPECT_EQ(p->heading, headingFromCode(static_cast<int>(drawn))) << c.name;
      // Exactly one turn is drawn. The walker turns by itself; the other actor keeps its heading
      // and waits for its own update.
      EXPECT_EQ(draws(RandomDraw::Kind::Rnd, 1, 8), 1) << c.name;
      EXPECT_EQ(p->diamonds, 3) << c.name;
      EXPECT_EQ(other->heading, Heading::SouthEast) << c.name;
      EXPECT_EQ(p->contact, nullptr) << c.name;
    }
  }
}

TEST_F(PersonUpdate, AQuopplerSetsOffASparkleWhereverItTouches) {
  const ActorKind kinds[] = {ActorKind::Person, ActorKind::Player, ActorKind::Quoppler,
                             ActorKind::Zwackel};
  for (ActorKind kind : kinds) {
    game.actors.clear();
    auto other = makeActor<Person>(game);
    other->kind = kind;
    // Placed away from the Quoppler at 404, 400, so the checks show that the sparkle appears at
    // the actor touched and not at the one touching.
    other->x = 410;
    other->y = 395;
    other->diamonds = 5;
    auto q = walker<Quoppler>(404, 400, Heading::None);
    q->contact = other;
    q->update(game);
    auto found = sparkles();
    ASSERT_EQ(found.size(), 1u) << kind;
    EXPECT_EQ(found[0]->x, 410);
    EXPECT_EQ(found[0]->y, 395);
    EXPECT_EQ(found[0]->kind, ActorKind::Sparkle);
  }
}

TEST_F(PersonUpdate, AHealthyVillagerSetsOffNoSparkle) {
  auto other = makeActor<Quoppler>(game);
  other->x = 404;
  other->y = 400;
  auto p = walker(400, 400, Heading::None);
  // Enough to be robbed without being infected: 2 becomes 1. The touch does take effect, and still
  // no sparkle appears.
  p->diamonds = 2;
  p->contact = other;
  p->update(game);
  EXPECT_TRUE(sparkles().empty());
}

// Runs the whole pass, so the two find each other, four pixels apart, without a contact set by
// hand. They update in list order: the first takes 3.5 and turns East, the second takes 6.2 and
// turns SouthWest.
TEST_F(PersonUpdate, TwoQuopplersTouchingSparkAtEachOtherAndTurnAtRandom) {
  auto first = walker<Quoppler>(400, 400, Heading::None);
  auto second = walker<Quoppler>(404, 400, Heading::None);
  t.random.pushReal(3.5);
  t.random.pushReal(6.2);
  interactActors(game);
  EXPECT_EQ(first->heading, Heading::East);
  EXPECT_EQ(second->heading, Heading::SouthWest);
  auto found = sparkles();
  ASSERT_EQ(found.size(), 2u);
  // The first sparks where the second stood; the second where the first stands after its step.
  EXPECT_EQ(std::make_pair(found[0]->x, found[0]->y), std::make_pair(404, 400));
  // The second updates after the first has already stepped, so the place is compared with the
  // first's present position and not with 400, 400.
  EXPECT_EQ(std::make_pair(found[1]->x, found[1]->y), std::make_pair(first->x, first->y));
}

// --- Walking and bouncing
// -------------------------------------------------------------------------

struct WalkCase {
  std::string name;
  Heading heading;
  std::vector<std::pair<int, int>> walls;  // tiles, relative to the walker's tile
  int dx, dy;                              // in strides
  Heading expectedHeading;
};

// Runs one update per case on a map holding just that case's walls.
class Walking : public PersonUpdate, public testing::WithParamInterface<WalkCase> {};

// A stride of a whole tile from the centre of a tile puts every probe into a neighbouring tile,
// so the order in which a diagonal tests its axes shows.
TEST_P(Walking, StepsAndBouncesAsTheHeadingSays) {
  const WalkCase& c = GetParam();
  // The stride equals the tile width, so a free step lands on the centre of the next tile and the
  // expected offsets can be counted in tiles.
  const int stride = 8, column = 10, row = 10;
  for (auto [dc, dr] : c.walls) game.tiles.set(column + dc, row + dr, Wall);
  auto p = walker(centre(column), centre(row), c.heading);
  p->speed = stride;
  p->update(game);
  EXPECT_EQ(p->x, centre(column) + c.dx * stride);
  EXPECT_EQ(p->y, centre(row) + c.dy * stride);
  EXPECT_EQ(p->heading, c.expectedHeading);
}

// A diagonal is two separate tests, the second made from where the first left the walker.
// NorthEast with a Wall at {1, -1} goes north, then finds east blocked. With the Wall at {1, 0} it
// goes north past it and never probes it. When both are blocked, the second result replaces the
// first: NorthEast becomes SouthEast at the north wall, then NorthWest at the east one, not
// SouthWest as two combined reversals would give.
INSTANTIATE_TEST_SUITE_P(
    PersonUpdate, Walking,
    testing::Values(
        // Open ground: every heading moves along its axes.
        WalkCase{"OpenN", Heading::North, {}, 0, -1, Heading::North},
        WalkCase{"OpenNE", Heading::NorthEast, {}, 1, -1, Heading::NorthEast},
        WalkCase{"OpenE", Heading::East, {}, 1, 0, Heading::East},
        WalkCase{"OpenSE", Heading::SouthEast, {}, 1, 1, Heading::SouthEast},
        WalkCase{"OpenS", Heading::South, {}, 0, 1, Heading::South},
        WalkCase{"OpenSW", Heading::SouthWest, {}, -1, 1, Heading::SouthWest},
        WalkCase{"OpenW", Heading::West, {}, -1, 0, Heading::West},
        WalkCase{"OpenNW", Heading::NorthWest, {}, -1, -1, Heading::NorthWest},
        WalkCase{"NoHeadingStays", Heading::None, {}, 0, 0, Heading::None},
        // Straight into a wall: reversed, no step.
        WalkCase{"WallN", Heading::North, {{0, -1}}, 0, 0, Heading::South},
        WalkCase{"WallE", Heading::East, {{1, 0}}, 0, 0, Heading::West},
        WalkCase{"WallS", Heading::South, {{0, 1}}, 0, 0, Heading::North},
        WalkCase{"WallW", Heading::West, {{-1, 0}}, 0, 0, Heading::East},
        // NE tests north first.
        WalkCase{"NEBlockedNorth", Heading::NorthEast, {{0, -1}}, 1, 0, Heading::SouthEast},
        WalkCase{"NEBlockedEastAfterGoingNorth",
                 Heading::NorthEast,
                 {{1, -1}},
                 0,
                 -1,
                 Heading::NorthWest},
        WalkCase{
            "NEOnlyEastOfStartIsFree", Heading::NorthEast, {{1, 0}}, 1, -1, Heading::NorthEast},
        WalkCase{"NEBothBlocked", Heading::NorthEast, {{0, -1}, {1, 0}}, 0, 0, Heading::NorthWest},
        // SE tests east first.
        WalkCase{"SEBlockedEast", Heading::SouthEast, {{1, 0}}, 0, 1, Heading::SouthWest},
        WalkCase{
            "SEBlockedSouthAfterGoingEast", Heading::SouthEast, {{1, 1}}, 1, 0, Heading::NorthEast},
        WalkCase{
            "SEOnlySouthOfStartIsFree", Heading::SouthEast, {{0, 1}}, 1, 1, Heading::SouthEast},
        WalkCase{"SEBothBlocked", Heading::SouthEast, {{1, 0}, {0, 1}}, 0, 0, Heading::NorthEast},
        // SW tests south first.
        WalkCase{"SWBlockedSouth", Heading::SouthWest, {{0, 1}}, -1, 0, Heading::NorthWest},
        WalkCase{"SWBlockedWestAfterGoingSouth",
                 Heading::SouthWest,
                 {{-1, 1}},
                 0,
                 1,
                 Heading::SouthEast},
        WalkCase{
            "SWOnlyWestOfStartIsFree", Heading::SouthWest, {{-1, 0}}, -1, 1, Heading::SouthWest},
        WalkCase{"SWBothBlocked", Heading::SouthWest, {{0, 1}, {-1, 0}}, 0, 0, Heading::SouthEast},
        // NW tests west first.
        WalkCase{"NWBlockedWest", Heading::NorthWest, {{-1, 0}}, 0, -1, Heading::NorthEast},
        WalkCase{"NWBlockedNorthAfterGoingWest",
                 Heading::NorthWest,
                 {{-1, -1}},
                 -1,
                 0,
                 Heading::SouthWest},
        WalkCase{
            "NWOnlyNorthOfStartIsFree", Heading::NorthWest, {{0, -1}}, -1, -1, Heading::NorthWest},
        WalkCase{
            "NWBothBlocked", Heading::NorthWest, {{-1, 0}, {0, -1}}, 0, 0, Heading::SouthWest}),
    [](const testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

TEST_F(PersonUpdate, OnlyWallsBlock) {
  // The casts give the braced list a single element type; tile names and plain numbers mixed would
  // not compile.
  for (int code : {int(Floor), int(Diamond), 3, 5, 9}) {
    game.tiles.set(11, 10, code);
    auto p = walker(centre(10), centre(10), Heading::East);
    p->speed = 8;
    p->update(game);
    EXPECT_EQ(p->x, centre(11)) << "code " << code;
    EXPECT_EQ(p->heading, Heading::East);
  }
}

// In numbers: 86 + 2 is 88, in tile 11, while 85 + 2 is 87, still in tile 10. A blocked walker
// does not close the remaining gap either: it stays at 86 and turns.
TEST_F(PersonUpdate, TheProbeLooksOneSpeedAheadFromThePixelItStandsOn) {
  // Speed 2 from the second-to-last pixel of a tile probes the neighbouring Wall tile; one pixel
  // further back the probe still lies in its own tile.
  game.tiles.set(11, 10, Wall);
  auto blocked = walker(86, centre(10), Heading::East);
  blocked->speed = 2;
  blocked->update(game);
  EXPECT_EQ(blocked->x, 86);
  EXPECT_EQ(blocked->heading, Heading::West);
  auto free = walker(85, centre(10), Heading::East);
  free->speed = 2;
  free->update(game);
  EXPECT_EQ(free->x, 87);
  EXPECT_EQ(free->heading, Heading::East);
}

// The row tells the two headings apart. Had the walker kept NorthEast, the second update would
// have found free ground north of column 11 and ended in row 9; with SouthEast it ends in row 11.
// The column is 12 either way.
TEST_F(PersonUpdate, TheBouncedHeadingIsTheOneWalkedNextTick) {
  game.tiles.set(10, 9, Wall);
  auto p = walker(centre(10), centre(10), Heading::NorthEast);
  p->speed = 8;
  p->update(game);  // north blocked: east, heading SE
  p->update(game);  // SE: east, then south
  EXPECT_EQ(p->x, centre(12));
  EXPECT_EQ(p->y, centre(11));
  EXPECT_EQ(p->heading, Heading::SouthEast);
}

// --- Diamonds underfoot -----------------------------------------------------------------------

TEST_F(PersonUpdate, AVillagerPicksUpTheDiamondItStepsOnInTheSameUpdate) {
  // The tile is checked after the step: from 87 the villager reaches 88, in tile 11, and the
  // diamond there counts in the same update.
  t.setMap({"*"}, 11, 10);
  auto p = walker(87, centre(10), Heading::East);
  p->diamonds = 2;
  p->update(game);
  EXPECT_EQ(p->diamonds, 3);
  EXPECT_EQ(game.tiles.at(11, 10), Floor);
}

TEST_F(PersonUpdate, ADiamondCuresAQuoppler) {
  // Differs from the one-pixel step the Quoppler takes here, so the speed check shows that the
  // cured villager gets its speed from the difficulty.
  game.difficulty.personSpeed = 2;
  t.setMap({"*"}, 11, 10);
  auto q = walker<Quoppler>(87, centre(10), Heading::East);
  q->diamonds = 4;

  q->update(game);

  EXPECT_EQ(game.tiles.at(11, 10), Floor);
  EXPECT_EQ(game.tickerText, "Jemand wurde Unquopped! :)");
  auto listed = t.listed();
  ASSERT_EQ(listed.size(), 2u) << "the cured villager, then the sparkle";
  ASSERT_EQ(listed[0]->actorClass(), ActorClass::Person);
  auto cured = std::static_pointer_cast<Person>(listed[0]);
  EXPECT_EQ(cured->kind, ActorKind::Person);
  // The cure happens after the step, so the villager appears at 88. An infection happens before it
  // and leaves the new Quoppler at the old place.
  EXPECT_EQ(cured->x, 88);
  EXPECT_EQ(cured->y, centre(10));
  EXPECT_EQ(cured->heading, Heading::East);
  // The Quoppler's 4 diamonds are not handed over, and the one that cured it is not counted
  // either.
  EXPECT_EQ(cured->diamonds, 0);
  EXPECT_EQ(cured->speed, 2);
  ASSERT_EQ(listed[1]->actorClass(), ActorClass::Sparkle);
  EXPECT_EQ(listed[1]->x, 88);
  EXPECT_EQ(listed[1]->y, centre(10));
  EXPECT_EQ(q->diamonds, 4) << "the diamond is used up by the cure";
  EXPECT_EQ(q->animFrame, 1) << "the cured Quoppler still finishes its update";
}

TEST_F(PersonUpdate, ACuredFocusQuopplerKeepsTheView) {
  t.setMap({"*"}, 10, 10);
  // It already stands on the diamond and has no heading, so the cure needs no step.
  auto q = walker<Quoppler>(centre(10), centre(10), Heading::None);
  game.focusActor = q;
  q->update(game);
  // The focus stays on the old Quoppler although the list now holds the villager in its place. The
  // test relies on that pointer remaining valid outside the list.
  EXPECT_EQ(game.focusActor, q);
  EXPECT_EQ(t.listed()[0]->actorClass(), ActorClass::Person);
}

// Same scene as above, but through the full pass. The cure sets its own message during the update,
// and the text for the focus, still the old Quoppler, replaces it afterwards.
TEST_F(PersonUpdate, TheCuredFocusLeavesItsOwnTickerTextAfterThePass) {
  t.setMap({"*"}, 10, 10);
  auto q = walker<Quoppler>(centre(10), centre(10), Heading::None);
  game.focusActor = q;
  interactActors(game);
  EXPECT_EQ(game.tickerText, "You are Quopped!");
}

TEST_F(PersonUpdate, AnimatesEveryUpdateMovingOrNot) {
  game.tiles.set(10, 9, Wall);
  auto p = walker(centre(10), centre(10), Heading::North);
  p->speed = 8;
  std::vector<int> frames;
  for (int i = 0; i < 9; ++i) {
    // Each bump turns the walker South, so without this the second update would walk away from the
    // wall.
    p->heading = Heading::North;  // keep bumping into the wall
    // Nine updates are more than five steps allow; without this the sixth would re-plan. The
    // frames count 1 to 7 and wrap to 0 at the eighth update.
    p->stepsLeft = 5;
    p->update(game);
    frames.push_back(p->animFrame);
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 1}));
  EXPECT_EQ(p->y, centre(10));
}

}  // namespace
}  // namespace zw
