// One headless run of the game: the start-up reset, the preset, the first game, then the ticks,
// each driven by the key script, on a platform with no window, no clock and no sound, drawing
// only the pictures it is asked to save and writing down only the sounds it is asked to.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "game/app.h"
#include "game/playback.h"
#include "game/startup.h"
#include "platform/relay_canvas.h"
#include "rules/game.h"
#include "tools/sim/options.h"
#include "tools/sim/screenshots.h"
#include "tools/sim/sound_log.h"
#include "tools/trace_format/key_script.h"

namespace zw::sim {

class TraceWriter;

struct RunSummary {
  std::uint64_t ticks = 0;
  double seconds = 0;  // spent in the ticks (and any new games between them)
  std::size_t actors = 0;
  int quopplersOnMap = 0;
  int dayCount = 0;
};

// How a replayed recording ended.
struct PlaybackResult {
  RunSummary summary;
  std::uint64_t fingerprint = 0;  // of the final state
  std::optional<Divergence> divergence;
};

class Simulation {
 public:
  // `trace` may be none; then no draws are recorded and no records written. Pictures are drawn
  // with the sprite and tile sheets of `dataFolder`; a run without pictures needs none.
  // The script is read as the ticks go; a bad line throws InputError when its tick comes. The
  // sounds the game plays are written to `sounds` (none: nowhere), as SoundLog writes them.
  Simulation(const SimOptions& options, KeyScript& script, TraceWriter* trace,
             std::filesystem::path dataFolder = {}, std::FILE* sounds = nullptr);

  // Runs everything; a map that cannot be read at a reset throws ResourceError, a picture that
  // cannot be written InputError.
  RunSummary run();
  // Replays a recording instead of the seed and key script; the same start-up and trace.
  PlaybackResult play(const Recording& recording);

  const Game& game() const { return game_; }

 private:
  void startUp();
  Difficulty crowdOf(Difficulty preset) const;
  void startGame();
  void runOneTick(std::uint64_t tick);
  RunSummary summarise(std::uint64_t ticks, double seconds) const;

  const SimOptions& options_;
  KeyScript& script_;
  TraceWriter* trace_;

  std::filesystem::path dataFolder_;
  Screenshots shots_{options_.shots};
  RelayCanvas canvas_;  // draws only the frames of the ticks in shots_
  ScriptedKeyboard keyboard_;
  TickingClock clock_;  // every step of the game is one tick
  GameRandom random_;
  SoundLog sound_;
  // Blank unless pictures are saved: then the game's own sheets.
  SpriteSheets sheets_ = shots_.any() ? loadSpriteSheets(dataFolder_) : blankSpriteSheets();
  Game game_{{canvas_, keyboard_, clock_, random_, sound_}};
  App app_{game_};
  int gamesStarted_ = 0;
};

}  // namespace zw::sim
