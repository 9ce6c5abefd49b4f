// A scripted game a test can step into while it runs: after any presented frame, whenever the
// game reads the clock, and whenever it reseeds its random generator. Drawing is recorded.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "rules/game.h"
#include "support/recording_canvas.h"
#include "support/scripted_game.h"

namespace zw::test {

class WatchedCanvas : public RecordingCanvas {
 public:
  void flip() override;

  // Frames presented so far, the title screen's and the game's alike.
  int frames = 0;
  // Runs right after the given frame (counted from 1) has been presented.
  std::map<int, std::vector<std::function<void()>>> afterFrame;
};

class WatchedClock : public ScriptedClock {
 public:
  std::int32_t milliSecs() override {
    if (onRead) onRead();
    return ScriptedClock::milliSecs();
  }
  std::function<void()> onRead;
};

class WatchedRandom : public ScriptedRandom {
 public:
  std::vector<std::uint32_t> seeds;
  std::function<void()> onSeed;

 protected:
  void reseed(std::uint32_t seed) override {
    if (onSeed) onSeed();
    seeds.push_back(seed);
    ScriptedRandom::reseed(seed);
  }
};

struct WatchedGame : ScriptedGame<WatchedCanvas, WatchedClock, WatchedRandom> {
  // The user taps `key` once the given frame (counted from 1) has been presented.
  void tapAfterFrame(int frame, Key key);
  void afterFrame(int frame, std::function<void()> action);
  // A loop that stops ticking would spin for ever: after `reads` more clock readings the user
  // gives up and presses Escape, so the test fails instead of hanging.
  void giveUpAfterClockReads(int reads);
};

}  // namespace zw::test
