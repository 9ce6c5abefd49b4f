// What a game tick costs at growing populations, and what its parts cost: the interaction pass
// with the grid and with the brute-force reference side by side, the daytime growth scan, and
// the fingerprint a recording takes after every tick.
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "bench_game.h"
#include "game/fingerprint.h"
#include "rules/growth.h"
#include "rules/interaction.h"
#include "rules/tick.h"

namespace zw::bench {
namespace {

ContactSearch searchOf(const benchmark::State& state) {
  return state.range(0) == 0 ? ContactSearch::Grid : ContactSearch::BruteForce;
}

// Args: contact search (0 grid, 1 brute force), villagers.
void BM_Tick(benchmark::State& state) {
  HeadlessGame bench(int(state.range(1)), searchOf(state));
  for (int warmUp = 0; warmUp < 3; ++warmUp) runTick(bench.game);
  AllocationCounter counter(bench.game);
  for (auto _ : state) runTick(bench.game);
  counter.report(state);
  state.SetLabel(searchOf(state) == ContactSearch::Grid ? "grid" : "brute");
}
// Normal: 100 villagers and 5 Quopplers.
BENCHMARK(BM_Tick)
    ->ArgNames({"brute", "persons"})
    ->Args({0, 100})
    ->Args({1, 100})
    ->Unit(benchmark::kMicrosecond);
// The crowd: the same five ticks from the same world with each search.
BENCHMARK(BM_Tick)
    ->ArgNames({"brute", "persons"})
    ->Args({0, 10000})
    ->Args({1, 10000})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_InteractActors(benchmark::State& state) {
  HeadlessGame bench(int(state.range(1)), searchOf(state));
  interactActors(bench.game);
  AllocationCounter counter(bench.game);
  for (auto _ : state) interactActors(bench.game);
  counter.report(state);
  state.SetLabel(searchOf(state) == ContactSearch::Grid ? "grid" : "brute");
}
BENCHMARK(BM_InteractActors)
    ->ArgNames({"brute", "persons"})
    ->ArgsProduct({{0, 1}, {100, 300, 1000, 3000, 10000}})
    ->Unit(benchmark::kMicrosecond);

void BM_DaytimeGrowth(benchmark::State& state) {
  HeadlessGame bench(100, ContactSearch::Grid);
  // No diamond multiplies, so every call scans the same map: the cost of the scan itself.
  bench.game.growthThreshold = 600;
  for (auto _ : state) daytimeGrowth(bench.game);
}
BENCHMARK(BM_DaytimeGrowth)->Unit(benchmark::kMicrosecond);

// What recording or replaying adds to every tick.
void BM_Fingerprint(benchmark::State& state) {
  HeadlessGame bench(int(state.range(0)), ContactSearch::Grid);
  for (auto _ : state) benchmark::DoNotOptimize(fingerprint(bench.game));
}
BENCHMARK(BM_Fingerprint)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zw::bench
