// The watched test game.
#include "support/watched_game.h"

namespace zw::test {

// Presenting a frame counts it and then runs the actions booked for that number; clock reads can
// press Escape.
void WatchedCanvas::flip() {
  RecordingCanvas::flip();
  ++frames;
  auto due = afterFrame.find(frames);
  if (due == afterFrame.end()) return;
  // Moved out and erased before running, so an action can book further frames without disturbing
  // the list being walked.
  std::vector<std::function<void()>> actions = std::move(due->second);
  afterFrame.erase(due);
  for (auto& action : actions) action();
}

void WatchedGame::tapAfterFrame(int frame, Key key) {
  afterFrame(frame, [this, key] { keyboard.tap(key); });
}

void WatchedGame::afterFrame(int frame, std::function<void()> action) {
  canvas.afterFrame[frame].push_back(std::move(action));
}

void WatchedGame::giveUpAfterClockReads(int reads) {
  clock.onRead = [this, left = reads]() mutable {
    if (--left < 0) keyboard.tap(Key::Escape);
  };
}

}  // namespace zw::test
