// The replay's own loop: it keeps the game loop's tick spacing but runs recorded ticks instead
// of reading the user's keys, which only end the replay.
#include "game/watch_recording.h"

#include "game/playback.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/relay_canvas.h"

namespace zw {

namespace {

// Plays recorded ticks in batches at the game's tick spacing and words the status line. Playing
// runs ticks, Holding waits after a recorded pause and then plays on, and Ended only idles until
// Escape or a stop request. Each pass reads the clock once, and the ticks, the hold and the status
// line are all timed from that reading.
constexpr std::uint32_t kStatusSpacing = 250;  // the window title is not worth updating faster

}  // namespace

std::string playbackStatus(const Playback& playback, const std::string& name, WatchState state) {
  std::string ticks = std::to_string(playback.ticksRun());
  std::string status = "Zwackel - Wiedergabe von " + name;
  switch (state) {
    case WatchState::Playing:
      return status + " - Tick " + ticks;
    case WatchState::Holding:
      return status + " - Tick " + ticks + " - Pause (Titelbild)";
    case WatchState::Ended:
      break;
  }
  // Checked before the cut, so a recording with both names the tick of the divergence.
  if (const auto& divergence = playback.divergence()) {
    return status + " weicht ab Tick " + std::to_string(divergence->tick) + " ab - Escape beendet";
  }
  if (playback.cut()) return status + " bricht nach Tick " + ticks + " ab - Escape beendet";
  return status + " zu Ende - Tick " + ticks + " - Escape beendet";
}

void watchRecording(Playback& playback, const Viewer& viewer, const std::string& name, int speed) {
  Clock& clock = viewer.clock;
  WatchState state = WatchState::Playing;
  // At speed 4 the hold lasts 1000 / 4 = 250 ms; a speed of 0 would divide by zero.
  const auto holdFor = std::uint32_t(kPauseMilliseconds / speed);
  std::int32_t lastTick = 0, holdStart = 0, lastStatus = clock.milliSecs();
  // Lets the first tick, and the first one after a hold, run without waiting for the spacing.
  bool tickAtOnce = true;
  WatchState shown = state;
  viewer.showStatus(playbackStatus(playback, name, state));
  while (viewer.keyboard.keyHit(Key::Escape) == 0 &&
         !(viewer.stopRequested && viewer.stopRequested())) {
    std::int32_t now = clock.milliSecs();
    if (state == WatchState::Holding && tickDue(holdStart, now, holdFor)) {
      state = WatchState::Playing;
      tickAtOnce = true;
    }
    if (state != WatchState::Playing || !(tickAtOnce || tickDue(lastTick, now, kTickSpacing))) {
      clock.idle();
      continue;
    }
    tickAtOnce = false;
    lastTick = now;
    // A pause or the end stops the batch early, so no tick of the next stretch runs before the
    // hold.
    for (int i = 0; i < speed && state == WatchState::Playing; ++i) {
      // Must be asked before next() runs the tick: the last frame of a stretch stays through the
      // hold, so it has to reach the window even in mid-batch.
      const bool showTick = i == speed - 1 || playback.nextTickEndsStretch();
      viewer.canvas.relayTo(showTick ? &viewer.shown : nullptr);
      Playback::Step step = playback.next();
      if (step == Playback::Step::Pause) {
        state = WatchState::Holding;
        holdStart = now;
      } else if (step == Playback::Step::End) {
        state = WatchState::Ended;
      }
    }
    // The batch may have stopped on a hidden step, so the window is connected again here.
    viewer.canvas.relayTo(&viewer.shown);
    // A change of state shows at once; only the running tick number waits for the spacing.
    if (state != shown || tickDue(lastStatus, now, kStatusSpacing)) {
      viewer.showStatus(playbackStatus(playback, name, state));
      shown = state;
      lastStatus = now;
    }
  }
}

}  // namespace zw
