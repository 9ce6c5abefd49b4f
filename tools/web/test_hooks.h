// What the browser tests reach through their own build of the page (zwackel-test.html, never
// shipped): the game's state as the simulator's trace writes it, the sheet pixels as the graphics
// card holds them, and (with ?seed=N) a key script played one tick per step. The rules know
// nothing of this: the hooks only stand in for the user and the clock, as the simulator does.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tools/trace_format/key_script.h"

namespace zw {

struct Game;
class KeyState;
class WebCanvas;

// The game's generator, but game k is seeded with base + k - 1 instead of the millisecond clock,
// as zwackel-sim --seed does.
class TestSeededRandom : public GameRandom {
 public:
  explicit TestSeededRandom(std::uint32_t base) : next_(base) {}

 protected:
  void reseed(std::uint32_t) override { GameRandom::reseed(next_++); }

 private:
  std::uint32_t next_;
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
  std::deque<sim::KeyLine> pending_;
  bool stepTaken_ = false;
  std::string recorded_;
};

// The page address's ?seed=N, when present and a 32-bit unsigned number.
std::optional<std::uint32_t> testSeedFromAddress();

// Makes `hooks` the one the page's functions use, for as long as the guard lives.
class ActiveTestHooks {
 public:
  explicit ActiveTestHooks(TestHooks& hooks);
  ~ActiveTestHooks();
  ActiveTestHooks(const ActiveTestHooks&) = delete;
  ActiveTestHooks& operator=(const ActiveTestHooks&) = delete;
};

}  // namespace zw
