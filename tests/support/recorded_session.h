// A run of the real title screen and game loop on a scripted keyboard and clock, recorded as the
// game records it: new game, walking, Space, Escape to the title screen, waiting there, resume,
// a preset key, another new game, and Escape to end. Every frame's drawing is kept as a hash.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/build_info.h"
#include "game/recorder.h"
#include "game/startup.h"
#include "platform/canvas.h"
#include "rules/game.h"

namespace zw::test {

// Hashes every drawing call with its drawing state; each presented frame keeps its hash and the
// tick `tickOf` names for it (0 for a title-screen frame).
class FrameHashCanvas : public Canvas {
 public:
  struct Frame {
    std::uint64_t tick;
    std::uint64_t hash;
    bool operator==(const Frame&) const = default;
  };

  // What was drawn before a clear is gone from the picture.
  void cls() override {
    hash_ = kStart;
    drewTicker_ = false;
  }
  void flip() override;
  void drawRect(float x, float y, float w, float h) override;
  void drawImage(const Image& image, float x, float y, int cell) override;
  void drawImageRect(const Image& image, float x, float y, float w, float h, int cell) override;
  void drawText(std::string_view text, float x, float y) override;

  std::vector<Frame> frames;
  std::function<std::uint64_t()> tickOf;
  // Runs after the given frame (counted from 1) was presented.
  std::map<std::size_t, std::function<void()>> afterFrame;

 private:
  void add(std::uint64_t value) { hash_ = (hash_ ^ value) * 0x100000001B3ULL; }
  void add(float value) { add(std::uint64_t(std::int64_t(value * 16))); }
  void addState();
  static constexpr std::uint64_t kStart = 0xCBF29CE484222325ULL;
  std::uint64_t hash_ = kStart;
  bool drewTicker_ = false;
};

struct RecordedSession {
  // Plays the session on the map at `mapPath` and keeps the recording's text.
  explicit RecordedSession(const std::string& mapPath);

  FrameHashCanvas canvas;
  ScriptedKeyboard keyboard;
  ScriptedClock clock;
  GameRandom random;
  StringSink file;
  Recorder recorder{file, keyboard, random, kVersion};
  SpriteSheets sheets = blankSpriteSheets();
  SilentSound sound;
  Game game{{canvas, recorder.keyboard(), clock, random, sound}};
  std::uint64_t ticks = 0;
  std::string text;
};

}  // namespace zw::test
