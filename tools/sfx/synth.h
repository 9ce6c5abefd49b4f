// A tiny synthesizer for the game's sound effects: gliding notes of a few timbres and a rumble of
// filtered noise, mixed on one track and rounded to 16 bits. Always the same output for the same
// recipe: the noise comes from a seeded generator.
#pragma once

#include <cstdint>
#include <vector>

#include "wave.h"

namespace sfx {

inline constexpr int kRate = 22050;

enum class Timbre {
  Sine,
  Bell,   // a sine with an inharmonic partial, as a struck chime rings
  Reed,   // odd harmonics: a rounded square
  Brass,  // every harmonic: a rounded saw
};

struct Note {
  double start = 0;  // seconds into the sound
  double seconds = 0.1;
  double fromHz = 440;  // the pitch glides evenly in octaves from fromHz to toHz
  double toHz = 440;
  Timbre timbre = Timbre::Sine;
  double attack = 0.005;   // seconds to full level
  double decay = 0;        // after the attack the level falls by 1/e every `decay` seconds; 0 holds
  double wobbleHz = 0;     // vibrato rate
  double wobbleDepth = 0;  // vibrato depth as a share of the pitch
  double level = 1;
};

class Track {
 public:
  explicit Track(double seconds);

  void add(const Note& note);
  // Low-passed noise that starts at full level and dies away: the body of a thud or a bump.
  void rumble(double start, double seconds, double cutoffHz, double level, std::uint32_t seed);

  // Scales the mix to `peak` (a share of full scale), fades in over the first millisecond and out
  // over the last five so that nothing clicks, and rounds to 16-bit samples.
  Wave finish(double peak) const;

 private:
  std::vector<double> mix_;
};

}  // namespace sfx
