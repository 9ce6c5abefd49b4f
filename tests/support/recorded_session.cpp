// The recorded session, frame by frame.
#include "support/recorded_session.h"

#include "game/app.h"
#include "platform/image.h"

namespace zw::test {

// Plays a fixed script of key presses through the app and reduces each frame's drawing to a hash.
// Drawing calls mix an operation number, the drawing state and their arguments into one running
// hash, so order counts as well as content. flip stores that hash, starts afresh and runs the
// action scripted for the frame, whose keys thus act on what follows.
void FrameHashCanvas::addState() {
  Rgb color = drawColor();
  add(std::uint64_t(color.red) << 16 | std::uint64_t(color.green) << 8 | std::uint64_t(color.blue));
  add(std::uint64_t(alpha8()));
  // Floats are hashed in sixteenths, cut toward zero: a scale of 1.5 enters as 24, and so does
  // 1.51.
  add(scaleX());
  add(scaleY());
}

void FrameHashCanvas::drawRect(float x, float y, float w, float h) {
  add(std::uint64_t(2));
  addState();
  for (float v : {x, y, w, h}) add(v);
}

void FrameHashCanvas::drawImage(const Image& image, float x, float y, int cell) {
  add(std::uint64_t(3));
  addState();
  add(std::uint64_t(image.cellWidth()));  // which sheet
  for (float v : {x, y}) add(v);
  add(std::uint64_t(cell));
}

void FrameHashCanvas::drawImageRect(const Image& image, float x, float y, float w, float h,
                                    int cell) {
  add(std::uint64_t(4));
  addState();
  add(std::uint64_t(image.cellWidth()));  // which sheet
  for (float v : {x, y, w, h}) add(v);
  add(std::uint64_t(cell));
}

void FrameHashCanvas::drawText(std::string_view text, float x, float y) {
  add(std::uint64_t(5));
  addState();
  for (char c : text) add(std::uint64_t(static_cast<unsigned char>(c)));
  for (float v : {x, y}) add(v);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // text marks a frame of the running game.
  if (text.rfind("Ticker:", 0) == 0) drewTicker_ = true;
}

void FrameHashCanvas::flip() {
  // tickOf advances the session's tick count, so it is called once for a frame with the ticker and
  // not for others.
  frames.push_back({drewTicker_ && tickOf ? tickOf() : 0, hash_});
  hash_ = kStart;
  drewTicker_ = false;
  // The frame is already stored, so size() is its number counted from 1.
  auto due = afterFrame.find(frames.size());
  if (due != afterFrame.end()) due->second();
}

RecordedSession::RecordedSession(const std::string& mapPath) {
  game.mapPath = mapPath;
  clock.now = 1000;
  clock.step = 40;  // every pass of the game loop is due for a tick
  canvas.tickOf = [this] { return ++ticks; };
  KeyState& keys = keyboard.state;
  // Frames 1 to 40 are the first game's ticks, frame 41 the title pass that ran it.
  canvas.afterFrame = {
      {1, [&] { keys.release(Key::Enter), keys.press(Key::D); }},
      {20, [&] { keyboard.tap(Key::Space); }},
      {30, [&] { keys.release(Key::D), keys.press(Key::S), keyboard.tap(Key::Space); }},
      {40, [&] { keys.release(Key::S), keyboard.tap(Key::Escape); }},
      // Waiting on the title screen moves the random numbers on; then Space resumes.
      {45, [&] { keys.press(Key::Space); }},
      {46, [&] { keys.release(Key::Space), keys.press(Key::A); }},
      {60, [&] { keys.release(Key::A), keyboard.tap(Key::Escape); }},
      {62, [&] { keyboard.tap(Key::Digit4); }},
      {63, [&] { keys.press(Key::Enter); }},
      {64, [&] { keys.release(Key::Enter), keys.press(Key::W), keys.press(Key::D); }},
      {80, [&] { keyboard.tap(Key::Escape); }},
      {81, [&] { keyboard.tap(Key::Escape); }},
  };
  // Held before the app starts, so that the title screen finds it and begins the first game; the
  // action after frame 1 lets go.
  keys.press(Key::Enter);
  startUp(game, sheets);
  recorder.startedUp(game);
  App app(game);
  app.observers.add(recorder);
  app.runUntilEnded();
  // Comes before the copy, so that anything it still writes is part of text.
  recorder.finish();
  text = file.text;
}

}  // namespace zw::test
