// Counts the heap allocations the benchmark binary makes, so a benchmark can report how many a
// tick needs.
#pragma once

#include <cstdint>

namespace zw::bench {

// Allocations made through operator new since the program started.
std::uint64_t allocationsSoFar();

}  // namespace zw::bench
