// Zwackel in the browser: the same start-up and title screen as the desktop program, on the web
// platform. The game's loops never return to the browser; every flip and every wait for the next
// tick yields to it instead (the build uses ASYNCIFY). With ?seed=N in the page's address the
// page is in test mode: game k is seeded with N + k - 1 and the clock moves only when the test
// plays a step (tools/web/test_hooks.h).
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "state/game_state.h"
#include "game/startup.h"
#include "game/title_screen.h"
#include "platform/resource_error.h"
#include "platform/web/page.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_clock.h"
#include "platform/web/web_keyboard.h"
#include "tools/web/test_hooks.h"

namespace {

using namespace zw;

// Escape on the title screen ends the desktop program; a page stays, so it says what happened.
void showEndScreen(Canvas& canvas) {
  canvas.cls();
  canvas.setAlpha(1.0f);
  canvas.setColor(255, 255, 255);
  canvas.setScale(2, 2);
  canvas.drawText("Zwackel ist beendet.", 140, 268);
  canvas.drawText("Neu laden zum Spielen.", 124, 300);
  canvas.setScale(1, 1);
  canvas.flip();
}

// The hooks for the browser tests are always there to read the game; only with a test seed do
// they also drive it.
void play(WebCanvas& canvas, WebKeyboard& keyboard, std::optional<std::uint32_t> testSeed) {
  SpriteSheets sheets = loadSpriteSheets("res");  // where the page preloads the data
  std::unique_ptr<TestHooks> hooks;
  WebClock pageClock;
  SteppedClock steppedClock([&hooks] { return hooks && hooks->takeStep(); });
  GameRandom random;
  TestSeededRandom seededRandom(testSeed.value_or(0));
  SilentSound sound;  // the page plays no sound
  Game game({canvas, keyboard, testSeed ? static_cast<Clock&>(steppedClock) : pageClock,
             testSeed ? static_cast<Random&>(seededRandom) : random, sound});
  hooks = std::make_unique<TestHooks>(game, keyboard.state(), canvas, testSeed.has_value());
  ActiveTestHooks active(*hooks);
  startUp(game, sheets);
  setPagePhase("running");
  runTitleScreen(game);
}

}  // namespace

int main() {
  try {
    WebCanvas canvas(Game::screenWidth, Game::screenHeight);
    {
      WebKeyboard keyboard;
      play(canvas, keyboard, testSeedFromAddress());
    }
    showEndScreen(canvas);
    setPagePhase("ended");
  } catch (const ResourceError& e) {
    setPagePhase("failed");
    reportFatal(std::string("Zwackel kann nicht starten: ") + e.what());
    return 1;
  } catch (const std::exception& e) {
    setPagePhase("failed");
    reportFatal(std::string("Zwackel ist abgestürzt: ") + e.what());
    return 1;
  }
  return 0;
}
