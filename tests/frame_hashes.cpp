// frame_hashes [SHOTS_DIR]: plays one long scripted session through the real title screen and
// game loop, drawn by SDL's software renderer with the shipped sheets, and prints a hash of every
// frame presented, one line each. The session visits every screen and banner: the title screen,
// a preset, a game walked by day and by night, a pause and a resume, a dropped game, a win, a
// loss and the end. With SHOTS_DIR, every 50th frame is also saved there as a PNG.
// Run from the repository root, where the game finds res/; tests/golden/frames.txt holds what it
// prints, and a test compares the two.
#include <cinttypes>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "actors/actor.h"
#include "game/app.h"
#include "game/startup.h"
#include "platform/relay_canvas.h"
#include "platform/sdl/sdl_canvas.h"
#include "rules/game.h"

namespace {

using namespace zw;

// Draws on the offscreen picture and, at every presented frame, hashes it and runs what the
// script says happens after that frame.
class HashingCanvas : public RelayCanvas {
 public:
  explicit HashingCanvas(OffscreenTarget& target)
      : RelayCanvas(&target.canvas()), target_(target) {}

  void flip() override {
    RelayCanvas::flip();
    ++frames;
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (int y = 0; y < Game::screenHeight; ++y) {
      for (int x = 0; x < Game::screenWidth; ++x) {
        hash = (hash ^ target_.pixel(x, y)) * 0x100000001B3ULL;
      }
    }
    onFrame(frames, hash);
    if (auto step = afterFrame.find(frames); step != afterFrame.end()) step->second();
  }

  int frames = 0;
  std::function<void(int, std::uint64_t)> onFrame;
  std::map<int, std::function<void()>> afterFrame;

 private:
  OffscreenTarget& target_;
};

// The Zwackel leads the list until it falls.
Actor& zwackel(Game& game) { return *game.actors.first(); }

}  // namespace

int main(int argc, char** argv) {
  const char* shots = argc > 1 ? argv[1] : nullptr;
  try {
    OffscreenTarget target(Game::screenWidth, Game::screenHeight);
    HashingCanvas canvas(target);
    ScriptedKeyboard keyboard;
    ScriptedClock clock;
    clock.step = 40;  // every pass of the game loop is due for a tick
    GameRandom random;
    SilentSound sound;
    SpriteSheets sheets = loadSpriteSheets("res");
    Game game({canvas, keyboard, clock, random, sound});
    KeyState& keys = keyboard.state;
    auto teleport = [&](int x, int y) {
      game.focusActor->x = x;
      game.focusActor->y = y;
    };
    canvas.onFrame = [&](int frame, std::uint64_t hash) {
      std::printf("%d %016" PRIx64 "\n", frame, hash);
      if (shots && frame % 50 == 0) {
        target.savePng((std::string(shots) + "/frame" + std::to_string(frame) + ".png").c_str());
      }
    };
    // Frame numbers count every presented frame, the title screen's and the game's alike. A
    // title pass that starts or resumes a game presents its own frame after the game returns.
    canvas.afterFrame = {
        {3, [&] { keyboard.tap(Key::Digit4); }},
        {5, [&] { keys.press(Key::Enter); }},
        // Frame 6 is the first tick of a game of preset 4.
        {6, [&] { keys.release(Key::Enter), keys.press(Key::D); }},
        {40, [&] { keys.release(Key::D), keys.press(Key::S), keyboard.tap(Key::Space); }},
        {70, [&] { keys.release(Key::S), keyboard.tap(Key::Escape); }},
        // Paused on the title screen, then resumed for a walk into the night.
        {75, [&] { keys.press(Key::Space); }},
        {76, [&] { keys.release(Key::Space), keys.press(Key::A); }},
        {80, [&] { game.daytime.dayClock = 170.0f; }},
        {160, [&] { keys.release(Key::A), keyboard.tap(Key::Escape); }},
        // Preset 2 drops the paused game; Enter starts another.
        {163, [&] { keyboard.tap(Key::Digit2); }},
        {166, [&] { keys.press(Key::Enter); }},
        {167, [&] { keys.release(Key::Enter); }},
        // A won game: 100 diamonds carried into the Zwackel.
        {180,
         [&] {
           game.focusActor->diamonds = 100;
           teleport(zwackel(game).x, zwackel(game).y);
         }},
        {260, [&] { keyboard.tap(Key::Escape); }},
        {262, [&] { keys.press(Key::Enter); }},
        {263, [&] { keys.release(Key::Enter); }},
        // A lost game: the Zwackel infects a Player with too few diamonds.
        {280, [&] { teleport(zwackel(game).x, zwackel(game).y); }},
        {360, [&] { keyboard.tap(Key::Escape); }},
        {362, [&] { keyboard.tap(Key::Escape); }},
    };
    startUp(game, sheets);
    App(game).runUntilEnded();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "frame_hashes: %s\n", e.what());
    return 1;
  }
  return 0;
}
