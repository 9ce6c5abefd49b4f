// Zwackel: open the window, load the sheets, build the first world and hand over to the title
// screen; the program ends when the title screen returns.
#include <cstdio>

#include "game/game_state.h"
#include "game/startup.h"
#include "game/title_screen.h"
#include "platform/sdl/window.h"
#include "world/map_file.h"

int main(int, char**) {
  using namespace zw;
  // Ctrl+C and kill must still end the game; SDL would turn them into ignored quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

  std::string error;
  std::unique_ptr<Window> window = Window::open(Game::screenWidth, Game::screenHeight, &error);
  if (!window) {
    std::fprintf(stderr, "zwackel: cannot open the game window: %s\n", error.c_str());
    return 1;
  }
  try {
    SpriteSheets sheets = loadSpriteSheets();
    GameRandom random;
    Game game({window->canvas(), window->keyboard(), window->clock(), random});
    startUp(game, sheets);
    runTitleScreen(game);
  } catch (const ResourceError& e) {
    reportFatal(std::string("zwackel: ") + e.what());
    return 1;
  }
  return 0;
}
