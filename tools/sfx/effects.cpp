// Each effect is a few notes on one track; pitches in Hz, times in seconds.
#include "effects.h"

#include "synth.h"

namespace sfx {

namespace {

using zw::GameEvent;

// Two bell strikes a fourth apart, the second higher: something good was picked up.
Wave pickUpChime() {
  Track track(0.40);
  track.add({.start = 0,
             .seconds = 0.30,
             .fromHz = 1318.5,
             .toHz = 1318.5,
             .timbre = Timbre::Bell,
             .attack = 0.002,
             .decay = 0.08});
  track.add({.start = 0.06,
             .seconds = 0.34,
             .fromHz = 1760,
             .toHz = 1760,
             .timbre = Timbre::Bell,
             .attack = 0.002,
             .decay = 0.10});
  return track.finish(kLoudPeak);
}

// A short low sine falling in pitch over a little rumble: something soft hits the ground.
Wave dropThud() {
  Track track(0.20);
  track.add({.seconds = 0.20, .fromHz = 170, .toHz = 70, .attack = 0.003, .decay = 0.05});
  track.rumble(0, 0.12, 600, 0.35, 7);
  return track.finish(kSoftPeak);
}

// A low reed tone that wobbles and sags: the sickness spreads.
Wave infectionWobble() {
  Track track(0.55);
  track.add({.seconds = 0.55,
             .fromHz = 150,
             .toHz = 110,
             .timbre = Timbre::Reed,
             .attack = 0.04,
             .decay = 0.30,
             .wobbleHz = 7,
             .wobbleDepth = 0.06});
  track.add({.seconds = 0.55,
             .fromHz = 75,
             .toHz = 55,
             .attack = 0.04,
             .decay = 0.30,
             .wobbleHz = 7,
             .wobbleDepth = 0.06,
             .level = 0.6});
  return track.finish(kLoudPeak);
}

// A quick reed glide up over an octave and a half: someone is well again.
Wave cureBlip() {
  Track track(0.20);
  track.add({.seconds = 0.14,
             .fromHz = 440,
             .toHz = 1320,
             .timbre = Timbre::Reed,
             .attack = 0.004,
             .decay = 0.12});
  track.add({.start = 0.12,
             .seconds = 0.08,
             .fromHz = 1320,
             .toHz = 1320,
             .attack = 0.002,
             .decay = 0.03,
             .level = 0.6});
  return track.finish(kLoudPeak);
}

// A dull knock: a very short low thump with a burst of noise.
Wave knockBackBump() {
  Track track(0.16);
  track.add({.seconds = 0.16, .fromHz = 110, .toHz = 55, .attack = 0.001, .decay = 0.04});
  track.rumble(0, 0.08, 1200, 0.6, 11);
  return track.finish(kLoudPeak);
}

// A bright brass note that falls three octaves and trembles: the Player is lost.
Wave quoppedSting() {
  Track track(0.75);
  track.add({.seconds = 0.75,
             .fromHz = 880,
             .toHz = 110,
             .timbre = Timbre::Brass,
             .attack = 0.01,
             .decay = 0.45,
             .wobbleHz = 9,
             .wobbleDepth = 0.03});
  track.add(
      {.seconds = 0.75, .fromHz = 932, .toHz = 116.5, .attack = 0.01, .decay = 0.45, .level = 0.5});
  return track.finish(kLoudPeak);
}

// Up a major chord and hold the top note: the Zwackel is destroyed.
Wave winFanfare() {
  Track track(1.10);
  const double steps[] = {523.25, 659.25, 783.99};
  for (int i = 0; i < 3; ++i) {
    track.add({.start = 0.13 * i,
               .seconds = 0.14,
               .fromHz = steps[i],
               .toHz = steps[i],
               .timbre = Timbre::Brass,
               .attack = 0.008,
               .decay = 0.3});
  }
  track.add({.start = 0.39,
             .seconds = 0.71,
             .fromHz = 1046.5,
             .toHz = 1046.5,
             .timbre = Timbre::Brass,
             .attack = 0.01,
             .decay = 0.5,
             .wobbleHz = 5,
             .wobbleDepth = 0.006});
  track.add({.start = 0.39,
             .seconds = 0.71,
             .fromHz = 523.25,
             .toHz = 523.25,
             .attack = 0.01,
             .decay = 0.5,
             .level = 0.6});
  return track.finish(kLoudPeak);
}

// Two slow sine tones, rising for dawn and falling for dusk.
Wave twoSoftTones(double first, double second) {
  Track track(0.90);
  track.add({.seconds = 0.45, .fromHz = first, .toHz = first, .attack = 0.08, .decay = 0.4});
  track.add({.start = 0.35,
             .seconds = 0.55,
             .fromHz = second,
             .toHz = second,
             .attack = 0.08,
             .decay = 0.4});
  return track.finish(kSoftPeak);
}

}  // namespace

Wave makeEffect(GameEvent event) {
  switch (event) {
    case GameEvent::DiamondPickedUp:
      return pickUpChime();
    case GameEvent::DiamondDropped:
      return dropThud();
    case GameEvent::VillagerInfected:
      return infectionWobble();
    case GameEvent::VillagerCured:
      return cureBlip();
    case GameEvent::PlayerKnockedBack:
      return knockBackBump();
    case GameEvent::PlayerQuopped:
      return quoppedSting();
    case GameEvent::ZwackelDestroyed:
      return winFanfare();
    case GameEvent::Dawn:
      return twoSoftTones(392.0, 523.25);
    case GameEvent::Dusk:
      return twoSoftTones(523.25, 392.0);
  }
  return {};
}

}  // namespace sfx
