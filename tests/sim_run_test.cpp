// Checks how the simulator drives the game: the order of records, the seeds of later games,
// preset keys and population overrides, and keys held for the ticks the script names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "tools/sim/simulation.h"
#include "tools/sim/trace.h"
#include "tools/trace_format/input_error.h"

namespace zw::sim {
namespace {

const std::string kMap = std::string(ZW_SOURCE_DIR) + "/tests/golden/map.txt";

SimOptions Options(std::uint32_t ticks, std::uint32_t seed = 1) {
  SimOptions options;
  options.mapPath = kMap;
  options.ticks = ticks;
  options.seed = seed;
  return options;
}

// Everything but the ids, which depend on how many actors were made before.
std::vector<std::array<int, 6>> World(const Game& game) {
  std::vector<std::array<int, 6>> actors;
  game.actors.forEach([&](const ActorPtr& a) {
    auto p = asPerson(a);
    actors.push_back({kindCode(a->kind), a->x, a->y, p ? headingCode(p->heading) : -1,
                      p ? p->diamonds : -1, int(a->actorClass())});
  });
  return actors;
}

TEST(SimRunTest, RecordsFollowResetsAndTicksInOrder) {
  std::FILE* file = std::tmpfile();
  TraceWriter writer(file);
  SimOptions options = Options(3);
  KeyScript script = parseKeyScript("\nNEW\n", "keys");
  Simulation(options, script, &writer).run();

  std::rewind(file);
  std::vector<std::string> heads;
  std::string line;
  for (int c = std::getc(file); c != EOF; c = std::getc(file)) {
    if (c != '\n') {
      line += char(c);
      continue;
    }
    // The head of a record is what stands before its grid or its state.
    heads.push_back(line.substr(0, std::min(line.find(",\"grid\""), line.find(",\"state\""))));
    line.clear();
  }
  std::fclose(file);
  EXPECT_EQ(heads, (std::vector<std::string>{
                       "{\"type\":\"reset\",\"game\":0", "{\"type\":\"reset\",\"game\":1",
                       "{\"type\":\"tick\",\"game\":1,\"tick\":1", "{\"type\":\"reset\",\"game\":2",
                       "{\"type\":\"tick\",\"game\":2,\"tick\":2",
                       "{\"type\":\"tick\",\"game\":2,\"tick\":3"}));
}

TEST(SimRunTest, GameKIsSeededWithTheSeedPlusKMinusOne) {
  // Before any tick the grid is the map as loaded, so a new game at tick 1 builds the same world
  // as a first game with the next seed, also across the wrap of the 32-bit seed.
  for (std::uint32_t seed : {5u, 4294967295u}) {
    SimOptions secondGame = Options(1, seed);
    KeyScript newAtOnce = parseKeyScript("NEW", "keys");
    Simulation a(secondGame, newAtOnce, nullptr);
    a.run();

    SimOptions firstGame = Options(1, seed + 1);
    KeyScript none;
    Simulation b(firstGame, none, nullptr);
    b.run();
    EXPECT_EQ(World(a.game()), World(b.game())) << "seed " << seed;

    SimOptions sameSeed = Options(1, seed);
    Simulation c(sameSeed, none, nullptr);
    c.run();
    EXPECT_NE(World(a.game()), World(c.game())) << "seed " << seed;
  }
}

TEST(SimRunTest, PresetKeysApplyInTheOrderOneToFiveBeforeTheNewGame) {
  SimOptions options = Options(2);
  options.preset = 1;
  KeyScript script = parseKeyScript("\nNEW 4 2", "keys");
  Simulation sim(options, script, nullptr);
  sim.run();
  const Game& game = sim.game();
  EXPECT_EQ(game.difficulty.difficultyName, "Schwer");
  EXPECT_EQ(game.difficulty.startQuopplers, 50);
  EXPECT_EQ(game.difficulty.lure, 200);
  EXPECT_TRUE(game.gameActive);
}

TEST(SimRunTest, PopulationOverridesReplaceThePresetValues) {
  SimOptions options = Options(0);
  options.preset = 4;
  options.persons = 10;
  options.quopplers = 3;
  KeyScript none;
  Simulation sim(options, none, nullptr);
  sim.run();
  const Game& game = sim.game();
  EXPECT_EQ(game.difficulty.personCount, 10);
  EXPECT_EQ(game.difficulty.startQuopplers, 3);
  EXPECT_EQ(game.difficulty.greed, 200);
  // n - 1 of each, the Player and the Zwackel.
  EXPECT_EQ(game.actors.count(), 9u + 2u + 2u);
}

TEST(SimRunTest, KeysAreHeldOnlyForTheTicksOfTheirLines) {
  // East for two ticks, a pause, then west: the focus moves accordingly.
  const char* script = "D\nD\n\nA\n";
  std::vector<int> xs;
  for (std::uint32_t ticks = 0; ticks <= 5; ++ticks) {
    SimOptions options = Options(ticks);
    KeyScript keys = parseKeyScript(script, "keys");
    Simulation sim(options, keys, nullptr);
    sim.run();
    xs.push_back(sim.game().focusActor->x);
  }
  EXPECT_LT(xs[0], xs[1]);
  EXPECT_LT(xs[1], xs[2]);
  EXPECT_EQ(xs[2], xs[3]);
  EXPECT_GT(xs[3], xs[4]);
  EXPECT_EQ(xs[4], xs[5]);
}

// The sounds a run plays, as the browser tests compare the page's with: dusk falls on every map at
// the same tick, everywhere at once (full volume, in the middle); a walk over diamonds is heard
// where the player is. Ticks count on over a new game, as the trace's do.
TEST(SimRunTest, TheSoundLogGivesEachSoundItsTickFileVolumeAndPan) {
  std::FILE* file = std::tmpfile();
  SimOptions options = Options(1600);
  KeyScript script = parseKeyScript(std::string(600, '\n') + "NEW\n", "keys");
  Simulation(options, script, nullptr, {}, file).run();
  std::rewind(file);
  std::vector<std::string> lines;
  std::string line;
  for (int c = std::getc(file); c != EOF; c = std::getc(file)) {
    if (c != '\n') {
      line += char(c);
    } else {
      lines.push_back(line);
      line.clear();
    }
  }
  std::fclose(file);
  // A villager cured in view, right of the player; then the second game, started at tick 601,
  // sees its first dusk 900 ticks later.
  EXPECT_EQ(lines, (std::vector<std::string>{"109 cure.wav 0.886849105 0.149333343",
                                             "1501 dusk.wav 1 0"}));
}

TEST(SimRunTest, TheScriptIsReadOnlyAsFarAsTheTicksGo) {
  // Line 3 is bad: two ticks never read it, three ticks fail on it.
  for (std::uint32_t ticks : {2u, 3u}) {
    SimOptions options = Options(ticks);
    KeyScript keys = parseKeyScript("D\nD\nJUMP\n", "keys");
    Simulation sim(options, keys, nullptr);
    if (ticks == 2) {
      EXPECT_NO_THROW(sim.run());
    } else {
      EXPECT_THROW(sim.run(), InputError);
    }
  }
}

}  // namespace
}  // namespace zw::sim
