// Checks the sine in degrees behind the daylight and the wrapping absolute value.
#include "platform/maths.h"

#include <gtest/gtest.h>

#include <cstdint>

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
