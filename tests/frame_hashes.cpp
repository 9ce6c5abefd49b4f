// frame_hashes [--window] [SHOTS_DIR]: plays one long scripted session through the real title
// screen and game loop, drawn by SDL's software renderer with the shipped sheets, and prints a
// hash of every frame presented, one line each. The session visits every screen and banner: the
// title screen, a preset, a game walked by day and by night, a pause and a resume, a dropped
// game, a win, a loss and the end. With SHOTS_DIR, every 50th frame is also saved there as a PNG.
// With --window the frames go through the game's window at 600 x 600 and its screen, on the
// renderer SDL picks (SDL_RENDER_DRIVER names one), and what the window is about to show is
// hashed: the same hashes, whichever renderer shows them.
// Run from the repository root, where the game finds res/; tests/golden/frames.txt holds what it
// prints, and tests compare the two.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/actor.h"
#include "game/app.h"
#include "game/startup.h"
#include "platform/png_writer.h"
#include "platform/relay_canvas.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/window.h"
#include "rules/game.h"

namespace {

using namespace zw;

// The hash of a frame: of each pixel as 0xRRGGBBAA, row by row.
class FrameHash {
 public:
  void add(std::uint32_t rgba) { hash_ = (hash_ ^ rgba) * 0x100000001B3ULL; }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

// Where the frames are drawn and how what they show is hashed and saved.
struct FrameTarget {
  Canvas* canvas = nullptr;
  std::function<std::uint64_t()> shownHash;
  std::function<void(const std::string& path)> save;
};

// The software renderer on a surface in memory, read pixel by pixel.
FrameTarget offscreenFrames(OffscreenTarget& target) {
  return {&target.canvas(),
          [&target] {
            FrameHash hash;
            for (int y = 0; y < Game::screenHeight; ++y) {
              for (int x = 0; x < Game::screenWidth; ++x) hash.add(target.pixel(x, y));
            }
            return hash.value();
          },
          [&target](const std::string& path) {
            writePng(path, target.canvas().readPixels(), Game::screenWidth, Game::screenHeight);
          }};
}

// The game's window: the colours its output holds right before each present are hashed. A window
// shows no alpha, so each pixel's alpha is the picture's (SDL's blending leaves some below 255
// there). A frame that is not presented (nothing changed on an output that keeps its frame) shows
// what was last hashed.
FrameTarget windowFrames(Window& window, std::uint64_t& lastShown) {
  Screen& screen = window.screen();
  screen.beforePresenting([&screen, &lastShown] {
    const std::vector<std::uint8_t> shown = screen.readOutput();
    const std::vector<std::uint8_t> picture = screen.canvas().readPixels();
    FrameHash hash;
    for (std::size_t i = 0; i + 3 < shown.size() && i + 3 < picture.size(); i += 4) {
      hash.add(std::uint32_t(shown[i]) << 24 | std::uint32_t(shown[i + 1]) << 16 |
               std::uint32_t(shown[i + 2]) << 8 | picture[i + 3]);
    }
    lastShown = hash.value();
  });
  return {&window.canvas(), [&lastShown] { return lastShown; },
          [&screen](const std::string& path) {
            writePng(path, screen.canvas().readPixels(), Game::screenWidth, Game::screenHeight);
          }};
}

// Draws on the target and, at every presented frame, hashes what it shows and runs what the
// script says happens after that frame.
class HashingCanvas : public RelayCanvas {
 public:
  explicit HashingCanvas(FrameTarget target) : RelayCanvas(target.canvas), target_(std::move(target)) {}

  void flip() override {
    RelayCanvas::flip();
    ++frames;
    onFrame(frames, target_.shownHash());
    if (auto step = afterFrame.find(frames); step != afterFrame.end()) step->second();
  }
  void save(const std::string& path) { target_.save(path); }

  int frames = 0;
  std::function<void(int, std::uint64_t)> onFrame;
  std::map<int, std::function<void()>> afterFrame;

 private:
  FrameTarget target_;
};

// The Zwackel leads the list until it falls.
Actor& zwackel(Game& game) { return *game.actors.first(); }

}  // namespace

int main(int argc, char** argv) {
  const bool inWindow = argc > 1 && std::string(argv[1]) == "--window";
  const char* shots = argc > (inWindow ? 2 : 1) ? argv[inWindow ? 2 : 1] : nullptr;
  try {
    std::unique_ptr<OffscreenTarget> offscreen;
    std::unique_ptr<Window> window;
    std::uint64_t lastShown = 0;
    FrameTarget target;
    if (inWindow) {
      WindowOptions options;
      options.pictureWidth = Game::screenWidth;
      options.pictureHeight = Game::screenHeight;
      options.scale = 1;
      window = Window::open(options);
      // A renderer asked for by name and not had would check another one.
      const char* asked = std::getenv("SDL_RENDER_DRIVER");
      const std::string shownBy = window->screen().rendererName();
      if (asked && shownBy != asked) {
        std::fprintf(stderr, "frame_hashes: the window draws with %s, not %s\n", shownBy.c_str(),
                     asked);
        return 1;
      }
      target = windowFrames(*window, lastShown);
    } else {
      offscreen = std::make_unique<OffscreenTarget>(Game::screenWidth, Game::screenHeight);
      target = offscreenFrames(*offscreen);
    }
    HashingCanvas canvas(std::move(target));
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
        canvas.save(std::string(shots) + "/frame" + std::to_string(frame) + ".png");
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
