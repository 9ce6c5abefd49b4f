// The two bits of maths the game needs: a sine taken in degrees and an absolute value.
#pragma once

#include <cmath>
#include <cstdint>

namespace zw {

// Single-precision sine of an angle in degrees.
inline float sinDeg(float degrees) {
  return static_cast<float>(
      std::sin(static_cast<double>(degrees) * (3.14159265358979323846 / 180.0)));
}

// Absolute value that wraps for the most negative integer instead of overflowing.
inline std::int32_t absInt(std::int32_t value) {
  return value < 0 ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value)) : value;
}

}  // namespace zw
