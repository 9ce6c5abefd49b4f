// The interaction pass: who touches whom, whose reach counts, which contact an update sees, how
// the pass copes with actors removed and added while it runs, what it draws and what it counts.
#include "rules/interaction.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/player.h"
#include "rules/quoppler.h"
#include "rules/sparkle.h"
#include "support/test_game.h"

namespace zw {
namespace {

using test::centre;
using test::DrawCall;
using test::TestGame;

// A villager that does nothing of its own: it notes the contact its update sees and how often it
// is updated and drawn, and runs whatever the test hands it as its update.
class Probe : public Person {
 public:
  using Person::Person;
  void update(Game& game) override {
    ++updates;
    contactSeen = contact.get();
    contact = nullptr;
    if (onUpdate) onUpdate(*this, game);
    if (visits) visits->push_back(tag);
  }
  void draw(Game& game) override {
    ++draws;
    Actor::draw(game);
  }

  std::string tag;
  std::vector<std::string>* visits = nullptr;
  std::function<void(Probe&, Game&)> onUpdate;
  int updates = 0;
  int draws = 0;
  const Actor* contactSeen = nullptr;
};

class InteractionPass : public testing::Test {
 protected:
  InteractionPass() {
    // The view follows a Player that stays out of the list, far from the actors.
    focus = makeActor<Player>(game);
    focus->x = 1200;
    focus->y = 1200;
    game.focusActor = focus;
  }

  std::shared_ptr<Probe> probe(int x, int y, const std::string& tag = "") {
    auto p = t.add<Probe>(x, y);
    p->tag = tag;
    p->visits = &visits;
    return p;
  }

