// Zwackel in the browser: the same start-up, title screen and game as the desktop program, on the
// web platform. The browser calls one frame of the page at every animation frame; a frame runs
// passes of the game until one presents a picture or has nothing to do yet, and returns. With
// ?seed=N in the page's address the page is in test mode: game k is seeded with N + k - 1 and the
// clock moves only when the test plays a step (tools/web/test_hooks.h).
#include <emscripten/emscripten.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/app.h"
#include "game/startup.h"
#include "platform/resource_error.h"
#include "platform/web/page.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_clock.h"
#include "platform/web/web_keyboard.h"
#include "state/game_state.h"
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

// Everything the game on the page is made of, alive from the first frame to the last. The hooks
// for the browser tests are always there to read the game; only with a test seed do they also
// drive it.
class Page {
 public:
  explicit Page(std::optional<std::uint32_t> testSeed)
      : seededRandom_(testSeed.value_or(0)),
        game_({canvas_, *keyboard_, testSeed ? static_cast<Clock&>(steppedClock_) : pageClock_,
               testSeed ? static_cast<Random&>(seededRandom_) : random_, sound_}),
        hooks_(game_, keyboard_->state(), canvas_, testSeed.has_value()) {
    startUp(game_, sheets_);
  }

  // Runs passes until one presents a picture or waits for time to pass; false once the game has
  // ended, when the page shows so and gives the browser its keys back.
  bool frame() {
    for (;;) {
      switch (app_.step()) {
        case StepResult::TitleShown:
        case StepResult::TickShown:
        case StepResult::Waited:
          return true;
        case StepResult::Switched:
          break;
        case StepResult::Ended:
          keyboard_.reset();
          showEndScreen(canvas_);
          setPagePhase("ended");
          return false;
      }
    }
  }

 private:
  WebCanvas canvas_{Game::screenWidth, Game::screenHeight};
  std::unique_ptr<WebKeyboard> keyboard_ = std::make_unique<WebKeyboard>();
  SpriteSheets sheets_ = loadSpriteSheets("res");  // where the page preloads the data
  WebClock pageClock_;
  SteppedClock steppedClock_{[this] { return hooks_.takeStep(); }};
  GameRandom random_;
  TestSeededRandom seededRandom_;
  SilentSound sound_;  // the page plays no sound
  Game game_;
  TestHooks hooks_;
  ActiveTestHooks activeHooks_{hooks_};
  App app_{game_};
};

std::unique_ptr<Page> page;

void fail(const std::string& message) {
  setPagePhase("failed");
  reportFatal(message);
}

// The page and its last picture stay when the game has ended or failed; only the frames stop.
void frame() {
  try {
    if (page->frame()) return;
  } catch (const std::exception& e) {
    fail(std::string("Zwackel ist abgestürzt: ") + e.what());
  }
  emscripten_cancel_main_loop();
}

}  // namespace

int main() {
  try {
    page = std::make_unique<Page>(testSeedFromAddress());
  } catch (const ResourceError& e) {
    fail(std::string("Zwackel kann nicht starten: ") + e.what());
    return 1;
  } catch (const std::exception& e) {
    fail(std::string("Zwackel ist abgestürzt: ") + e.what());
    return 1;
  }
  setPagePhase("running");
  // At the browser's own pace (every animation frame); main returns and the page lives on.
  emscripten_set_main_loop(frame, 0, false);
  return 0;
}
