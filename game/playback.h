// Plays a recording into a game: the same start-up, the same new games, the generator set where
// each resumed game went on, and every tick with the keys it read. Each tick's fingerprint is
// compared with the recorded one, so a replay that goes its own way says where it began to.
#pragma once

#include <cstdint>
#include <optional>

#include "game/recording.h"

namespace zw {

class App;
class GameRandom;
class ScriptedKeyboard;

// Where a replay first left the recorded game: after tick `tick` (0: already at start-up),
// recorded on line `line`.
struct Divergence {
  std::uint64_t tick = 0;
  int line = 0;
};

class Playback {
 public:
  enum class Step { Tick, Pause, End };

  // The app's game must read `keys`, draw from `random` and tick at every pass of the game loop
  // (a TickingClock), and have been started up (startUp). Whoever observes the app sees every
  // new game and tick of the replay.
  Playback(const Recording& recording, App& app, ScriptedKeyboard& keys, GameRandom& random);

  // Applies what the recording holds up to its next tick, pause or end: new games and resumes
  // as the title screen makes them, a tick as one pass of the game loop.
  Step next();
  // True when the tick that next() runs next is the last one before a pause or the end.
  bool nextTickEndsStretch() const;

  std::uint64_t ticksRun() const { return ticks_; }
  // The recording stops without its end line (see Recording::cut).
  bool cut() const { return recording_.cut; }
  // The first tick whose state differs from the recorded one, if any.
  const std::optional<Divergence>& divergence() const { return divergence_; }
  // The fingerprint of the state the recording ended in, as replayed.
  std::uint64_t finalFingerprint() const { return lastFingerprint_; }

 private:
  void runTickEntry(const RecordedEntry& entry);
  void noteDivergence(std::uint64_t tick, int line);

  const Recording& recording_;
  App& app_;
  ScriptedKeyboard& keys_;
  GameRandom& random_;
  std::size_t position_ = 0;
  std::uint64_t ticks_ = 0;
  std::uint64_t lastFingerprint_ = 0;
  std::optional<Divergence> divergence_;
  bool ended_ = false;
};

}  // namespace zw
