// The two bits of maths the game needs: a sine taken in degrees and an absolute value.
#pragma once

#include <cmath>
#include <cstdint>

namespace zw {

namespace sine_detail {

// Taylor series of sine and cosine up to the 19th and 18th power, summed from the smallest term
// up: on |r| <= pi/4 the first term left out is below 1e-21, far under the last bit of a double.
inline double sineSeries(double r) {
  constexpr double kTerms[] = {-1.0 / 121645100408832000.0,
                               1.0 / 355687428096000.0,
                               -1.0 / 1307674368000.0,
                               1.0 / 6227020800.0,
                               -1.0 / 39916800.0,
                               1.0 / 362880.0,
                               -1.0 / 5040.0,
                               1.0 / 120.0,
                               -1.0 / 6.0};  // of r^19 down to r^3
  const double r2 = r * r;
  double sum = 0.0;
  for (double term : kTerms) sum = sum * r2 + term;
  return r + r * r2 * sum;
}

inline double cosineSeries(double r) {
  constexpr double kTerms[] = {-1.0 / 6402373705728000.0,
                               1.0 / 20922789888000.0,
                               -1.0 / 87178291200.0,
                               1.0 / 479001600.0,
                               -1.0 / 3628800.0,
                               1.0 / 40320.0,
                               -1.0 / 720.0,
                               1.0 / 24.0,
                               -1.0 / 2.0};  // of r^18 down to r^2
  const double r2 = r * r;
  double sum = 0.0;
  for (double term : kTerms) sum = sum * r2 + term;
  return 1.0 + r2 * sum;
}

}  // namespace sine_detail

// Single-precision sine of an angle in degrees. Computed here rather than by the C library, so
// that every build (Linux, Windows, the browser) gives the same bits from the same day clock:
// the libraries' sines differ in the last bit now and then. The angle becomes radians exactly
// as before, r is its distance from the nearest multiple of pi/2 (pi/2 in three parts, the
// first two short enough that multiples of them are exact), and a short series gives the rest.
// For every float from 0 to 360 this is the float that glibc's sine gives (tests/maths_test.cpp
// checks the day clock's angles, tools/windows/sine_sweep.cpp all of them).
inline float sinDeg(float degrees) {
  if (!std::isfinite(degrees)) return degrees - degrees;  // not a number, as the library gives
  // Beyond a turn, the angle within one: exact, and it keeps the quarter turns countable.
  if (std::fabs(degrees) > 360.0f) degrees = std::fmod(degrees, 360.0f);
  constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
  constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
  constexpr double kHalfPi[] = {0x1.921fb544p+0, 0x1.0b4611a6p-34, 0x1.3198a2e037073p-69};
  const double x = static_cast<double>(degrees) * kRadiansPerDegree;
  const double quarterTurns = std::floor(x * kTwoOverPi + 0.5);
  const double r =
      ((x - quarterTurns * kHalfPi[0]) - quarterTurns * kHalfPi[1]) - quarterTurns * kHalfPi[2];
  double sine = 0.0;
  switch (static_cast<std::int64_t>(quarterTurns) & 3) {
    case 0:
      sine = sine_detail::sineSeries(r);
      break;
    case 1:
      sine = sine_detail::cosineSeries(r);
      break;
    case 2:
      sine = -sine_detail::sineSeries(r);
      break;
    default:
      sine = -sine_detail::cosineSeries(r);
      break;
  }
  return static_cast<float>(sine);
}

// Absolute value that wraps for the most negative integer instead of overflowing.
inline std::int32_t absInt(std::int32_t value) {
  return value < 0 ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value)) : value;
}

}  // namespace zw
