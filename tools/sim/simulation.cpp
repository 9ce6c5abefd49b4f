// The run follows the program's own order: start-up, title screen, Enter, then the game loop,
// with the key script standing in for the user and one loop step for every tick.
#include "tools/sim/simulation.h"

#include <chrono>
#include <utility>

#include "game/game_loop.h"
#include "game/title_screen.h"
#include "tools/sim/trace.h"

namespace zw::sim {

Simulation::Simulation(const SimOptions& options, KeyScript& script, TraceWriter* trace,
                       std::filesystem::path dataFolder)
    : options_(options), script_(script), trace_(trace), dataFolder_(std::move(dataFolder)) {
  if (options.mapPath) game_.mapPath = *options.mapPath;
  game_.contactSearch = options.contacts;
  if (trace_) random_.recordInto(trace_->drawLog());
}

// Enter on the title screen: game k is seeded with the base seed + k - 1.
void Simulation::startGame() {
  auto seed = static_cast<std::uint32_t>(options_.seed + std::uint32_t(gamesStarted_));
  startNewGame(game_, seed);
  ++gamesStarted_;
  if (trace_) trace_->writeReset(game_, gamesStarted_);
}

void Simulation::runOneTick(std::uint64_t tick) {
  const KeyLine line = script_.next();
  if (line.newGame) {
    // The title screen takes the preset keys, in the order 1 to 5, before it sees Enter.
    for (int level = 1; level <= 5; ++level) {
      if (line.presetKeys[std::size_t(level - 1)]) presetKeyPressed(game_, level);
    }
    startGame();
  }
  holdAndPress(line.tickKeys(), keyboard_.state);
  if (trace_) trace_->startTick(game_);
  const bool pictured = shots_.wantsTick(tick);
  if (pictured) {
    // Drawn from scratch on black, as the game loop clears before every tick.
    canvas_.relayTo(&shots_.canvas());
    canvas_.cls();
  }
  runTick(game_);
  if (pictured) {
    canvas_.relayTo(nullptr);
    shots_.saveTick(tick);
  }
  if (trace_) trace_->writeTick(game_, gamesStarted_, tick);
}

RunSummary Simulation::run() {
  startUp(game_, sheets_);
  if (trace_) trace_->writeReset(game_, 0);
  if (options_.preset) applyDifficulty(game_, *options_.preset);
  if (options_.persons) game_.settings.personCount = *options_.persons;
  if (options_.quopplers) game_.settings.startQuopplers = *options_.quopplers;
  shots_.saveTitle(game_);
  startGame();

  auto started = std::chrono::steady_clock::now();
  for (std::uint64_t tick = 1; tick <= options_.ticks; ++tick) runOneTick(tick);
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
  return summarise(options_.ticks, elapsed.count());
}

PlaybackResult Simulation::play(const Recording& recording) {
  startUp(game_, sheets_);
  if (trace_) trace_->writeReset(game_, 0);
  Playback playback(recording, game_, keyboard_, random_, trace_ ? this : nullptr);
  auto started = std::chrono::steady_clock::now();
  while (playback.next() != Playback::Step::End) {
  }
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
  PlaybackResult result;
  result.summary = summarise(playback.ticksRun(), elapsed.count());
  result.fingerprint = playback.finalFingerprint();
  result.divergence = playback.divergence();
  return result;
}

void Simulation::worldReset(const Game& game, int gameNumber) {
  trace_->writeReset(game, gameNumber);
}

void Simulation::tickStarting(const Game& game) { trace_->startTick(game); }

void Simulation::tickEnded(const Game& game, int gameNumber, std::uint64_t tick) {
  trace_->writeTick(game, gameNumber, tick);
}

RunSummary Simulation::summarise(std::uint64_t ticks, double seconds) const {
  RunSummary summary;
  summary.ticks = ticks;
  summary.seconds = seconds;
  summary.actors = game_.actors.count();
  summary.quopplersOnMap = game_.quopplersOnMap;
  summary.dayCount = game_.daytime.dayCount;
  return summary;
}

}  // namespace zw::sim
