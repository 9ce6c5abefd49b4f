// The grid's contacts against the brute-force reference: the same random worlds run with both
// searches must agree on every actor, every tile and every random draw after every tick, and on
// the contact each actor sees when its update runs. The grid search finds the pairs of actors
// spread thinly once a pass (ContactPairs) and searches by turns in a crowd (ContactGrid); the
// worlds are of both kinds.
#include "actors/contact_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "rules/interaction.h"
#include "rules/player.h"
#include "rules/quoppler.h"
#include "rules/sparkle.h"
#include "rules/tick.h"
#include "rules/zwackel.h"
#include "support/scripted_game.h"
#include "tools/trace_format/trace_state.h"

namespace zw {
namespace {

using World = test::ScriptedGame<NullCanvas, ScriptedClock, GameRandom>;

// Places that are hard for a grid: bucket borders, one spot shared by many, negative
// coordinates, beyond the map and far beyond it.
int awkwardCoordinate(std::mt19937& pick, int centre) {
  switch (pick() % 8) {
    case 0:
      return centre;
    case 1:
      return int(pick() % 100) * kContactBucketSize + int(pick() % 3) - 1;
    case 2:
      return -int(pick() % 40) - 1;
    case 3:
      return 1608 + int(pick() % 60);
    case 4:
      return pick() % 2 ? -100000 : 100000;
    default:
      return centre + int(pick() % 33) - 16;
  }
}

// How the actors of a world stand: around a few spots; all of them crowded on one, so close that
// there are more pairs within reach than a pass keeps; or thousands all over the world, as many
// for its size as the simulator's crowd of 10,000 villagers, so that the pass looks at its
// buckets the way it does in a crowd.
enum class Crowding { FewSpots, OneSpot, AllOver };

// A random world: walls, diamonds and floor anywhere, crowds of every kind of actor on a few
// spots, the Zwackel at the front, and a Player that is either nearly broke (it turns into a
// Quoppler when touched) or rich enough to destroy the Zwackel.
void buildWorld(World& w, unsigned seed, Crowding crowding) {
  std::mt19937 pick(seed);
  Game& game = w.game;
  game.contactSearch = ContactSearch::Grid;
  for (int c = 0; c < game.tiles.columns(); ++c) {
    for (int r = 0; r < game.tiles.rows(); ++r) {
      unsigned roll = pick() % 100;
      game.tiles.set(c, r, roll < 8 ? Wall : roll < 20 ? Diamond : Floor);
    }
  }
  game.difficulty = kPresets[pick() % 5];
  // Growth by day, but not so fast that sparkles swamp the world; none around a crowd, where
  // the sparkles of the diamonds that grow would swamp it.
  game.growthThreshold = 560 + int(pick() % 41);
  if (crowding == Crowding::OneSpot) game.growthThreshold = 600;
  game.daytime.dayClock = float(pick() % 240);

  const int spots = 1 + int(pick() % 6);
  std::vector<std::pair<int, int>> centres;
  for (int s = 0; s < spots; ++s) {
    centres.emplace_back(int(pick() % 1608), int(pick() % 1608));
  }
  auto place = [&](Actor& actor) {
    auto [cx, cy] = centres[pick() % centres.size()];
    if (crowding == Crowding::OneSpot) {
      actor.x = centres[0].first + int(pick() % 5) - 2;
      actor.y = centres[0].second + int(pick() % 5) - 2;
      return;
    }
    if (crowding == Crowding::AllOver) {
      actor.x = awkwardCoordinate(pick, int(pick() % 1608));
      actor.y = awkwardCoordinate(pick, int(pick() % 1608));
      return;
    }
    actor.x = awkwardCoordinate(pick, cx);
    actor.y = awkwardCoordinate(pick, cy);
  };
  auto addPerson = [&](std::shared_ptr<Person> p) {
    place(*p);
    p->heading = headingFromCode(int(pick() % 9));
    p->diamonds = int(pick() % 3);
    p->stepsLeft = int(pick() % 12) - 1;
    game.actors.addLast(p);
  };

  auto player = makeActor<Player>(game);
  game.focusActor = player;
  const int actors = crowding == Crowding::OneSpot   ? 60 + int(pick() % 60)
                     : crowding == Crowding::AllOver ? 1500 + int(pick() % 1000)
                                                     : 20 + int(pick() % 180);
  for (int n = 0; n < actors; ++n) {
    unsigned kind = pick() % 10;
    if (kind < 6) {
      addPerson(makeActor<Person>(game));
    } else if (kind < 9) {
      addPerson(makeActor<Quoppler>(game));
    } else {
      auto sparkle = makeActor<Sparkle>(game);
      sparkle->kind = ActorKind::Sparkle;
      sparkle->animFrame = int(pick() % 8);
      place(*sparkle);
      game.actors.addLast(sparkle);
    }
  }
  place(*player);
  player->diamonds = pick() % 2 ? int(pick() % 2) : kDiamondsToWin + int(pick() % 5);
  // A Zwackel destroyed in a crowd would make diamonds grow fast there.
  if (crowding == Crowding::OneSpot) player->diamonds = 1;
  game.actors.addLast(player);

  auto zwackel = makeActor<Zwackel>(game);
  place(*zwackel);
  if (seed % 3 == 0) {
    // Within the Zwackel's reach: it infects the Player or falls to it.
    player->x = zwackel->x + int(pick() % 31) - 15;
    player->y = zwackel->y + int(pick() % 31) - 15;
  }
  zwackel->kind = ActorKind::Zwackel;
  zwackel->reach = 16;
  game.actors.addFirst(zwackel);
  w.random.seed(seed);
}

// The world as the trace would show it after a tick.
std::string stateOf(const Game& game) {
  std::string out;
  sim::appendState(out, game);
  return out;
}

bool sameDraws(const std::vector<RandomDraw>& a, const std::vector<RandomDraw>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.kind == y.kind && x.lo == y.lo && x.hi == y.hi && x.result == y.result;
  });
}

