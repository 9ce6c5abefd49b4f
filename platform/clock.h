// The millisecond clock and the tick spacing test built on it.
#pragma once

#include <cstdint>

namespace zw {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds as a 32-bit signed counter; it wraps to negative values after about 24.8 days.
  virtual std::int32_t milliSecs() = 0;
  // Called while the game waits for its next tick, so a real clock can give the processor back.
  virtual void idle() {}
  // The same, knowing that the tick is due at `due` on this clock: a real clock may rest until
  // then instead of waking every millisecond to ask again. Either way the caller asks again.
  virtual void idleUntil(std::int32_t due) {
    static_cast<void>(due);
    idle();
  }
};

// The game ticks once more than this many milliseconds have passed since the last tick.
inline constexpr std::uint32_t kTickSpacing = 30;

// The first reading at which tickDue(last, reading, spacing) holds.
inline std::int32_t tickDueAt(std::int32_t last, std::uint32_t spacing = kTickSpacing) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(last) + spacing + 1);
}

// True when more than `spacing` milliseconds have passed from `last` to `now`. The difference
// is taken modulo 2^32, so the test keeps working across the wrap of the counter.
inline bool tickDue(std::int32_t last, std::int32_t now, std::uint32_t spacing = kTickSpacing) {
  return static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(last) > spacing;
}

// A clock driven by code: each reading returns the current time, then advances it by `step`.
class ScriptedClock : public Clock {
 public:
  std::int32_t milliSecs() override {
    std::int32_t t = now;
    now = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) + step);
    return t;
  }
  void idle() override { now = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) + 1); }

  std::int32_t now = 0;
  std::uint32_t step = 0;
};

// A clock for runs in which every pass of the game loop ticks (the simulator, replays): each
// reading comes one tick spacing and a millisecond after the one before, the first one after 0.
class TickingClock : public ScriptedClock {
 public:
  TickingClock() {
    step = kTickSpacing + 1;
    now = static_cast<std::int32_t>(step);
  }
};

}  // namespace zw
