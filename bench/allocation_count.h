// Counts the heap allocations the benchmark binary makes, so a benchmark can report how many a
// tick needs.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "rules/game.h"

namespace zw::bench {

// Allocations made through operator new since the program started.
std::uint64_t allocationsSoFar();

// Heap allocations and new actors per iteration: every allocation a tick makes in the steady
// state should be an actor the rules create.
struct AllocationCounter {
  explicit AllocationCounter(const Game& game)
      : game(game), allocations(allocationsSoFar()), actorIds(game.nextActorId) {}
  void report(benchmark::State& state) const {
    const auto per = [&](double n) {
      return benchmark::Counter(n, benchmark::Counter::kAvgIterations);
    };
    state.counters["allocs"] = per(double(allocationsSoFar() - allocations));
    state.counters["new_actors"] = per(double(game.nextActorId - actorIds));
    state.counters["actors"] = double(game.actors.count());
  }
  const Game& game;
  std::uint64_t allocations;
  std::int64_t actorIds;
};

}  // namespace zw::bench
