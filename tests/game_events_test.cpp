// The events the rules note for the sound effects: each rule notes its event once, where it
// happened, and nothing is noted where nothing worth hearing happened.
#include "rules/game_events.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/player.h"
#include "rules/quoppler.h"
#include "rules/tick.h"
#include "rules/zwackel.h"
#include "support/test_game.h"
#include "support/zwackel_in_front.h"

namespace zw {
namespace {

using test::centre;
using test::TestGame;

// A Player at tile [10, 10] that the view follows, a villager and a Quoppler beside it, a
// Zwackel far off at the front of the list; nothing touches anything until a case says so.
struct Scene {
  // The Zwackel goes in first so that it stands at the front of the list. At tile [60, 60] it is
  // 50 tiles from the Player, outside the view, while the villager and the Quoppler, two and four
  // tiles off, are well inside it.
  Scene() {
    zwackel = test::addZwackel(game, centre(60), centre(60));
    game.difficulty.lure = 0;
    player = t.add<Player>(centre(10), centre(10));
    // With 20 diamonds a Quoppler only knocks the Player back; cases about being turned or about
    // destroying the Zwackel set their own number.
    player->diamonds = 20;
    // noteInView measures from this actor, so a case that moves the Player moves the view with it.
    game.focusActor = player;
    villager = t.add<Person>(centre(12), centre(10));
    villager->diamonds = 3;
    villager->stepsLeft = 5;  // no re-planning in the tick under test
    quoppler = t.add<Quoppler>(centre(14), centre(10));
    quoppler->stepsLeft = 5;
  }

  void hold(Key key) { t.keyboard.state.press(key); }

