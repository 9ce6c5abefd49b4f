// What the browser tests reach through their own build of the page (zwackel-test.html, never
// shipped): the game's state as the simulator's trace writes it, the sheet pixels as the graphics
// card holds them, and (with ?seed=N) a key script played one tick per step, or steps that leave
// the keys to the page's own controls, and the run recorded as the desktop's --record writes it.
// The rules know nothing of this: the hooks only stand in for the user and the clock, as the
// simulator does.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/recorder.h"
#include "game/run_observer.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "platform/text_sink.h"
#include "tools/trace_format/key_script.h"

namespace zw {

struct Game;
class WebCanvas;

// The game's generator, but game k is seeded with base + k - 1 instead of the millisecond clock,
// as zwackel-sim --seed does.
class TestSeededRandom : public GameRandom {
 public:
  explicit TestSeededRandom(std::uint32_t base) : next_(base) {}

  // What the last game was really seeded with.
  std::uint32_t lastSeed() const { return next_ - 1; }

 protected:
  void reseed(std::uint32_t) override { GameRandom::reseed(next_++); }

 private:
  std::uint32_t next_;
};

// Records the run for the tests (docs/recording.md), with the seeds the test's generator really
// used: the game hands its observers the clock's milliseconds, which that generator ignores.
class TestRecording : public RunObserver {
 public:
  TestRecording(Keyboard& keyboard, const TestSeededRandom& random);

  // The keyboard to give the game.
  Keyboard& keyboard() { return recorder_.keyboard(); }
  // Call right after start-up.
  void startedUp(const Game& game) { recorder_.startedUp(game); }
  // Ends the recording (nothing is recorded after it) and returns it whole.
  const std::string& finish();

  void newGameStarted(const Game& game, std::uint32_t) override {
    recorder_.newGameStarted(game, random_.lastSeed());
  }
  void gameResuming(const Game& game) override { recorder_.gameResuming(game); }
  void tickStarting(const Game& game) override { recorder_.tickStarting(game); }
  void tickEnded(const Game& game) override { recorder_.tickEnded(game); }
  void gamePaused(const Game& game) override { recorder_.gamePaused(game); }

 private:
  const TestSeededRandom& random_;
  StringSink text_;
  Recorder recorder_;
};

class TestHooks {
 public:
  // `stepping`: the game runs on a stepped clock that asks takeStep.
  TestHooks(const Game& game, KeyState& keys, WebCanvas& canvas, bool stepping)
      : game_(game), keys_(keys), canvas_(canvas), stepping_(stepping) {}
  bool stepping() const { return stepping_; }

  // For the stepped clock, whenever the game waits: records the state the last step's tick left,
  // then applies the keys of the next queued line; false when none is queued.
  bool takeStep();

  // Queues the lines of a key script (W A S D SPACE; NEW is refused: new games start through the
  // title screen). Throws sim::InputError naming the line.
  void queue(const std::string& script);
  // Queues steps that hold and press nothing themselves: the page's keys, touches and pads do.
  void queueSteps(int steps);
  std::size_t pendingSteps() const { return pending_.size(); }
  // The states after each played step since the last call, one JSON object a line.
  std::string takeRecordedStates();
  std::string stateJson() const;
  std::vector<std::uint8_t> uploadedSheet(bool sprites, bool smoothed);

 private:
  const Game& game_;
  KeyState& keys_;
  WebCanvas& canvas_;
  bool stepping_;
  std::deque<std::optional<sim::KeyLine>> pending_;  // none: the keys as the page holds them
  bool stepTaken_ = false;
  std::string recorded_;
};

// The page address's ?seed=N, when present and a 32-bit unsigned number.
std::optional<std::uint32_t> testSeedFromAddress();

// Makes `hooks` and `recording` (may be none) the ones the page's functions use, for as long as
// the guard lives.
class ActiveTestHooks {
 public:
  ActiveTestHooks(TestHooks& hooks, TestRecording* recording);
  ~ActiveTestHooks();
  ActiveTestHooks(const ActiveTestHooks&) = delete;
  ActiveTestHooks& operator=(const ActiveTestHooks&) = delete;
};

}  // namespace zw
