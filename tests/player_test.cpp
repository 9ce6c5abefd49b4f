// The Player's tick: picking up, slowing down, being robbed, knocked back or infected, walking by
// W S A D, dropping a diamond behind itself with the space bar, and animating.
#include "rules/player.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/quoppler.h"
#include "support/test_game.h"

namespace zw {
namespace {

using test::centre;
using test::TestGame;

// Puts one Player with 20 diamonds in the middle of tile (10, 10), followed by the view. The tests
// set keys, contact and heading by hand and call update() directly, so a call is exactly one tick
// of this actor and nothing else in the game moves.
class PlayerUpdate : public testing::Test {
 protected:
  PlayerUpdate() {
    player = t.add<Player>(centre(10), centre(10));
    player->diamonds = 20;
    game.focusActor = player;
  }

  // Sets the four walking keys to exactly this list; hold({}) lets go of them all. Without the
  // release, keys from an earlier tick would still be down.
  void hold(std::initializer_list<Key> keys) {
    for (Key key : {Key::W, Key::A, Key::S, Key::D}) t.keyboard.state.release(key);
    for (Key key : keys) t.keyboard.state.press(key);
  }
  // Adds to a count of presses and does not hold the key, so several can wait for one tick.
  void pressSpace(int times = 1) { t.keyboard.state.addHits(Key::Space, times); }
  int pendingSpace() const { return t.keyboard.pendingHits(Key::Space); }

  // Makes the other party of a contact, three pixels east of the Player. It is not put into the
  // actor list, so tests that count the listed actors do not see it. A Quoppler gets its own
  // class; for other kinds a plain Person with the kind overwritten is enough. The caller still
  // has to store it in player->contact.
  std::shared_ptr<Person> toucher(ActorKind kind) {
    std::shared_ptr<Person> other;
    if (kind == ActorKind::Quoppler) {
      other = makeActor<Quoppler>(game);
    } else {
      other = makeActor<Person>(game);
      other->kind = kind;
    }
    other->x = player->x + 3;
    other->y = player->y;
    return other;
  }

  // Counts over the whole grid, so that a second diamond dropped anywhere shows up, not just one
  // on the expected tile.
  int diamondTiles() const {
    int n = 0;
    for (int code : game.tiles.cells()) n += code == Diamond;
    return n;
  }

