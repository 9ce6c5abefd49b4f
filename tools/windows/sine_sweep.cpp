// sine_sweep: compares the game's sine (platform/maths.h) with the C library's for every float
// from 0 to 360 degrees and prints how many differ and a hash of the game's results. The hash is
// the same wherever the program runs; the count shows where the library goes its own way:
//   g++ -O2 -std=c++20 -I. tools/windows/sine_sweep.cpp -o sine_sweep && ./sine_sweep
//   x86_64-w64-mingw32-g++-win32 -O2 -std=c++20 -static -I. -o sine_sweep.exe
//     tools/windows/sine_sweep.cpp && /usr/lib/wine/wine64 sine_sweep.exe
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/maths.h"

namespace {

float librarySine(float degrees) {
  return static_cast<float>(
      std::sin(static_cast<double>(degrees) * (3.14159265358979323846 / 180.0)));
}

std::uint32_t bitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

int main() {
  std::uint64_t hash = 0x5A7AC4E1D00DF00DULL;
  std::uint64_t angles = 0, differ = 0;
  for (std::uint32_t bits = bitsOf(0.0f); bits <= bitsOf(360.0f); ++bits) {
    float degrees = 0;
    std::memcpy(&degrees, &bits, sizeof degrees);
    const float own = zw::sinDeg(degrees);
    hash = (hash ^ bitsOf(own)) * 0x9E3779B97F4A7C15ULL;
    hash ^= hash >> 29;
    ++angles;
    if (bitsOf(own) != bitsOf(librarySine(degrees))) {
      if (++differ <= 5) {
        std::printf("%.9g degrees: game %.9g, library %.9g\n", degrees, own, librarySine(degrees));
      }
    }
  }
  std::printf("%" PRIu64 " angles, %" PRIu64 " where the library differs, hash %016" PRIx64 "\n",
              angles, differ, hash);
}
