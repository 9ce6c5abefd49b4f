// Checks the sine in degrees behind the daylight and the wrapping absolute value.
#include "platform/maths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace zw {
namespace {

struct SineCase {
  float degrees;
  float sine;
  float tolerance;
};

class SineInDegrees : public ::testing::TestWithParam<SineCase> {};

TEST_P(SineInDegrees, MatchesTheTable) {
  const SineCase& c = GetParam();
  EXPECT_NEAR(sinDeg(c.degrees), c.sine, c.tolerance) << c.degrees << " degrees";
}

INSTANTIATE_TEST_SUITE_P(
    Angles, SineInDegrees,
    ::testing::Values(SineCase{0.0f, 0.0f, 0.0f}, SineCase{90.0f, 1.0f, 0.0f},
                      SineCase{30.0f, 0.5f, 1e-6f}, SineCase{150.0f, 0.5f, 1e-6f},
                      SineCase{0.2f, 0.0034907f, 1e-6f}, SineCase{60.0f, 0.8660254f, 1e-6f},
                      SineCase{180.0f, 0.0f, 1e-6f}, SineCase{210.0f, -0.5f, 1e-6f},
                      SineCase{240.0f, -0.8660254f, 1e-6f}, SineCase{12.2f, 0.2113248f, 1e-6f}));

std::uint32_t bitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// What the game computed before it had a sine of its own: the C library's, in double.
float libraryDaylight(float degrees) {
  return static_cast<float>(
      std::sin(static_cast<double>(degrees) * (3.14159265358979323846 / 180.0)));
}

// The day clock runs from 0, or from 12 where a won game puts it, in float steps of 0.2 and
// back to 0 after 240. At each of these angles the game's sine gives the bits glibc's did, so
// the recorded traces stay as they were (other C libraries differ at some angles: the Windows
// one at 180 and 360).
TEST(SineInDegreesTest, GivesTheBitsOfTheCLibraryAtEveryAngleOfTheDayClock) {
  for (float start : {0.0f, 12.0f}) {
    float clock = start;
    for (int tick = 0; tick < 2 * 1201; ++tick) {
      clock = clock + 0.2f;
      if (clock > 240.0f) clock = 0.0f;
      ASSERT_EQ(bitsOf(sinDeg(clock)), bitsOf(libraryDaylight(clock)))
          << "at " << clock << " degrees, clock started at " << start;
    }
  }
}

TEST(SineInDegreesTest, KeepsTheLastBitsAtHalfAndWholeTurns) {
  const struct {
    float degrees;
    float sine;  // the sine of the nearest double to the angle in radians, rounded to float
  } cases[] = {{180.0f, 1.22464685e-16f}, {360.0f, -2.44929371e-16f}, {-180.0f, -1.22464685e-16f}};
  for (const auto& c : cases) EXPECT_EQ(bitsOf(sinDeg(c.degrees)), bitsOf(c.sine)) << c.degrees;
}

TEST(AbsIntTest, GivesTheMagnitudeAndWrapsAtTheMostNegative) {
  const struct {
    std::int32_t value;
    std::int32_t magnitude;
  } cases[] = {{0, 0},
               {7, 7},
               {-7, 7},
               {INT32_MAX, INT32_MAX},
               {-INT32_MAX, INT32_MAX},
               {INT32_MIN, INT32_MIN}};
  for (const auto& c : cases) EXPECT_EQ(absInt(c.value), c.magnitude) << c.value;
}

}  // namespace
}  // namespace zw
