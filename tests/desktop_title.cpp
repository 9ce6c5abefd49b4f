// desktop_title OUT.png: the title screen's first frame as the desktop draws it (SDL's software
// renderer, headless), with the shipped sheets, for the browser test that compares the page's
// picture with it. Run from the repository root, where the game finds res/.
#include <cstdio>

#include "game/app.h"
#include "game/startup.h"
#include "platform/png_writer.h"
#include "platform/resource_error.h"
#include "platform/sdl/sdl_canvas.h"
#include "rules/game.h"

int main(int argc, char** argv) {
  using namespace zw;
  if (argc != 2) {
    std::fprintf(stderr, "usage: desktop_title OUT.png\n");
    return 2;
  }
  try {
    OffscreenTarget target(Game::screenWidth, Game::screenHeight);
    ScriptedKeyboard keyboard;
    ScriptedClock clock;
    GameRandom random;
    SilentSound sound;
    SpriteSheets sheets = loadSpriteSheets("res");
    Game game({target.canvas(), keyboard, clock, random, sound});
    startUp(game, sheets);
    App(game).step();
    writePng(argv[1], target.canvas().readPixels(), Game::screenWidth, Game::screenHeight);
  } catch (const PngWriteError& e) {
    std::fprintf(stderr, "desktop_title: cannot write %s: %s\n", argv[1], e.what());
    return 1;
  } catch (const ResourceError& e) {
    std::fprintf(stderr, "desktop_title: %s\n", e.what());
    return 1;
  }
  return 0;
}
