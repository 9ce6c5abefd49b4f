// Random numbers for the game: whole numbers in a closed range and reals in a half-open one.
// One generator serves the whole game; every draw can be recorded for replays and traces.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace zw {

struct RandomDraw {
  enum class Kind { Rand, Rnd };
  Kind kind;
  double lo;
  double hi;
  double result;
};

class Random {
 public:
  virtual ~Random() = default;

  // A whole number drawn uniformly from lo to hi, both included.
  int rand(int lo, int hi);
  // A real drawn uniformly from lo up to but excluding hi (lo when hi <= lo).
  double rnd(double lo, double hi);
  void seed(std::uint32_t seed) { reseed(seed); }

  // Every later draw is appended to `log` (none: stop recording).
  void recordInto(std::vector<RandomDraw>* log) { log_ = log; }

 protected:
  virtual int drawInt(int lo, int hi) = 0;
  virtual double drawReal(double lo, double hi) = 0;
  virtual void reseed(std::uint32_t seed) = 0;

 private:
  std::vector<RandomDraw>* log_ = nullptr;
};

// The game's own generator (a 64-bit permuted congruential generator) with a fixed initial
// state, so a run that is never seeded always draws the same sequence.
class GameRandom : public Random {
 public:
  GameRandom();

  // The generator's whole state, so that a recording can note where a resumed game goes on.
  std::uint64_t state() const { return state_; }
  void restoreState(std::uint64_t state) { state_ = state; }

 protected:
  int drawInt(int lo, int hi) override;
  double drawReal(double lo, double hi) override;
  void reseed(std::uint32_t seed) override;

 private:
  std::uint32_t next32();
  std::uint64_t state_;
};

// Returns queued values in order, for tests that need exact draws. A queued integer answers
// rand; a queued real answers rnd. With the queue empty it falls back to the game's generator.
class ScriptedRandom : public Random {
 public:
  void pushInt(int value) { ints_.push_back(value); }
  void pushReal(double value) { reals_.push_back(value); }
  std::size_t pendingInts() const { return ints_.size(); }
  std::size_t pendingReals() const { return reals_.size(); }

 protected:
  int drawInt(int lo, int hi) override;
  double drawReal(double lo, double hi) override;
  void reseed(std::uint32_t seed) override { fallback_.seed(seed); }

 private:
  std::deque<int> ints_;
  std::deque<double> reals_;
  GameRandom fallback_;
};

}  // namespace zw
