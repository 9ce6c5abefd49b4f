// Checks the tick spacing test on the millisecond clock, also where the 32-bit counter wraps,
// and the scripted clock that drives the game in tests.
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zw {
namespace {

// The window's clock is the system's unsigned 32-bit tick count read as signed; that count wraps
// from 0xFFFFFFFF to 0 after about 49.7 days.
constexpr std::int32_t systemTicks(std::uint32_t count) { return static_cast<std::int32_t>(count); }

struct TickCase {
  const char* name;
  std::int32_t last;
  std::int32_t now;
  bool due;
};

class TickSpacing : public ::testing::TestWithParam<TickCase> {};

TEST_P(TickSpacing, NeedsMoreThan30Milliseconds) {
  const TickCase& c = GetParam();
  EXPECT_EQ(tickDue(c.last, c.now), c.due) << c.last << " -> " << c.now;
}

// A clock told when the tick is due may rest until then: it must be the first reading that ticks.
TEST_P(TickSpacing, TickDueAtIsTheFirstReadingThatTicks) {
  const std::int32_t last = GetParam().last;
  const std::int32_t due = tickDueAt(last);
  EXPECT_TRUE(tickDue(last, due)) << last;
  EXPECT_FALSE(tickDue(last, std::int32_t(std::uint32_t(due) - 1u))) << last;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TickSpacing,
    ::testing::Values(
        TickCase{"SameMoment", 5000, 5000, false}, TickCase{"ThirtyApart", 5000, 5030, false},
        TickCase{"ThirtyOneApart", 5000, 5031, true}, TickCase{"LongPause", 5000, 900000, true},
        TickCase{"FirstTickAtStart", 0, 31, true}, TickCase{"TooSoonAtStart", 0, 30, false},
        TickCase{"AcrossTheWrap36Apart", INT32_MAX - 10, INT32_MIN + 25, true},
        TickCase{"AcrossTheWrap30Apart", INT32_MAX - 10, INT32_MIN + 19, false},
        TickCase{"AcrossTheWrap31Apart", INT32_MAX - 10, INT32_MIN + 20, true},
        TickCase{"JustBeforeTheWrap", INT32_MAX - 40, INT32_MAX, true},
        TickCase{"NegativeToNegative", INT32_MIN + 100, INT32_MIN + 131, true},
        TickCase{"NegativeTooSoon", -1000, -970, false},
        TickCase{"NeverTickedAndClockFarNegative", 0, INT32_MIN + 5, true},
        TickCase{"NeverTickedAndClockJustNegative", 0, -1, true},
        TickCase{"SystemCountWraps31Apart", systemTicks(0xFFFFFFF5u), systemTicks(20u), true},
        TickCase{"SystemCountWraps30Apart", systemTicks(0xFFFFFFF5u), systemTicks(19u), false},
        TickCase{"SystemCountWraps1Apart", systemTicks(0xFFFFFFFFu), systemTicks(0u), false},
        TickCase{"SystemCountWrapsInALongPause", systemTicks(0xFFFFFFFBu), systemTicks(900000u),
                 true},
        TickCase{"NeverTickedAndSystemCountAtTheTop", systemTicks(0u), systemTicks(0xFFFFFFFFu),
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptedClockTest, EachReadingAdvancesByTheStepAcrossTheWrap) {
  ScriptedClock clock;
  clock.now = INT32_MAX - 20;
  clock.step = 15;
  EXPECT_EQ(clock.milliSecs(), INT32_MAX - 20);
  EXPECT_EQ(clock.milliSecs(), INT32_MAX - 5);
  EXPECT_EQ(clock.milliSecs(), INT32_MIN + 9);
  EXPECT_EQ(clock.now, INT32_MIN + 24);
}

TEST(ScriptedClockTest, StandsStillWithoutAStepAndIdlingMovesItOn) {
  ScriptedClock clock;
  clock.now = 100;
  EXPECT_EQ(clock.milliSecs(), 100);
  EXPECT_EQ(clock.milliSecs(), 100);
  clock.idle();
  clock.idle();
  EXPECT_EQ(clock.milliSecs(), 102);
  clock.idleUntil(500);  // a scripted clock moves on as it does for idle, whatever is due
  EXPECT_EQ(clock.milliSecs(), 103);
}

TEST(ScriptedClockTest, TicksEveryThirtyOneMillisecondsAcrossTheWrap) {
  ScriptedClock clock;
  clock.now = INT32_MAX - 100;
  clock.step = 1;
  std::int32_t last = clock.milliSecs();
  int ticks = 0;
  for (int reading = 0; reading < 31 * 10; ++reading) {
    const std::int32_t now = clock.milliSecs();
    if (tickDue(last, now)) {
      last = now;
      ++ticks;
    }
  }
  EXPECT_EQ(ticks, 10);
}

}  // namespace
}  // namespace zw
