// One headless run of the game: the start-up reset, the preset, the first game, then the ticks,
// each driven by the key script, on a platform with no window, no clock and no pictures.
#pragma once

#include <cstdint>
#include <memory>

#include "game/game_state.h"
#include "game/startup.h"
#include "tools/sim/key_script.h"
#include "tools/sim/options.h"

namespace zw::sim {

class TraceWriter;

struct RunSummary {
  std::uint64_t ticks = 0;
  double seconds = 0;  // spent in the ticks (and any new games between them)
  std::size_t actors = 0;
  int quopplersOnMap = 0;
  int dayCount = 0;
};

class Simulation {
 public:
  // `trace` may be none; then no draws are recorded and no records written.
  // The script is read as the ticks go; a bad line throws SimError when its tick comes.
  Simulation(const SimOptions& options, KeyScript& script, TraceWriter* trace);

  // Runs everything; a map that cannot be read at a reset throws ResourceError.
  RunSummary run();

  const Game& game() const { return game_; }

 private:
  void startGame();
  void runOneTick(std::uint64_t tick);

  const SimOptions& options_;
  KeyScript& script_;
  TraceWriter* trace_;

  NullCanvas canvas_;
  ScriptedKeyboard keyboard_;
  ScriptedClock clock_;  // never read: one step is one tick
  GameRandom random_;
  SpriteSheets sheets_ = blankSpriteSheets();  // drawn, never looked at
  Game game_{{canvas_, keyboard_, clock_, random_}};
  int gamesStarted_ = 0;
};

}  // namespace zw::sim