// What happened in the runs, to show the worlds reach the cases that matter.
struct Seen {
  int infections = 0, cures = 0, playersInfected = 0, zwackelsDestroyed = 0, sparkles = 0;
};

bool zwackelFirst(const Game& game) {
  ActorPtr first = game.actors.first();
  return first && first->actorClass() == ActorClass::Zwackel;
}

// Later updates of the same tick may overwrite the ticker, so some events go unseen here.
void note(Seen& seen, const Game& game, const std::string& tickerBefore, bool hadZwackel) {
  if (game.tickerText != tickerBefore) {
    seen.infections += game.tickerText == "Einen hats erwischt: quoppeD :(";
    seen.cures += game.tickerText == "Jemand wurde Unquopped! :)";
  }
  seen.zwackelsDestroyed += hadZwackel && !zwackelFirst(game);
  game.actors.forEach([&](const ActorPtr& a) {
    seen.sparkles += a->actorClass() == ActorClass::Sparkle && a->animFrame == 0;
  });
}

// Runs the same world with both searches for some ticks of random keys; every tick must leave
// them alike.
void runSideBySide(unsigned seed, Crowding crowding, int ticks, Seen& seen) {
  World grid, brute;
  buildWorld(grid, seed, crowding);
  buildWorld(brute, seed, crowding);
  brute.game.contactSearch = ContactSearch::BruteForce;
  std::vector<RandomDraw> gridDraws, bruteDraws;
  grid.random.recordInto(&gridDraws);
  brute.random.recordInto(&bruteDraws);
  std::mt19937 keys(seed);
  bool playerInfected = false;
  for (int tick = 1; tick <= ticks; ++tick) {
    for (Key key : {Key::W, Key::A, Key::S, Key::D}) {
      const bool held = keys() % 3 == 0;
      for (World* w : {&grid, &brute}) {
        if (held) {
          w->keyboard.state.press(key);
        } else {
          w->keyboard.state.release(key);
        }
      }
    }
    if (keys() % 4 == 0) {
      grid.keyboard.state.addHits(Key::Space, 1);
      brute.keyboard.state.addHits(Key::Space, 1);
    }
    const std::string tickerBefore = grid.game.tickerText;
    const bool hadZwackel = zwackelFirst(grid.game);
    gridDraws.clear();
    bruteDraws.clear();
    runTick(grid.game);
    runTick(brute.game);
    ASSERT_EQ(stateOf(grid.game), stateOf(brute.game)) << "tick " << tick;
    ASSERT_EQ(grid.game.tiles.cells(), brute.game.tiles.cells()) << "tick " << tick;
    ASSERT_TRUE(sameDraws(gridDraws, bruteDraws)) << "tick " << tick;
    note(seen, grid.game, tickerBefore, hadZwackel);
    if (!playerInfected && grid.game.focusActor->kind == ActorKind::Quoppler) {
      playerInfected = true;
      ++seen.playersInfected;
    }
  }
}

