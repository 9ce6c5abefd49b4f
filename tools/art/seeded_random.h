// Fixed-seed random numbers, so that every run of the resource generator paints the same files.
#pragma once

#include <cstdint>

namespace art {

// SplitMix64: tiny, fast and with a fully determined sequence for a given seed.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // Uniform integer from lo to hi, both included.
  int between(int lo, int hi) {
    auto span = static_cast<std::uint64_t>(std::int64_t{hi} - lo + 1);
    return lo + static_cast<int>(next() % span);
  }

  // Uniform real in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

  bool chance(double probability) { return unit() < probability; }

 private:
  std::uint64_t state_;
};

}  // namespace art
