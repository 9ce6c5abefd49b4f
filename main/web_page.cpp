// The page's frames, its end and its failures.
#include "main/web_page.h"

#include <emscripten/emscripten.h>

#include <stdexcept>
#include <string>

#include "game/help_card.h"
#include "game/sound_effects.h"
#include "platform/fatal_error.h"
#include "platform/gamepad_map.h"
#include "platform/resource_error.h"
#include "platform/web/page.h"

namespace zw {

namespace {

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

void fail(const std::string& message) {
  setPagePhase("failed");
  reportFatal(message);
}

std::unique_ptr<Page> running;

// The page and its last picture stay when the game has ended or failed; only the frames stop.
void frame() {
  try {
    if (running->frame()) return;
  } catch (const std::exception& e) {
    fail(std::string("Zwackel ist abgestürzt: ") + e.what());
  }
  emscripten_cancel_main_loop();
}

}  // namespace

Page::Page(Clock& clock, Random& random, const KeyboardForGame& keyboardForGame)
    : keyboard_(std::make_unique<WebKeyboard>([](PadButton button) {
        if (button == kHelpButton) toggleHelpCard();
      })),
      sound_(soundEffectFiles("")),
      game_({canvas_, keyboardForGame ? keyboardForGame(*keyboard_) : *keyboard_, clock, random,
             sound_}),
      soundOffRemembered_(soundOffChosen()) {
  sound_.setMuted(soundOffRemembered_);
  // Presses made while the page shows its help card go to the card, as the desktop's do: Escape
  // (a gamepad's Back, the touch overlay's Pause) closes it. The page's script keeps the
  // keyboard's keys from the game itself.
  keyboard_->controls().interceptPresses([](Key key) {
    if (!helpCardShown()) return false;
    if (key == Key::Escape) closeHelpCard();
    return true;
  });
  startUp(game_, sheets_);
  std::string lines;
  for (const HelpLine& line : helpLines()) {
    if (line.desktopOnly) continue;
    for (std::string_view cell : {line.key, line.gamepad, line.touch}) {
      lines += std::string(cell) + "\t";
    }
    lines += std::string(line.does) + "\n";
  }
  setHelpCardLines(lines);
}

bool Page::frame() {
  keyboard_->readGamepads();
  game_.steadyColours = steadyColoursChosen();
  // The game waits while the page shows its help card, as the desktop game does.
  if (helpCardShown()) return true;
  for (;;) {
    const StepResult result = app_.step();
    showScene();
    switch (result) {
      case StepResult::TitleShown:
      case StepResult::TickShown:
        frameShown();
        return true;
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

void Page::showScene() {
  const bool paused = app_.scene() == Scene::Title && game_.gameActive;
  if (app_.scene() == Scene::Ended || (app_.scene() == sceneShown_ && paused == pausedShown_)) {
    return;
  }
  sceneShown_ = app_.scene();
  pausedShown_ = paused;
  setPageScene(sceneShown_ == Scene::Title ? "title" : "game", paused);
}

void Page::frameShown() {
  keyboard_->frameShown();
  if (!framesShown_) {
    framesShown_ = true;
    sound_.load();
    firstFrameShown();
  }
  if (sound_.muted() != soundOffRemembered_) {
    soundOffRemembered_ = sound_.muted();
    rememberSoundOff(soundOffRemembered_);
  }
}

int runPage(const std::function<std::unique_ptr<Page>()>& makePage) {
  try {
    running = makePage();
  } catch (const ResourceError& e) {
    fail(std::string("Zwackel kann nicht starten: ") + e.what());
    return 1;
  } catch (const std::exception& e) {
    fail(std::string("Zwackel ist abgestürzt: ") + e.what());
    return 1;
  }
  setPagePhase("running");
  // At the browser's own pace: every animation frame. main returns and the page lives on.
  emscripten_set_main_loop(frame, 0, false);
  return 0;
}

}  // namespace zw
