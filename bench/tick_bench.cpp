// How long a game tick takes at growing populations, and what its parts cost.
#include <benchmark/benchmark.h>

#include "actors/interaction.h"
#include "actors/world_reset.h"
#include "game/game_loop.h"
#include "game/game_state.h"
#include "game/startup.h"
#include "world/growth.h"

namespace zw {
namespace {

// A headless game on the shipped map with `persons` villagers and a Normal share of Quopplers.
struct BenchGame {
  explicit BenchGame(int persons) {
    game.spriteSheet = sheets.sprites.get();
    game.tileSheet = sheets.tiles.get();
    game.mapPath = ZW_SOURCE_DIR "/res/map.txt";
    game.settings.personCount = persons;
    game.settings.startQuopplers = persons / 20;
    resetWorld(game);  // the first reset reads an all-Floor grid
    random.seed(7);
    resetWorld(game);  // this one places actors on the map's Floor, as a real game does
  }

  NullCanvas canvas;
  ScriptedKeyboard keyboard;
  ScriptedClock clock;
  GameRandom random;
  SpriteSheets sheets = blankSpriteSheets();
  Game game{{canvas, keyboard, clock, random}};
};

void BM_Tick(benchmark::State& state) {
  BenchGame bench(static_cast<int>(state.range(0)));
  for (auto _ : state) runTick(bench.game);
  state.counters["actors"] = static_cast<double>(bench.game.actors.count());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Tick)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

void BM_InteractActors(benchmark::State& state) {
  BenchGame bench(static_cast<int>(state.range(0)));
  for (auto _ : state) interactActors(bench.game);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_InteractActors)
    ->RangeMultiplier(2)
    ->Range(100, 3200)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

void BM_DaytimeGrowth(benchmark::State& state) {
  BenchGame bench(100);
  // No diamond multiplies, so every call scans the same map: the cost of the scan itself.
  bench.game.settings.growthThreshold = 600;
  for (auto _ : state) daytimeGrowth(bench.game);
}
BENCHMARK(BM_DaytimeGrowth)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zw

BENCHMARK_MAIN();
