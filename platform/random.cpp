// The game's random generator and the recording of draws.
#include "platform/random.h"

#include <cmath>
#include <utility>

namespace zw {

int Random::randThroughDrawInt(int lo, int hi) {
  int result = drawInt(lo, hi);
  if (log_) log_->push_back({RandomDraw::Kind::Rand, double(lo), double(hi), double(result)});
  return result;
}

double Random::rnd(double lo, double hi) {
  double result = hi > lo ? drawReal(lo, hi) : lo;
  if (log_) log_->push_back({RandomDraw::Kind::Rnd, lo, hi, result});
  return result;
}

namespace {
constexpr std::uint64_t kInitialState = 0x5A7AC4E1D00DF00DULL;
}  // namespace

GameRandom::GameRandom() : generator_(kInitialState) {
  ownDraws_ = true;
  drawsInline_ = true;
}

void GameRandom::reseed(std::uint32_t seed) {
  generator_ = Pcg32(0);
  generator_.next32();
  generator_ = Pcg32(generator_.state() + seed);
  generator_.next32();
}

double GameRandom::drawReal(double lo, double hi) {
  // Two draws in a fixed order, so every compiler gives the same sequence.
  const std::uint64_t high = generator_.next32();
  const std::uint64_t low = generator_.next32();
  std::uint64_t bits = (high << 21) ^ (low >> 11);
  double unit = double(bits & ((std::uint64_t(1) << 53) - 1)) / double(std::uint64_t(1) << 53);
  double result = lo + (hi - lo) * unit;
  // Rounding must never reach the excluded upper end.
  return result < hi ? result : std::nextafter(hi, lo);
}

int ScriptedRandom::drawInt(int lo, int hi) {
  if (ints_.empty()) return fallback_.rand(lo, hi);
  int value = ints_.front();
  ints_.pop_front();
  return value;
}

double ScriptedRandom::drawReal(double lo, double hi) {
  if (reals_.empty()) return fallback_.rnd(lo, hi);
  double value = reals_.front();
  reals_.pop_front();
  return value;
}

}  // namespace zw