  TestGame t;
  // Refers into `t`, so `t` must stay declared above it, and a copied Scene would still point at
  // the first one's game.
  Game& game = t.game;
  std::shared_ptr<Zwackel> zwackel;
  std::shared_ptr<Player> player;
  std::shared_ptr<Person> villager;
  std::shared_ptr<Quoppler> quoppler;
};

// One row of the table: `play` sets up a fresh Scene and runs the single rule under test, and
// `expected` is the exact list of events afterwards, empty where silence is the promise.
struct EventCase {
  std::string name;
  std::function<void(Scene&)> play;
  std::vector<GameEvent> expected;
};

// Drops the positions, so the table compares kinds, order and number only; where events happened
// is tested separately.
std::vector<GameEvent> eventsOf(const EventList& list) {
  std::vector<GameEvent> events;
  for (const NotedEvent& noted : list.noted()) events.push_back(noted.event);
  return events;
}

// One tick adds 0.2, so the clock goes from 179.9 to about 180.1 and crosses 180, where daylight
// turns from positive to negative.
void passDusk(Scene& s) {
  s.game.daytime.dayClock = 179.9f;
  advanceDayClock(s.game);
}

const std::vector<EventCase> kCases = {
    // Each rule notes its event once.
    {"the Player picks up a diamond",
     [](Scene& s) {
       s.t.setMap({"*"}, 10, 10);
       s.player->update(s.game);
     },
     {GameEvent::DiamondPickedUp}},
    {"the Player drops a diamond",
     [](Scene& s) {
       s.player->heading = Heading::East;
       s.t.keyboard.state.addHits(Key::Space, 1);
       s.player->update(s.game);
     },
     {GameEvent::DiamondDropped}},
    {"a Quoppler knocks the Player back",
     [](Scene& s) {
       // Setting `contact` by hand stands in for a collision, so the actors need not be moved
       // together; the actor's own update then acts on it.
       s.player->contact = s.quoppler;
       s.player->update(s.game);
     },
     {GameEvent::PlayerKnockedBack}},
    {"a Quoppler turns the Player with one diamond",
     [](Scene& s) {
       s.player->diamonds = 1;
       s.player->contact = s.quoppler;
       s.player->update(s.game);
     },
     {GameEvent::PlayerQuopped}},
    {"a Quoppler infects a villager without diamonds",
     [](Scene& s) {
       s.villager->diamonds = 0;
       s.villager->contact = s.quoppler;
       s.villager->update(s.game);
     },
     {GameEvent::VillagerInfected}},
    {"a Quoppler steps onto a diamond",
     [](Scene& s) {
       s.t.setMap({"*"}, 14, 10);
       s.quoppler->update(s.game);
     },
     {GameEvent::VillagerCured}},
    {"the Zwackel infects a villager",
     [](Scene& s) {
       // The villager is in view but the Zwackel is not, so this passes only if the event is
       // placed at the victim.
       s.zwackel->contact = s.villager;
       s.zwackel->update(s.game);
     },
     {GameEvent::VillagerInfected}},
    {"the Zwackel turns a Player with 99 diamonds",
     [](Scene& s) {
       // One diamond short of the 100 that destroy the Zwackel in the next case; the pair pins the
       // threshold from both sides.
       s.player->diamonds = 99;
       s.zwackel->contact = s.player;
       s.zwackel->update(s.game);
     },
     {GameEvent::PlayerQuopped}},
    {"a Player with 100 diamonds destroys the Zwackel",
     [](Scene& s) {
       s.player->diamonds = 100;
       s.zwackel->contact = s.player;
       s.zwackel->update(s.game);
     },
     {GameEvent::ZwackelDestroyed}},
    {"the sun sets", passDusk, {GameEvent::Dusk}},
    {"the sun rises as the day wraps",
     [](Scene& s) {
       // The value after 1200 ticks: another 0.2 takes it past 240, so the clock wraps to 0 and
       // the day begins.
       s.game.daytime.dayClock = 239.9975f;
       advanceDayClock(s.game);
     },
     {GameEvent::Dawn}},

    // Nothing worth hearing.
    {"the Player walks over Floor",
     [](Scene& s) {
       s.hold(Key::D);
       s.player->update(s.game);
     },
     {}},
    {"the Player steps onto a diamond, to pick it up in the next tick",
     [](Scene& s) {
       s.t.setMap({"*"}, 11, 10);
       // Still on tile 10, but one step east reaches tile 11. The pick-up belongs to the next
       // update, so this one must stay silent.
       s.player->x = 87;
       s.hold(Key::D);
       s.player->update(s.game);
     },
     {}},
    {"a villager slows the Player down",
     [](Scene& s) {
       s.player->contact = s.villager;
       s.player->update(s.game);
     },
     {}},
    {"Space with a Wall behind the Player",
     [](Scene& s) {
       s.t.setMap({"#"}, 9, 10);
       s.player->heading = Heading::East;
       s.t.keyboard.state.addHits(Key::Space, 1);
       s.player->update(s.game);
     },
     {}},
    {"Space without diamonds",
     [](Scene& s) {
       s.player->diamonds = 0;
       s.player->heading = Heading::East;
       s.t.keyboard.state.addHits(Key::Space, 1);
       s.player->update(s.game);
     },
     {}},
    {"a Quoppler robs a villager who still has diamonds",
     [](Scene& s) {
       // The villager keeps the Scene's 3 diamonds, so the contact costs it some without infecting
       // it.
       s.villager->contact = s.quoppler;
       s.villager->update(s.game);
     },
     {}},
    {"a villager picks up a diamond",
     [](Scene& s) {
       s.t.setMap({"*"}, 12, 10);
       s.villager->update(s.game);
     },
     {}},
    {"a villager is infected out of sight",
     [](Scene& s) {
       // 300 is the first distance outside the view; 299 would still be heard.
       s.villager->x = s.player->x + 300;
       s.villager->diamonds = 0;
       s.villager->contact = s.quoppler;
       s.villager->update(s.game);
     },
     {}},
    {"a Quoppler is cured out of sight, above the view",
     [](Scene& s) {
       // Moves the view instead of the Quoppler, which is then 50 tiles above the focus but only 4
       // to the side: the vertical distance alone must silence it.
       s.player->y = centre(60);
       s.t.setMap({"*"}, 14, 10);
       s.quoppler->update(s.game);
     },
     {}},
    {"the Zwackel infects a villager out of sight",
     [](Scene& s) {
       // The reverse of the infection in view: the victim now stands where the Zwackel is, far
       // from the Player.
       s.villager->x = s.zwackel->x;
       s.villager->y = s.zwackel->y;
       s.zwackel->contact = s.villager;
       s.zwackel->update(s.game);
     },
     {}},
    {"a Quoppler touches the Zwackel",
     [](Scene& s) {
       s.zwackel->contact = s.quoppler;
       s.zwackel->update(s.game);
     },
     {}},
    {"the clock passes noon",
     [](Scene& s) {
       s.game.daytime.dayClock = 90.0f;
       advanceDayClock(s.game);
     },
     {}},
    {"the night goes on after dusk",
     [](Scene& s) {
       passDusk(s);
       // Removes the Dusk just noted, so that only the tick from about 180.1 to 180.3 is judged.
       s.game.events.clear();
       advanceDayClock(s.game);
     },
     {}},
    {"the held clock after the win",
     [](Scene& s) {
       s.game.daytime.dayClock = 12.0f;
       advanceDayClock(s.game);
     },
     {}},
};

TEST(GameEvents, EachRuleNotesItsEventOnceAndNothingElseNotesAny) {
  for (const EventCase& c : kCases) {
    // A new Scene for each case, so no events, diamonds or contacts carry over.
    Scene scene;
    c.play(scene);
    EXPECT_EQ(eventsOf(scene.game.events), c.expected) << c.name;
  }
}

TEST(GameEvents, EventsKeepWhereTheyHappened) {
  Scene s;
  s.player->heading = Heading::East;
  s.t.keyboard.state.addHits(Key::Space, 1);
  s.player->update(s.game);
  // 200 to the left is inside the view, so the infection is noted, and at a place that can't be
  // mistaken for the Player's.
  s.villager->x = s.player->x - 200;
  s.villager->diamonds = 0;
  s.villager->contact = s.quoppler;
  s.villager->update(s.game);
  passDusk(s);
  // The drop lies 8 behind the Player, who faces east. Dusk belongs to no place: its flag is set
  // and its coordinates are 0.
  std::vector<NotedEvent> expected = {
      {GameEvent::DiamondDropped, false, s.player->x - 8, s.player->y},
      {GameEvent::VillagerInfected, false, s.player->x - 200, s.player->y},
      {GameEvent::Dusk, true, 0, 0}};
  auto noted = s.game.events.noted();
  EXPECT_EQ(std::vector<NotedEvent>(noted.begin(), noted.end()), expected);
}

TEST(GameEvents, AFullDayNotesOneDuskAndOneDawn) {
  Scene s;
  // The 1201st tick wraps the clock to 0, so 1201 ticks make one day and three days end exactly on
  // the third Dawn.
  for (int tick = 0; tick < 3 * 1201; ++tick) advanceDayClock(s.game);
  EXPECT_EQ(eventsOf(s.game.events),
            (std::vector<GameEvent>{GameEvent::Dusk, GameEvent::Dawn, GameEvent::Dusk,
                                    GameEvent::Dawn, GameEvent::Dusk, GameEvent::Dawn}));
}

TEST(GameEvents, TheViewIsTheWindowAroundTheFocusOnEverySide) {
  struct {
    // Offsets from the focus. Each axis is tried on both sides, and 299 against 300 shows that the
    // edge itself is already outside.
    int dx, dy;
    bool heard;
  } cases[] = {{0, 0, true},     {299, 299, true}, {-299, -299, true}, {300, 0, false},
               {-300, 0, false}, {0, 300, false},  {0, -300, false},   {-1000, 0, false}};
  for (const auto& c : cases) {
    Scene s;
    noteInView(s.game, GameEvent::VillagerCured, s.player->x + c.dx, s.player->y + c.dy);
    EXPECT_EQ(s.game.events.noted().size(), c.heard ? 1u : 0u) << c.dx << ", " << c.dy;
  }
}

TEST(GameEvents, AFullListDropsWhatComesAfterAndEmptiesOnClear) {
  EventList list;
  // Far more than the list holds: the first 64 stay and the rest are dropped without an error.
  for (int i = 0; i < 1000; ++i) list.note({GameEvent::Dawn, true, 0, 0});
  EXPECT_EQ(list.noted().size(), 64u);
  list.clear();
  EXPECT_TRUE(list.noted().empty());
}

}  // namespace
}  // namespace zw
