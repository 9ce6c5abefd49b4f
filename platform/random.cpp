// The game's random generator and the recording of draws.
#include "platform/random.h"

#include <cmath>
#include <utility>

namespace zw {

int Random::rand(int lo, int hi) {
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
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
constexpr std::uint64_t kInitialState = 0x5A7AC4E1D00DF00DULL;
}  // namespace

GameRandom::GameRandom() : state_(kInitialState) {}

void GameRandom::reseed(std::uint32_t seed) {
  state_ = 0;
  next32();
  state_ += seed;
  next32();
}

std::uint32_t GameRandom::next32() {
  std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int GameRandom::drawInt(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  std::uint64_t span = static_cast<std::uint64_t>(std::int64_t(hi) - lo) + 1;
  // Rejection keeps every value equally likely.
  std::uint64_t limit = (std::uint64_t(1) << 32) - ((std::uint64_t(1) << 32) % span);
  std::uint64_t r;
  do {
    r = next32();
  } while (r >= limit);
  return static_cast<int>(std::int64_t(lo) + static_cast<std::int64_t>(r % span));
}

double GameRandom::drawReal(double lo, double hi) {
  // Two draws in a fixed order, so every compiler gives the same sequence.
  const std::uint64_t high = next32();
  const std::uint64_t low = next32();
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
