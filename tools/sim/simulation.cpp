// The run follows the program's own order: start-up, the preset keys and Enter of the title
// screen, then the game loop, with the key script standing in for the user and one pass of the
// game loop for every tick.
#include "tools/sim/simulation.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "game/title_screen.h"
#include "tools/sim/trace.h"

namespace zw::sim {

Simulation::Simulation(const SimOptions& options, KeyScript& script, TraceWriter* trace,
                       std::filesystem::path dataFolder, std::FILE* sounds)
    : options_(options),
      script_(script),
      trace_(trace),
      dataFolder_(std::move(dataFolder)),
      sound_(sounds) {
  app_.observers.add(sound_);
  if (options.mapPath) game_.mapPath = *options.mapPath;
  game_.contactSearch = options.contacts;
  if (trace_) random_.recordInto(trace_->drawLog());
}

// Program start, with the start-up world as the trace's game 0.
void Simulation::startUp() {
  zw::startUp(game_, sheets_);
  if (trace_) {
    trace_->writeReset(game_, 0);
    app_.observers.add(*trace_);
  }
}

// Enter on the title screen: game k is seeded with the base seed + k - 1.
void Simulation::startGame() {
  auto seed = static_cast<std::uint32_t>(options_.seed + std::uint32_t(gamesStarted_));
  ++gamesStarted_;
  app_.beginNewGame(seed);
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
  const bool pictured = shots_.wantsTick(tick);
  if (pictured) canvas_.relayTo(&shots_.canvas());
  if (app_.step() != StepResult::TickShown) {
    throw std::logic_error("a pass of the simulated game did not tick");
  }
  if (pictured) {
    canvas_.relayTo(nullptr);
    shots_.saveTick(tick);
  }
}

// A scale run's difficulty: the preset's, with --persons and --quopplers in place of its crowd. It
// keeps the preset's name, which traces report as the preset its values came from; the values
// themselves say the rest. A preset key in the key script sets a preset whole again.
Difficulty Simulation::crowdOf(Difficulty preset) const {
  if (options_.persons) preset.personCount = *options_.persons;
  if (options_.quopplers) preset.startQuopplers = *options_.quopplers;
  return preset;
}

RunSummary Simulation::run() {
  startUp();
  if (options_.preset) applyDifficulty(game_, *options_.preset);
  if (options_.persons || options_.quopplers) setDifficulty(game_, crowdOf(game_.difficulty));
  shots_.saveTitle(game_);
  startGame();

  auto started = std::chrono::steady_clock::now();
  for (std::uint64_t tick = 1; tick <= options_.ticks; ++tick) runOneTick(tick);
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
  return summarise(options_.ticks, elapsed.count());
}

PlaybackResult Simulation::play(const Recording& recording) {
  startUp();
  shots_.saveTitle(game_);
  Playback playback(recording, app_, keyboard_, random_);
  auto started = std::chrono::steady_clock::now();
  for (;;) {
    // What the recording does before its next tick (a new game, a resume) draws nothing that a
    // tick's frame keeps: every pass of the game loop starts by clearing the picture.
    const std::uint64_t tick = playback.ticksRun() + 1;
    const bool pictured = shots_.wantsTick(tick);
    if (pictured) canvas_.relayTo(&shots_.canvas());
    const Playback::Step step = playback.next();
    if (pictured) canvas_.relayTo(nullptr);
    if (step == Playback::Step::End) break;
    if (pictured && step == Playback::Step::Tick) shots_.saveTick(tick);
  }
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
  shots_.checkAllTaken(playback.ticksRun());
  PlaybackResult result;
  result.summary = summarise(playback.ticksRun(), elapsed.count());
  result.fingerprint = playback.finalFingerprint();
  result.divergence = playback.divergence();
  return result;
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