  TestGame t;
  // Refers into t, which therefore has to be declared before it.
  Game& game = t.game;
  std::shared_ptr<Player> player;
};

// personSpeed is set to 1 beforehand so that a speed of 2 can only be the Player's own and not the
// one given to persons.
TEST_F(PlayerUpdate, ConstructionGivesKindOneAndSpeedTwo) {
  game.difficulty.personSpeed = 1;
  auto fresh = makeActor<Player>(game);
  EXPECT_EQ(fresh->kind, ActorKind::Player);
  EXPECT_EQ(fresh->speed, 2);
  EXPECT_EQ(fresh->heading, Heading::None);
  EXPECT_EQ(fresh->diamonds, 0);
}

// --- Picking up ------------------------------------------------------------------------------

TEST_F(PlayerUpdate, PicksUpWhereItStoodBeforeMoving) {
  // From the last pixel of tile 10 the Player steps east onto a diamond in tile 11: it is picked
  // up in the next tick, not in this one.
  t.setMap({"*"}, 11, 10);
  // The step of 2 goes from 87 to 89, and 89 / 8 = 11, so it ends in the next tile. The pick-up
  // looked at tile 10 before the step and found floor there.
  player->x = 87;
  hold({Key::D});
  player->update(game);
  EXPECT_EQ(player->x, 89);
  EXPECT_EQ(player->diamonds, 20);
  EXPECT_EQ(game.tiles.at(11, 10), Diamond);
  // With no key held the Player stays on tile 11, which shows that picking up needs no movement.
  hold({});
  player->update(game);
  EXPECT_EQ(player->diamonds, 21);
  EXPECT_EQ(game.tiles.at(11, 10), Floor);
}

TEST_F(PlayerUpdate, PicksUpTheDiamondItIsLeaving) {
  t.setMap({"*"}, 10, 10);
  hold({Key::W});
  player->update(game);
  EXPECT_EQ(player->diamonds, 21);
  EXPECT_EQ(game.tiles.at(10, 10), Floor);
}

// --- Touches and speed --------------------------------------------------------------------------

struct TouchCase {
  // Becomes part of the test's name, where googletest takes no spaces or punctuation.
  std::string name;
  std::optional<ActorKind> contactKind;  // none: no contact
  int before;
  int after;
  // Signed: a negative speed turns the step round.
  int speed;
};

class Touches : public PlayerUpdate, public testing::WithParamInterface<TouchCase> {};

// The contact is used up by the tick: it sets the diamonds and the speed first, then the key moves
// by that speed. For -8, W gives y - (-8), eight pixels south, yet the heading still becomes
// North.
TEST_P(Touches, SetTheSpeedOfThisTicksStep) {
  const TouchCase& c = GetParam();
  player->diamonds = c.before;
  if (c.contactKind) player->contact = toucher(*c.contactKind);
  hold({Key::W});
  player->update(game);
  EXPECT_EQ(player->diamonds, c.after);
  EXPECT_EQ(player->speed, c.speed);
  EXPECT_EQ(player->y, centre(10) - c.speed) << "W moves by the speed, with its sign";
  EXPECT_EQ(player->heading, Heading::North);
  EXPECT_EQ(player->contact, nullptr);
  EXPECT_EQ(game.focusActor, player);
}

// A Quoppler leaves half, rounded down: 3 becomes 1 and 101 becomes 50. Two is the smallest amount
// it halves; with 1 or 0 the Player turns instead, which has its own tests. Villager and Zwackel
// take nothing and slow the step from 2 to 1.
INSTANTIATE_TEST_SUITE_P(
    PlayerUpdate, Touches,
    testing::Values(TouchCase{"Untouched", std::nullopt, 20, 20, 2},
                    TouchCase{"Villager", ActorKind::Person, 20, 20, 1},
                    TouchCase{"Zwackel", ActorKind::Zwackel, 20, 20, 1},
                    TouchCase{"QuopplerTwoDiamonds", ActorKind::Quoppler, 2, 1, -8},
                    TouchCase{"QuopplerThreeDiamonds", ActorKind::Quoppler, 3, 1, -8},
                    TouchCase{"QuopplerTwenty", ActorKind::Quoppler, 20, 10, -8},
                    TouchCase{"Quoppler101", ActorKind::Quoppler, 101, 50, -8}),
    [](const testing::TestParamInfo<TouchCase>& info) { return info.param.name; });

// The second tick has no contact, since the first one cleared it, so the speed returns to 2 and
// the knock-back does not last.
TEST_F(PlayerUpdate, TheSpeedIsSetAfreshEveryTick) {
  player->contact = toucher(ActorKind::Quoppler);
  player->update(game);
  EXPECT_EQ(player->speed, -8);
  player->update(game);
  EXPECT_EQ(player->speed, 2);
}

TEST_F(PlayerUpdate, AQuopplerStayingInTouchHalvesUntilTheTurn) {
  auto quoppler = toucher(ActorKind::Quoppler);
  std::vector<int> carried;
  for (int tick = 0; tick < 4; ++tick) {
    // Has to be set again in each round, because update() clears it. The amounts go 20, 10, 5, 2,
    // 1, and the touch after that finds 1 and brings the turn.
    player->contact = quoppler;
    player->update(game);
    carried.push_back(player->diamonds);
  }
  EXPECT_EQ(carried, (std::vector<int>{10, 5, 2, 1}));
  EXPECT_EQ(game.focusActor, player);
  player->contact = quoppler;
  player->update(game);
  EXPECT_NE(game.focusActor, player);
  EXPECT_EQ(game.focusActor->kind, ActorKind::Quoppler);
}

TEST_F(PlayerUpdate, TurnsIntoAFastQuopplerThatTheViewFollows) {
  // Both amounts that are too small to halve lead to the same turn.
  for (int carried : {0, 1}) {
    game.actors.clear();
    auto before = t.add<Person>(500, 500);
    // The turn took the Player out of the list in the round before, so it is put back behind the
    // other person. That order lets the test tell an append at the end from an insertion.
    game.actors.addLast(player);
    game.focusActor = player;
    game.difficulty.quopplerSpeed = 1;
    player->x = centre(10);
    player->y = centre(10);
    // South differs from the West that is drawn below, so a heading copied from the Player would
    // be noticed.
    player->heading = Heading::South;
    player->diamonds = carried;
    player->contact = toucher(ActorKind::Quoppler);
    // The draw is cut to a whole number: 7.999 gives 7, the code of West.
    t.random.pushReal(7.999);

    player->update(game);

    auto listed = t.listed();
    // The former Player has left the list and the new Quoppler has joined it, so the count stays
    // at two.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], before);
    EXPECT_EQ(listed[1], game.focusActor) << "appended at the end and followed by the view";
    ASSERT_EQ(game.focusActor->actorClass(), ActorClass::Quoppler);
    const Person& q = *game.focusActor;
    EXPECT_EQ(q.x, centre(10));
    EXPECT_EQ(q.y, centre(10));
    EXPECT_EQ(q.heading, Heading::West) << "drawn, not taken from the Player";
    EXPECT_EQ(q.speed, 2) << "not the quopplerSpeed of its construction";
    EXPECT_EQ(q.diamonds, 0);
    EXPECT_EQ(player->diamonds, carried) << "the last diamond stays with the former Player";
    EXPECT_EQ(player->contact, nullptr);
  }
}

// The range is drawn from 1 up to 8 and then cut, so 1.0 gives 1, 3.7 gives 3 and 7.999 gives 7.
// The log also proves that the turn takes a single draw; one more would shift all later random
// numbers.
TEST_F(PlayerUpdate, TheTurnedQuopplersHeadingIsDrawnFromOneToSeven) {
  for (double drawn : {1.0, 3.7, 7.999}) {
    game.actors.clear();
    game.actors.addLast(player);
    game.focusActor = player;
    player->diamonds = 1;
    player->contact = toucher(ActorKind::Quoppler);
    std::vector<RandomDraw> log;
    game.random.recordInto(&log);
    t.random.pushReal(drawn);
    player->update(game);
    // Recording must stop before log goes out of scope at the end of the round, or the generator
    // would keep a pointer to a dead vector.
    game.random.recordInto(nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].kind, RandomDraw::Kind::Rnd);
    EXPECT_EQ(log[0].lo, 1);
    EXPECT_EQ(log[0].hi, 8);
    EXPECT_EQ(game.focusActor->heading, headingFromCode(static_cast<int>(drawn)));
  }
}

// The turn does not end update(): the step, the drop and the animation still run for the old
// Player. It walks at speed 1 and is not knocked back by -8.
TEST_F(PlayerUpdate, TheFormerPlayerFinishesItsTickAtSpeedOne) {
  player->diamonds = 1;
  player->contact = toucher(ActorKind::Quoppler);
  hold({Key::W});
  pressSpace();
  player->update(game);
  EXPECT_EQ(player->speed, 1);
  EXPECT_EQ(player->y, centre(10) - 1);
  EXPECT_EQ(player->heading, Heading::North);
  EXPECT_EQ(player->animFrame, 1);
  // Its last diamond lands behind it, although it is no longer in the list.
  EXPECT_EQ(player->diamonds, 0);
  // Heading North was set by this tick's step, so behind is the tile to the south.
  EXPECT_EQ(game.tiles.at(10, 11), Diamond);
  EXPECT_EQ(game.focusActor->diamonds, 0);
}

// --- Walking by the keys -------------------------------------------------------------------------

struct KeysCase {
  std::string name;
  std::vector<Key> keys;
  // Matters for A and D, which build on the heading they find: plain North or South becomes a
  // diagonal, and any other heading gives plain West or East. That is why D after North gives
  // NorthEast, but D after NorthEast gives East.
  Heading headingBefore;
  std::vector<std::pair<int, int>> walls;  // tiles relative to the Player's tile
  int dx, dy;
  Heading headingAfter;
  // True when at least one key's step was carried out, even if the steps cancel out. It is kept
  // apart from dx and dy because W with S ends at 0, 0 and still animates.
  bool moved;
};

class Keys : public PlayerUpdate, public testing::WithParamInterface<KeysCase> {};

// The Player starts one pixel into its tile from the top-left corner, so W and A probe the
// neighbouring tiles to the north and west while S and D stay in its own tile.
TEST_P(Keys, WalkInTheOrderWSADAndSetTheHeading) {
  const KeysCase& c = GetParam();
  const int column = 10, row = 10;
  for (auto [dc, dr] : c.walls) game.tiles.set(column + dc, row + dr, Wall);
  // Tile 10 begins at pixel 80, so the Player starts at 81. A step of 2 north or west reaches 79,
  // in tile 9, while one south or east reaches 83 and stays in tile 10. Walls on the north and
  // west sides are thus enough to block a step.
  const int x0 = 8 * column + 1, y0 = 8 * row + 1;
  player->x = x0;
  player->y = y0;
  player->heading = c.headingBefore;
  // The keys come as a vector, which hold() with its initializer_list cannot take.
  for (Key key : {Key::W, Key::A, Key::S, Key::D}) t.keyboard.state.release(key);
  for (Key key : c.keys) t.keyboard.state.press(key);
  player->update(game);
  EXPECT_EQ(player->x - x0, c.dx);
  EXPECT_EQ(player->y - y0, c.dy);
  EXPECT_EQ(player->heading, c.headingAfter);
  EXPECT_EQ(player->animFrame, c.moved ? 1 : 0);
}

// Offsets in tiles as column and row, with rows growing southwards.
const std::pair<int, int> kNorth{0, -1}, kWest{-1, 0}, kNorthWest{-1, -1};

// Each key is tried alone, in the order W, S, A, D, and changes position and heading only if its
// own step is free. W with S therefore ends facing South, and W with D from East goes to North
// first and then to NorthEast. A blocked W leaves the old heading for D to build on: NorthEast
// after North, but East after East.
INSTANTIATE_TEST_SUITE_P(
    PlayerUpdate, Keys,
    testing::Values(
        KeysCase{"W", {Key::W}, Heading::None, {}, 0, -2, Heading::North, true},
        KeysCase{"S", {Key::S}, Heading::None, {}, 0, 2, Heading::South, true},
        KeysCase{"A", {Key::A}, Heading::None, {}, -2, 0, Heading::West, true},
        KeysCase{"D", {Key::D}, Heading::None, {}, 2, 0, Heading::East, true},
        KeysCase{"WAndSCancelFacingSouth",
                 {Key::W, Key::S},
                 Heading::None,
                 {},
                 0,
                 0,
                 Heading::South,
                 true},
        KeysCase{"AAndDCancelFacingEast",
                 {Key::A, Key::D},
                 Heading::None,
                 {},
                 0,
                 0,
                 Heading::East,
                 true},
        KeysCase{"WAndD", {Key::W, Key::D}, Heading::East, {}, 2, -2, Heading::NorthEast, true},
        KeysCase{"WAndA", {Key::W, Key::A}, Heading::East, {}, -2, -2, Heading::NorthWest, true},
        KeysCase{"SAndD", {Key::S, Key::D}, Heading::North, {}, 2, 2, Heading::SouthEast, true},
        KeysCase{"SAndA", {Key::S, Key::A}, Heading::North, {}, -2, 2, Heading::SouthWest, true},
        KeysCase{"DAfterNorth", {Key::D}, Heading::North, {}, 2, 0, Heading::NorthEast, true},
        KeysCase{"DAfterSouth", {Key::D}, Heading::South, {}, 2, 0, Heading::SouthEast, true},
        KeysCase{"DAfterNorthEast", {Key::D}, Heading::NorthEast, {}, 2, 0, Heading::East, true},
        KeysCase{"AAfterNorth", {Key::A}, Heading::North, {}, -2, 0, Heading::NorthWest, true},
        KeysCase{"AAfterSouth", {Key::A}, Heading::South, {}, -2, 0, Heading::SouthWest, true},
        KeysCase{"AAfterSouthWest", {Key::A}, Heading::SouthWest, {}, -2, 0, Heading::West, true},
        KeysCase{"WBlockedDFreeAfterNorth",
                 {Key::W, Key::D},
                 Heading::North,
                 {kNorth},
                 2,
                 0,
                 Heading::NorthEast,
                 true},
        KeysCase{"WBlockedDFreeAfterEast",
                 {Key::W, Key::D},
                 Heading::East,
                 {kNorth},
                 2,
                 0,
                 Heading::East,
                 true},
        KeysCase{"WBlockedAlone", {Key::W}, Heading::West, {kNorth}, 0, 0, Heading::West, false},
        KeysCase{"ABlockedAlone", {Key::A}, Heading::North, {kWest}, 0, 0, Heading::North, false},
        // After W the A probe lies in the north-west tile.
        KeysCase{"AProbesFromWhereWLeftIt",
                 {Key::W, Key::A},
                 Heading::None,
                 {kNorthWest},
                 0,
                 -2,
                 Heading::North,
                 true},
        KeysCase{"EverythingBlocked",
                 {Key::W, Key::A},
                 Heading::SouthEast,
                 {kNorth, kWest},
                 0,
                 0,
                 Heading::SouthEast,
                 false},
        KeysCase{"NoKey", {}, Heading::SouthEast, {}, 0, 0, Heading::SouthEast, false}),
    [](const testing::TestParamInfo<KeysCase>& info) { return info.param.name; });

TEST_F(PlayerUpdate, OnlyWallsBlockThePlayer) {
  // The cast gives the list one type, int, as the other codes have no name here.
  for (int code : {int(Diamond), 3, 9}) {
    // Put back for each code, since the step from 81 to 79 has already carried the Player into the
    // tile under test.
    player->x = 8 * 10 + 1;
    player->y = 8 * 10 + 1;
    game.tiles.set(10, 9, code);
    hold({Key::W});
    player->update(game);
    EXPECT_EQ(player->y, 8 * 10 - 1) << "code " << code;
  }
}

TEST_F(PlayerUpdate, TheHeadingThatADExamineIsTheOneOfThatMoment) {
  hold({Key::W});
  player->update(game);
  hold({Key::D});
  player->update(game);
  EXPECT_EQ(player->heading, Heading::NorthEast);
  // D is held for a second tick. The heading is now NorthEast and no longer plain North, so it
  // turns to East.
  player->update(game);
  EXPECT_EQ(player->heading, Heading::East);
  // With W held too, each tick sets North again before D is handled, so the diagonal stays and
  // does not flip between two headings.
  hold({Key::W, Key::D});
  for (int tick = 0; tick < 3; ++tick) {
    player->update(game);
    EXPECT_EQ(player->heading, Heading::NorthEast);
  }
}

// A speed of -8 reverses the movement but not the heading: D throws the Player eight pixels west
// while it faces East. The wall test applies to the place it is thrown to, so a wall to the south
// stops a held W and the heading stays None. With no key held the diamonds are halved, but nothing
// moves.
TEST_F(PlayerUpdate, KnockBackThrowsThePlayerAgainstEveryHeldKey) {
  const struct {
    std::string name;
    std::vector<Key> keys;
    bool wallBehind;
    int dx, dy;
    Heading heading;
  } cases[] = {
      {"NoKey", {}, false, 0, 0, Heading::None},
      {"W", {Key::W}, false, 0, 8, Heading::North},
      {"WIntoAWallBehind", {Key::W}, true, 0, 0, Heading::None},
      {"D", {Key::D}, false, -8, 0, Heading::East},
      {"A", {Key::A}, false, 8, 0, Heading::West},
      {"WAndD", {Key::W, Key::D}, false, -8, 8, Heading::NorthEast},
  };
  for (const auto& c : cases) {
    // Written for each row, so the wall of one case does not stay for the next.
    game.tiles.set(10, 11, c.wallBehind ? Wall : Floor);
    player->x = centre(10);
    player->y = centre(10);
    player->heading = Heading::None;
    player->animFrame = 0;
    // Each contact halves the load, so it starts at 20 again and must end at 10.
    player->diamonds = 20;
    player->contact = toucher(ActorKind::Quoppler);
    for (Key key : {Key::W, Key::A, Key::S, Key::D}) t.keyboard.state.release(key);
    for (Key key : c.keys) t.keyboard.state.press(key);
    player->update(game);
    EXPECT_EQ(player->x - centre(10), c.dx) << c.name;
    EXPECT_EQ(player->y - centre(10), c.dy) << c.name;
    EXPECT_EQ(player->heading, c.heading) << c.name;
    EXPECT_EQ(player->animFrame, c.dx != 0 || c.dy != 0 ? 1 : 0) << c.name;
    EXPECT_EQ(player->diamonds, 10) << c.name;
  }
}

// --- Dropping ---------------------------------------------------------------------------------

TEST_F(PlayerUpdate, DropsOneDiamondOnTheTileBehindItsHeading) {
  const struct {
    Heading heading;
    int dc, dr;  // the tile receiving the diamond, relative to the Player's
  } cases[] = {{Heading::North, 0, 1},  {Heading::NorthEast, -1, 1},
               {Heading::East, -1, 0},  {Heading::SouthEast, -1, -1},
               {Heading::South, 0, -1}, {Heading::SouthWest, 1, -1},
               {Heading::West, 1, 0},   {Heading::NorthWest, 1, 1}};
  for (const auto& c : cases) {
    // Clears the diamond of the round before, which the count of exactly one below depends on.
    t.fillGrid(Floor);
    player->heading = c.heading;
    player->diamonds = 5;
    hold({});
    pressSpace();
    player->update(game);
    EXPECT_EQ(game.tiles.at(10 + c.dc, 10 + c.dr), Diamond) << "heading " << c.heading;
    EXPECT_EQ(diamondTiles(), 1) << "heading " << c.heading;
    EXPECT_EQ(player->diamonds, 4) << "heading " << c.heading;
  }
}

// Anything but Floor refuses the diamond, even a code that is neither Wall nor Diamond. A heading
// of None has no tile behind it, so nothing is dropped although there is floor all around.
TEST_F(PlayerUpdate, ADropNeedsFloorBehindAHeadingAndADiamondToDrop) {
  const struct {
    std::string name;
    Heading heading;
    int carried;
    int behind;  // the code of the tile south of the Player, behind heading N
  } cases[] = {
      {"WallBehind", Heading::North, 5, Wall},      {"DiamondBehind", Heading::North, 5, Diamond},
      {"OddCodeBehind", Heading::North, 5, 5},      {"NoHeadingYet", Heading::None, 5, Floor},
      {"NoDiamondsLeft", Heading::North, 0, Floor},
  };
  for (const auto& c : cases) {
    t.fillGrid(Floor);
    game.tiles.set(10, 11, c.behind);
    player->heading = c.heading;
    player->diamonds = c.carried;
    hold({});
    pressSpace(2);
    player->update(game);
    EXPECT_EQ(game.tiles.at(10, 11), c.behind) << c.name;
    EXPECT_EQ(player->diamonds, c.carried) << c.name;
    EXPECT_EQ(pendingSpace(), 0) << c.name << ": the presses are spent all the same";
  }
}

TEST_F(PlayerUpdate, SeveralPressesDropOneDiamond) {
  player->heading = Heading::North;
  pressSpace(3);
  player->update(game);
  EXPECT_EQ(player->diamonds, 19);
  // The tile to the south now holds a diamond and would refuse another. Facing South puts free
  // floor behind the Player, so a press left over would really drop something.
  player->heading = Heading::South;
  player->update(game);
  EXPECT_EQ(player->diamonds, 19) << "no presses are left over for the next tick";
  EXPECT_EQ(diamondTiles(), 1);
}

TEST_F(PlayerUpdate, SpaceIsAskedAboutInEveryTick) {
  // A press in a tick with nothing to drop is used up there and cannot drop later.
  player->diamonds = 0;
  // With a heading and free floor behind it, the lack of diamonds is the one thing that stops the
  // drop.
  player->heading = Heading::North;
  pressSpace();
  player->update(game);
  EXPECT_EQ(pendingSpace(), 0);
  player->diamonds = 3;
  player->update(game);
  EXPECT_EQ(player->diamonds, 3);
  EXPECT_EQ(diamondTiles(), 0);
}

TEST_F(PlayerUpdate, APressCountedBeforeTheTickDropsInIt) {
  // For instance the space bar that resumed the game on the title screen.
  player->heading = Heading::West;
  pressSpace();
  player->update(game);
  EXPECT_EQ(game.tiles.at(11, 10), Diamond);
  EXPECT_EQ(player->diamonds, 19);
}

TEST_F(PlayerUpdate, TheDropFollowsThisTicksStep) {
  // Not moved yet, but D sets heading E before the drop: the diamond lands west of the new spot.
  hold({Key::D});
  pressSpace();
  // Starts at 86, so the step of 2 reaches 88, the first pixel of tile 11, and the tile behind is
  // the one just left. Were the drop done before the step, the heading would still be None and no
  // diamond would fall.
  player->x = 8 * 10 + 6;
  player->update(game);
  EXPECT_EQ(player->x, 8 * 11);
  EXPECT_EQ(game.tiles.at(10, 10), Diamond);
  EXPECT_EQ(player->diamonds, 19);
}

// --- Animation ----------------------------------------------------------------------------------

TEST_F(PlayerUpdate, AnimatesOnlyWhileMovingAndWraps) {
  hold({Key::D});
  player->animFrame = 6;
  player->update(game);
  EXPECT_EQ(player->animFrame, 7);
  player->update(game);
  EXPECT_EQ(player->animFrame, 0);
  hold({});
  player->update(game);
  EXPECT_EQ(player->animFrame, 0);
  // Out of range on purpose. It goes to 0 and not to 1, the remainder of 9 by 8, so the wrap is a
  // reset and not a modulo.
  player->animFrame = 9;
  player->update(game);
  EXPECT_EQ(player->animFrame, 0) << "wrapped in every tick, moving or not";
}

}  // namespace
}  // namespace zw
