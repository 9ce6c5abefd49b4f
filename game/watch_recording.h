// Showing a recording in the window: the recorded ticks at the game's own tick rate, or several
// per tick interval at a higher speed with only the last of them shown. Where the recorded player
// went back to the title screen, the last frame stays for a moment.
#pragma once

#include <functional>
#include <string>

namespace zw {

class Canvas;
class Clock;
class Keyboard;
class Playback;
class RelayCanvas;

struct Viewer {
  RelayCanvas& canvas;  // the game's canvas, relaying to `shown`
  Canvas& shown;        // the window's canvas
  Keyboard& keyboard;   // the user's keys (Escape ends the replay)
  Clock& clock;
  // Shows a line about the replay (the window title).
  std::function<void(const std::string&)> showStatus;
  // True when the replay is to end anyway (a stop signal); none: only Escape ends it.
  std::function<bool()> stopRequested = {};
};

// How long the last frame of a stretch stays before the next one starts, at speed 1.
inline constexpr int kPauseMilliseconds = 1000;

// Plays until the user presses Escape (or a stop is requested); after the last tick the last frame
// stays. `name` is the
// recording's name for the status line, `speed` the ticks per tick interval (1 or more).
void watchRecording(Playback& playback, const Viewer& viewer, const std::string& name, int speed);

// The status line: the tick shown, and whether the replay holds at a pause or has ended.
enum class WatchState { Playing, Holding, Ended };
std::string playbackStatus(const Playback& playback, const std::string& name, WatchState state);

}  // namespace zw
