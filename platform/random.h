// Random numbers for the game: whole numbers in a closed range and reals in a half-open one.
// One generator serves the whole game; every draw can be recorded for replays and traces.
#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace zw {

struct RandomDraw {
  enum class Kind { Rand, Rnd };
  Kind kind;
  double lo;
  double hi;
  double result;
};

// The game generator's arithmetic: a 64-bit permuted congruential generator's step and output,
// and the reduction of its outputs to a range. A plain value, so that a long run of draws can
// keep it in a register (see Random::drawMany).
class Pcg32 {
  __extension__ using Wide = unsigned __int128;

 public:
  explicit Pcg32(std::uint64_t state) : state_(state) {}

  std::uint64_t state() const { return state_; }

  std::uint32_t next32() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }

  // What rand(0, width - 1) draws, for a width from 1 to 2^32 - 1; rand's way for a width known
  // where it is inlined. The usable outputs end at a constant, and the remainder comes from the
  // width's 64-bit reciprocal, exact for every 32-bit output and width, in two multiplications
  // where a division by the constant would take more.
  std::uint32_t below(std::uint32_t width) {
    // Zero when the width divides 2^32: every output is used.
    const std::uint32_t usable = std::uint32_t(0) - (std::uint32_t(0) - width) % width;
    if (width == 1) {
      next32();
      return 0;
    }
    const std::uint64_t reciprocal = ~std::uint64_t(0) / width + 1;
    for (;;) {
      const std::uint32_t r = next32();
      if (usable != 0 && r >= usable) continue;
      return static_cast<std::uint32_t>((Wide(reciprocal * r) * width) >> 64);
    }
  }

  // A whole number from lo to hi, both included; inline, so that a range known where it is
  // called costs no division at all.
  int rand(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    const std::uint64_t span = static_cast<std::uint64_t>(std::int64_t(hi) - lo) + 1;
    // The whole range of int: every output is used.
    if (span > 0xFFFFFFFFu) return static_cast<int>(std::int64_t(lo) + next32());
    // Rejection keeps every value equally likely: of the 2^32 outputs only the first
    // span x floor(2^32 / span) are used, so that each value has as many.
    const auto width = static_cast<std::uint32_t>(span);
    if (__builtin_constant_p(width)) return static_cast<int>(std::int64_t(lo) + below(width));
    // The output's quotient by the span tells whether it is one of those, and the remainder is
    // the value: one division.
    const std::uint32_t lastUsable = std::uint32_t(0) - width;  // 2^32 - span
    for (;;) {
      const std::uint32_t r = next32();
      const std::uint32_t multiple = r / width * width;  // the largest not above r
      if (multiple <= lastUsable) return static_cast<int>(std::int64_t(lo) + (r - multiple));
    }
  }

 private:
  std::uint64_t state_;
};

class GameRandom;

class Random {
 public:
  virtual ~Random() = default;

  // A whole number drawn uniformly from lo to hi, both included.
  inline int rand(int lo, int hi);
  // A real drawn uniformly from lo up to but excluding hi (lo when hi <= lo).
  double rnd(double lo, double hi);
  void seed(std::uint32_t seed) { reseed(seed); }

  // Calls draw(draws) once, where draws.rand(lo, hi) draws exactly what rand(lo, hi) would, in
  // the same order. While nothing records the draws of the game's generator, `draws` is a copy
  // of its arithmetic in a local variable, handed back when draw returns: a scan that draws
  // thousands of numbers then keeps the generator in a register. Otherwise it is this Random.
  // Nothing may draw from this Random itself meanwhile.
  template <typename Draw>
  void drawMany(Draw&& draw);

  // Every later draw is appended to `log` (none: stop recording).
  void recordInto(std::vector<RandomDraw>* log) {
    log_ = log;
    drawsInline_ = ownDraws_ && !log_;
  }

 protected:
  virtual int drawInt(int lo, int hi) = 0;
  virtual double drawReal(double lo, double hi) = 0;
  virtual void reseed(std::uint32_t seed) = 0;

 private:
  friend class GameRandom;
  int randThroughDrawInt(int lo, int hi);

  std::vector<RandomDraw>* log_ = nullptr;
  // Set by the game's generator, whose draws rand() then makes itself while nothing records
  // them: the growth of a day tick draws some 1,700 numbers, and a call through drawInt cost
  // several times the drawing.
  bool ownDraws_ = false;
  bool drawsInline_ = false;
};

// The game's own generator (a 64-bit permuted congruential generator) with a fixed initial
// state, so a run that is never seeded always draws the same sequence.
class GameRandom : public Random {
 public:
  GameRandom();

  // The generator's whole state, so that a recording can note where a resumed game goes on.
  std::uint64_t state() const { return generator_.state(); }
  void restoreState(std::uint64_t state) { generator_ = Pcg32(state); }

 protected:
  // Final: rand() draws the same numbers without calling it.
  int drawInt(int lo, int hi) final { return generator_.rand(lo, hi); }
  double drawReal(double lo, double hi) final;
  void reseed(std::uint32_t seed) override;

 private:
  friend class Random;
  Pcg32 generator_;
};

int Random::rand(int lo, int hi) {
  if (drawsInline_) return static_cast<GameRandom*>(this)->generator_.rand(lo, hi);
  return randThroughDrawInt(lo, hi);
}

template <typename Draw>
void Random::drawMany(Draw&& draw) {
  if (!drawsInline_) {
    draw(*this);
    return;
  }
  Pcg32& own = static_cast<GameRandom*>(this)->generator_;
  // Handed back however draw ends, so that the draws it made stay made.
  struct HandBack {
    Pcg32& own;
    Pcg32 local;
    ~HandBack() { own = local; }
  } held{own, own};
  draw(held.local);
}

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