  TestGame t;
  Game& game = t.game;
  std::shared_ptr<Player> focus;
  std::vector<std::string> visits;
};

struct ReachCase {
  int dx, dy, reach, expected;
};

TEST(WithinReach, BothDifferencesMustLieStrictlyBelowTheReach) {
  const ReachCase cases[] = {
      {0, 0, 8, 1},   {7, 0, 8, 1},   {8, 0, 8, 0}, {0, 7, 8, 1},   {0, 8, 8, 0},
      {-7, -7, 8, 1}, {-8, 0, 8, 0},  {7, 8, 8, 0}, {12, 0, 16, 1}, {15, -15, 16, 1},
      {16, 0, 16, 0}, {12, 12, 8, 0}, {0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // Both x values first, then both y values, then the reach.
    EXPECT_EQ(withinReach(100 + c.dx, 100, 50 + c.dy, 50, c.reach), c.expected)
        << "dx " << c.dx << " dy " << c.dy << " reach " << c.reach;
  }
}

TEST_F(InteractionPass, TwoVillagersTouchAtSevenPixelsButNotAtEight) {
  const struct {
    int dx, dy;
    bool touch;
  } cases[] = {{7, 0, true}, {8, 0, false}, {0, 7, true}, {0, -8, false}, {7, 7, true}};
  for (const auto& c : cases) {
    game.actors.clear();
    auto a = probe(400, 400);
    auto b = probe(400 + c.dx, 400 + c.dy);
    interactActors(game);
    EXPECT_EQ(a->contactSeen, c.touch ? b.get() : nullptr) << c.dx << "," << c.dy;
    EXPECT_EQ(b->contactSeen, c.touch ? a.get() : nullptr) << c.dx << "," << c.dy;
  }
}

TEST_F(InteractionPass, TheReachOfTheActorFirstInTheListDecides) {
  // Twelve pixels apart: inside a reach of 16, outside one of 8.
  auto wide = probe(400, 400);
  wide->reach = 16;
  auto narrow = probe(412, 400);
  interactActors(game);
  EXPECT_EQ(wide->contactSeen, narrow.get());
  EXPECT_EQ(narrow->contactSeen, wide.get());

  game.actors.clear();
  auto narrowFirst = probe(400, 400);
  auto wideSecond = probe(412, 400);
  wideSecond->reach = 16;
  interactActors(game);
  EXPECT_EQ(narrowFirst->contactSeen, nullptr);
  EXPECT_EQ(wideSecond->contactSeen, nullptr);
}

TEST_F(InteractionPass, TheLastAssignmentBeforeAnUpdateIsTheContactItSees) {
  auto a = probe(400, 400);
  auto b = probe(403, 400);
  auto c = probe(405, 400);
  interactActors(game);
  // a's own loop meets b, then c: c is the last.
  EXPECT_EQ(a->contactSeen, c.get());
  // b's own loop meets c after a had set b's contact to a.
  EXPECT_EQ(b->contactSeen, c.get());
  // c has no loop partners left; the last loop that reached it was b's.
  EXPECT_EQ(c->contactSeen, b.get());
}

TEST_F(InteractionPass, AnActorNothingTouchesKeepsItsOldContact) {
  // The pass never clears a contact; only updates do.
  auto lonely = probe(400, 400);
  auto old = probe(900, 900);
  lonely->contact = old;
  interactActors(game);
  EXPECT_EQ(lonely->contactSeen, old.get());
}

TEST_F(InteractionPass, ASparkleInReachIsNoPersonAndWipesTheContact) {
  // A villager near a Quoppler and a Sparkle listed after the Quoppler: in both list orders the
  // villager's update sees no contact, so it is neither robbed nor infected.
  for (bool villagerFirst : {true, false}) {
    game.actors.clear();
    std::shared_ptr<Person> villager;
    if (villagerFirst) villager = t.add<Person>(400, 400);
    auto quoppler = t.add<Quoppler>(403, 400);
    if (!villagerFirst) villager = t.add<Person>(400, 400);
    auto sparkle = t.add<Sparkle>(401, 401);
    sparkle->kind = ActorKind::Sparkle;
    for (const std::shared_ptr<Person>& p : {villager, std::shared_ptr<Person>(quoppler)}) {
      p->stepsLeft = 5;
      p->heading = Heading::None;
    }
    villager->diamonds = 4;

    interactActors(game);

    EXPECT_EQ(villager->diamonds, 4) << villagerFirst;
    auto listed = t.listed();
    EXPECT_EQ(listed.size(), 3u) << "nobody infected, no sparkle spawned";
    Person* lastLoopOverTheSparkle =
        villagerFirst ? static_cast<Person*>(quoppler.get()) : villager.get();
    EXPECT_EQ(sparkle->contact.get(), lastLoopOverTheSparkle)
        << "the sparkle itself keeps the last Person whose loop reached it";
  }
}

TEST_F(InteractionPass, AnActorRemovedBeforeItsTurnIsSkippedButStillTouchable) {
  auto remover = probe(100, 100, "remover");
  auto removed = probe(400, 400, "removed");
  auto later = probe(404, 400, "later");
  remover->onUpdate = [victim = removed.get()](Probe&, Game& g) { removeActor(g.actors, victim); };

  interactActors(game);

  EXPECT_EQ(visits, (std::vector<std::string>{"remover", "later"}));
  EXPECT_EQ(removed->updates, 0);
  EXPECT_EQ(removed->draws, 0);
  EXPECT_EQ(later->contactSeen, removed.get());
  EXPECT_EQ(removed->contact.get(), later.get());
}

// Each case starts from the list a, b (b 4 pixels right of a), lets one of them change the list
// in its update and names the actors visited in this pass and in the next.
struct ListChangeCase {
  std::string name;
  std::string changer;
  bool removeB;
  bool removeSelf;
  std::vector<std::string> thisPass;
  std::vector<std::string> nextPass;
};

class ListChangesDuringThePass : public InteractionPass,
                                 public testing::WithParamInterface<ListChangeCase> {};

TEST_P(ListChangesDuringThePass, VisitsExactly) {
  const ListChangeCase& c = GetParam();
  auto a = probe(400, 400, "a");
  auto b = probe(404, 400, "b");
  auto added = makeActor<Probe>(game);
  added->tag = "new";
  added->visits = &visits;
  added->x = 402;
  added->y = 400;
  Probe& changer = c.changer == "a" ? *a : *b;
  changer.onUpdate = [&c, added, bPtr = b.get()](Probe& self, Game& g) {
    if (self.updates > 1) return;
    if (c.removeB) removeActor(g.actors, bPtr);
    if (c.removeSelf) removeActor(g.actors, &self);
    g.actors.addLast(added);
  };

  interactActors(game);
  EXPECT_EQ(visits, c.thisPass);
  visits.clear();
  interactActors(game);
  EXPECT_EQ(visits, c.nextPass);
}

INSTANTIATE_TEST_SUITE_P(
    InteractionPass, ListChangesDuringThePass,
    testing::Values(
        ListChangeCase{
            "AppendedIsVisitedLater", "a", false, false, {"a", "b", "new"}, {"a", "b", "new"}},
        ListChangeCase{"AppendedByTheLastWaitsForTheNextPass",
                       "b",
                       false,
                       false,
                       {"a", "b"},
                       {"a", "b", "new"}},
        ListChangeCase{
            "ReplacedSelfStillLetsTheNewOneIn", "a", false, true, {"a", "b", "new"}, {"b", "new"}},
        ListChangeCase{
            "RemovingTheLastThenAppendingEndsThePass", "a", true, false, {"a"}, {"a", "new"}},
        ListChangeCase{
            "LastReplacingItselfEndsThePass", "b", false, true, {"a", "b"}, {"a", "new"}}),
    [](const testing::TestParamInfo<ListChangeCase>& info) { return info.param.name; });

TEST_F(InteractionPass, AnAppendedActorPairsOnlyWithWhatIsLeftInTheSnapshot) {
  // a removes c and adds n on top of b and c. b's loop never sees n (n is not in the snapshot);
  // n's own loop finds only c, which was taken out of the list but not out of the snapshot.
  auto a = probe(100, 100, "a");
  auto b = probe(400, 400, "b");
  auto c = probe(403, 400, "c");
  auto n = makeActor<Probe>(game);
  n->x = 401;
  n->y = 400;
  a->onUpdate = [n, cPtr = c.get()](Probe&, Game& g) {
    removeActor(g.actors, cPtr);
    g.actors.addLast(n);
  };

  interactActors(game);

  EXPECT_EQ(b->contactSeen, c.get()) << "b's loop still meets the removed c";
  EXPECT_EQ(n->updates, 1);
  EXPECT_EQ(n->contactSeen, c.get());
  EXPECT_EQ(c->contact.get(), n.get());
}

TEST_F(InteractionPass, DrawsTheSpriteCentredOnTheActorRelativeToTheFocus) {
  auto p = probe(focus->x - 400, focus->y + 10);
  p->kind = ActorKind::Quoppler;
  p->animFrame = 3;
  interactActors(game);
  auto images = t.canvas.of(DrawCall::Op::Image);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].image, t.sheets.sprites.get());
  EXPECT_EQ(images[0].cell, 2 * 8 + 3);
  EXPECT_FLOAT_EQ(images[0].x, -400 - 8 + 300);
  EXPECT_FLOAT_EQ(images[0].y, 10 - 8 + 300);
}

TEST_F(InteractionPass, TheDrawTestIsOneSided) {
  const struct {
    int dx, dy;
    bool drawn;
  } cases[] = {
      {0, 0, true},    {-400, 0, true}, {0, -400, true},   {-5000, -5000, true}, {299, 299, true},
      {300, 0, false}, {0, 300, false}, {299, 300, false}, {1000, -1000, false},
  };
  for (const auto& c : cases) {
    game.actors.clear();
    auto p = probe(focus->x + c.dx, focus->y + c.dy);
    interactActors(game);
    EXPECT_EQ(p->draws, c.drawn ? 1 : 0) << c.dx << "," << c.dy;
  }
}

TEST_F(InteractionPass, TheDrawTestUsesThePositionAndFocusAfterTheUpdate) {
  auto stepsOut = probe(focus->x + 299, focus->y);
  stepsOut->onUpdate = [](Probe& self, Game&) { ++self.x; };
  auto stepsIn = probe(focus->x + 300, focus->y);
  stepsIn->onUpdate = [](Probe& self, Game&) { --self.x; };
  auto far = probe(3000, 3000);
  auto newFocus = makeActor<Player>(game);
  newFocus->x = 2900;
  newFocus->y = 2900;
  auto refocuses = probe(10, 10);
  refocuses->onUpdate = [newFocus](Probe&, Game& g) { g.focusActor = newFocus; };
  // Listed after the focus moved: drawn against the new focus.
  auto nearNewFocus = probe(2950, 2950);
  auto farFromNewFocus = probe(10, 3300);
  interactActors(game);
  EXPECT_EQ(stepsOut->draws, 0);
  EXPECT_EQ(stepsIn->draws, 1);
  EXPECT_EQ(far->draws, 0);
  EXPECT_EQ(refocuses->draws, 1) << "10 lies left of and above the new focus too";
  EXPECT_EQ(nearNewFocus->draws, 1);
  EXPECT_EQ(farFromNewFocus->draws, 0);
}

TEST_F(InteractionPass, AnActorThatLeftTheListInItsUpdateIsStillDrawn) {
  auto leaver = probe(focus->x, focus->y);
  leaver->onUpdate = [](Probe& self, Game& g) { removeActor(g.actors, &self); };
  interactActors(game);
  EXPECT_EQ(leaver->draws, 1);
  EXPECT_TRUE(t.listed().empty());
}

TEST_F(InteractionPass, AnInfectedVillagerIsDrawnOnceMoreAsAVillager) {
  focus->x = 400;
  focus->y = 400;
  auto villager = t.add<Person>(400, 400);
  auto quoppler = t.add<Quoppler>(403, 400);
  for (const std::shared_ptr<Person>& p : {villager, std::shared_ptr<Person>(quoppler)}) {
    p->stepsLeft = 5;
    p->heading = Heading::None;
  }
  interactActors(game);
  // Each actor has taken one animation step before it is drawn: the replaced villager (cell
  // 0 + 1), the Quoppler (16 + 1), the new Quoppler (16 + 1) and the sparkle the Quoppler set
  // off on the villager (24 + 1).
  std::vector<int> cells;
  for (const auto& call : t.canvas.of(DrawCall::Op::Image)) cells.push_back(call.cell);
  EXPECT_EQ(cells, (std::vector<int>{1, 17, 17, 25}));
}

TEST_F(InteractionPass, CountsEveryQuopplerVisitedIncludingReplacedOnes) {
  // cured: a Quoppler standing on a diamond, cured in its own update, still counted.
  // villager: infected by `robber`; the new Quoppler is counted when the pass reaches it.
  t.setMap({"*"}, 10, 10);
  auto cured = t.add<Quoppler>(centre(10), centre(10));
  auto villager = t.add<Person>(400, 400);
  auto robber = t.add<Quoppler>(403, 400);
  for (const std::shared_ptr<Person>& p :
       {std::shared_ptr<Person>(cured), villager, std::shared_ptr<Person>(robber)}) {
    p->stepsLeft = 5;
    p->heading = Heading::None;
  }
  game.quopplersOnMap = 99;

  interactActors(game);

  EXPECT_EQ(game.quopplersOnMap, 3);
  int quopplersListed = 0;
  for (const auto& a : t.listed()) quopplersListed += a->actorClass() == ActorClass::Quoppler;
  EXPECT_EQ(quopplersListed, 2) << "the robber and the newly infected villager";
}

TEST_F(InteractionPass, CountsInvisibleQuopplersAndStartsFromZero) {
  game.quopplersOnMap = 7;
  interactActors(game);
  EXPECT_EQ(game.quopplersOnMap, 0);
  // Far off-screen to the right and below: not drawn, still counted.
  auto hidden = t.add<Quoppler>(focus->x + 2000, focus->y + 2000);
  hidden->stepsLeft = 5;
  interactActors(game);
  EXPECT_EQ(game.quopplersOnMap, 1);
  EXPECT_TRUE(t.canvas.of(DrawCall::Op::Image).empty());
}

}  // namespace
}  // namespace zw
