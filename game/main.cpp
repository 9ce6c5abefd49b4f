// Zwackel: open the window, load the sheets, build the first world and hand over to the title
// screen; the program ends when the title screen returns.
#include <string>

#include "game/game_state.h"
#include "game/startup.h"
#include "game/title_screen.h"
#include "platform/resource_error.h"
#include "platform/sdl/window.h"

int main(int, char**) {
  using namespace zw;
  try {
    std::unique_ptr<Window> window = Window::open(Game::screenWidth, Game::screenHeight);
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