TEST(ContactGrid, RandomWorldsRunTheSameAsWithTheBruteForcePass) {
  Seen seen;
  for (unsigned seed = 1; seed <= 32; ++seed) {
    SCOPED_TRACE(testing::Message() << "world " << seed);
    runSideBySide(seed, Crowding::FewSpots, 120, seen);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(seen.infections, 0);
  EXPECT_GT(seen.cures, 0);
  EXPECT_GT(seen.playersInfected, 0);
  EXPECT_GT(seen.zwackelsDestroyed, 0);
  EXPECT_GT(seen.sparkles, 0);
}

TEST(ContactGrid, WorldsCrowdedAllOverRunTheSameAsWithTheBruteForcePass) {
  Seen seen;
  for (unsigned seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(testing::Message() << "world " << seed);
    runSideBySide(seed, Crowding::AllOver, 8, seen);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(seen.infections, 0);
}

// More pairs within reach than a pass keeps, until the crowd walks apart: the turns search for
// themselves.
TEST(ContactGrid, WorldsCrowdedOnOneSpotRunTheSameAsWithTheBruteForcePass) {
  Seen seen;
  for (unsigned seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(testing::Message() << "world " << seed);
    runSideBySide(seed, Crowding::OneSpot, 20, seen);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(seen.infections, 0);
}

// A villager that notes the contact its update sees and then changes the list the way a test
// tells it to, so the pass meets every kind of change at every place in the list.
class Editor : public Person {
 public:
  using Person::Person;
  void update(Game& game) override {
    log->push_back(std::to_string(id) + ":" + (contact ? std::to_string(contact->id) : "-"));
    contact = nullptr;
    if (onUpdate) onUpdate(*this, game);
  }
  std::vector<std::string>* log = nullptr;
  std::function<void(Editor&, Game&)> onUpdate;
};

// Builds the same crowd of editors in a game: each update may step, remove another actor (one
// not reached yet, or one passed), remove itself, append a newcomer, put a removed actor back,
// or list itself a second time.
struct EditorCrowd {
  EditorCrowd(unsigned seed, ContactSearch search, Crowding crowding,
              std::vector<std::string>* log)
      : pick(seed), crowding(crowding) {
    Game& game = w.game;
    game.contactSearch = search;
    auto focus = makeActor<Player>(game);
    game.focusActor = focus;
    const int count = crowding == Crowding::AllOver ? 1500 + int(pick() % 1000)
                      : (crowding == Crowding::OneSpot ? 40 : 2) + int(pick() % 60);
    for (int n = 0; n < count; ++n) game.actors.addLast(newcomer(log));
  }

  std::shared_ptr<Editor> newcomer(std::vector<std::string>* log) {
    auto e = makeActor<Editor>(w.game);
    const bool onSpot = crowding == Crowding::OneSpot, allOver = crowding == Crowding::AllOver;
    const int centre = allOver ? int(pick() % 1608) : 500;
    e->x = onSpot ? 500 + int(pick() % 3) : awkwardCoordinate(pick, centre);
    e->y = onSpot ? 500 + int(pick() % 3) : awkwardCoordinate(pick, allOver ? int(pick() % 1608) : 500);
    e->reach = pick() % 5 == 0 ? 16 : pick() % 9 == 0 ? int(pick() % 40) : 8;
    e->log = log;
    e->onUpdate = [this, log](Editor& self, Game& game) {
      switch (pick() % 12) {
        case 0:
          self.x += int(pick() % 41) - 20;
          break;
        case 1: {
          ActorPtr other = game.actors.valueAtIndex(pick() % (game.actors.count() + 1));
          if (other) {
            removed.push_back(other);
            removeActor(game.actors, other.get());
          }
          break;
        }
        case 2:
          removeActor(game.actors, &self);
          break;
        case 3:
          game.actors.addLast(newcomer(log));
          break;
        case 4:
          if (!removed.empty()) {
            game.actors.addLast(removed.back());
            removed.pop_back();
          }
          break;
        case 5:
          if (pick() % 8 == 0) game.actors.addLast(game.actors.first());
          break;
        default:
          break;
      }
    };
    return e;
  }

  World w;
  std::mt19937 pick;
  Crowding crowding;
  std::vector<ActorPtr> removed;
};

TEST(ContactGrid, EveryUpdateSeesTheContactTheBruteForcePassGives) {
  const struct {
    Crowding crowding;
    unsigned crowds;
    const char* where;
  } cases[] = {{Crowding::FewSpots, 300, "around one spot"},
               {Crowding::OneSpot, 300, "on one spot"},
               {Crowding::AllOver, 6, "all over"}};
  for (const auto& [crowding, crowds, where] : cases) {
    for (unsigned seed = 1; seed <= crowds; ++seed) {
      SCOPED_TRACE(testing::Message() << "crowd " << seed << " " << where);
      std::vector<std::string> gridLog, bruteLog;
      EditorCrowd grid(seed, ContactSearch::Grid, crowding, &gridLog);
      EditorCrowd brute(seed, ContactSearch::BruteForce, crowding, &bruteLog);
      for (int pass = 0; pass < 6; ++pass) {
        interactActors(grid.w.game);
        interactActors(brute.w.game);
        ASSERT_EQ(gridLog, bruteLog) << "pass " << pass;
      }
    }
  }
}

}  // namespace
}  // namespace zw
