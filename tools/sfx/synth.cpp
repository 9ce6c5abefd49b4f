// Notes are rendered sample by sample with a running phase, so that glides and vibrato stay
// smooth; every note also fades out over its own last 10 ms.
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfx {

namespace {

// Notes and noise are added into one buffer of doubles, where overlapping sounds simply sum with
// no limit on their size. Only finish looks at the loudest sample and scales the whole mix, so a
// note's level matters relative to the rest of the track, not in absolute terms. Whatever would
// run past the end of the track is cut off there.
constexpr double kTwoPi = 2 * std::numbers::pi;

double waveform(Timbre timbre, double phase) {
  switch (timbre) {
    case Timbre::Sine:
      return std::sin(phase);
    case Timbre::Bell:
      return std::sin(phase) + 0.35 * std::sin(2.76 * phase);
    case Timbre::Reed:
      return std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5;
    case Timbre::Brass:
      return std::sin(phase) + std::sin(2 * phase) / 2 + std::sin(3 * phase) / 3 +
             std::sin(4 * phase) / 4;
  }
  return 0;
}

// Level of a note `t` seconds in: attack, decay, and a fade over its last 10 ms.
double envelope(const Note& note, double t) {
  // An attack of 0 never reaches the division, since t is never below 0. With the defaults, a note
  // is at half level 2.5 ms in and again 5 ms before its end.
  double level = t < note.attack ? t / note.attack : 1.0;
  if (note.decay > 0 && t > note.attack) level *= std::exp(-(t - note.attack) / note.decay);
  const double release = 0.010;
  double left = note.seconds - t;
  if (left < release) level *= std::max(left, 0.0) / release;
  return level * note.level;
}

}  // namespace

Track::Track(double seconds) : mix_(std::size_t(std::lround(seconds * kRate)), 0.0) {}

void Track::add(const Note& note) {
  const auto first = std::size_t(std::lround(note.start * kRate));
  const auto count = std::size_t(std::lround(note.seconds * kRate));
  double phase = 0;
  for (std::size_t i = 0; i < count && first + i < mix_.size(); ++i) {
    double t = double(i) / kRate;
    // Equal times give equal pitch ratios: halfway from 440 to 880 Hz the note is at about 622 Hz,
    // not 660. fromHz must not be 0.
    double hz = note.fromHz * std::pow(note.toHz / note.fromHz, t / note.seconds);
    hz *= 1 + note.wobbleDepth * std::sin(kTwoPi * note.wobbleHz * t);
    mix_[first + i] += envelope(note, t) * waveform(note.timbre, phase);
    // The wrap falls after 100 whole turns, which is also 276 whole turns of the bell's 2.76
    // partial, so no timbre jumps there.
    phase = std::fmod(phase + kTwoPi * hz / kRate, kTwoPi * 100);
  }
}

void Track::rumble(double start, double seconds, double cutoffHz, double level,
                   std::uint32_t seed) {
  const auto first = std::size_t(std::lround(start * kRate));
  const auto count = std::size_t(std::lround(seconds * kRate));
  // One-pole low-pass: each sample moves a share of the way towards the new noise value.
  const double share = 1 - std::exp(-kTwoPi * cutoffHz / kRate);
  double filtered = 0;
  std::uint32_t state = seed;
  for (std::size_t i = 0; i < count && first + i < mix_.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits of the state become a value from -1 up to, but not including, 1.
    double white = double(state >> 8) / double(1u << 24) * 2 - 1;
    filtered += share * (white - filtered);
    double t = double(i) / kRate;
    double fade = std::min(1.0, (seconds - t) / 0.010);
    mix_[first + i] += level * std::exp(-t / (seconds / 4)) * fade * filtered;
  }
}

Wave Track::finish(double peak) const {
  double largest = 0;
  for (double s : mix_) largest = std::max(largest, std::abs(s));
  const double scale = largest > 0 ? peak / largest : 0;
  // That is 22 samples in and 110 out; the first and last samples become exactly 0.
  const std::size_t fadeIn = kRate / 1000, fadeOut = kRate / 200;
  Wave wave;
  wave.rate = kRate;
  wave.samples.reserve(mix_.size());
  for (std::size_t i = 0; i < mix_.size(); ++i) {
    double gain = scale;
    if (i < fadeIn) gain *= double(i) / fadeIn;
    std::size_t left = mix_.size() - 1 - i;
    if (left < fadeOut) gain *= double(left) / fadeOut;
    double value = std::clamp(mix_[i] * gain, -1.0, 1.0);
    wave.samples.push_back(std::int16_t(std::lround(value * 32767)));
  }
  return wave;
}

}  // namespace sfx
