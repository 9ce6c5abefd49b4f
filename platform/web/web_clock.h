// Clocks for the browser. The game never waits in them: a pass with nothing to do returns, and
// the page's main loop gives the turn back to the browser until its next animation frame.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/clock.h"

namespace zw {

// The page's millisecond clock (since the page loaded).
class WebClock : public Clock {
 public:
  std::int32_t milliSecs() override;
};

// A clock that stands still until a test lets the game take a step: each step moves it on by
// the least time that makes the next tick due, so a test script plays exactly one tick a step,
// however fast the browser runs.
class SteppedClock : public Clock {
 public:
  // `takeStep` is asked whenever the game waits; it returns true when a step is to be taken.
  explicit SteppedClock(std::function<bool()> takeStep) : takeStep_(std::move(takeStep)) {}

  std::int32_t milliSecs() override { return now_; }
  void idle() override;

 private:
  std::function<bool()> takeStep_;
  std::int32_t now_ = 0;
};

}  // namespace zw
