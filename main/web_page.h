// The game on a web page: the WebGL canvas, the page's keys, touches and gamepads, its sound, the
// sheets the page preloads, and the game's App, run one animation frame at a time. The shipped
// page (main/zwackel_web.cpp) and the browser tests' own build of it (tools/web/test_page.cpp)
// both start one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/app.h"
#include "game/startup.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_keyboard.h"
#include "platform/web/web_sound.h"
#include "rules/game.h"

namespace zw {

class Page {
 public:
  // Gives the game a keyboard in place of the page's own: one that notes what the game reads
  // from it, say. The page's keyboard is handed in; the one returned must outlive the page.
  using KeyboardForGame = std::function<Keyboard&(Keyboard& pageKeyboard)>;

  // The game runs on `clock` and `random`, which must outlive the page. Throws ResourceError
  // when the page cannot show the game (no WebGL, the data not loaded).
  Page(Clock& clock, Random& random, const KeyboardForGame& keyboardForGame = {});
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  // Runs passes until one presents a picture or has nothing to do until time passes, and returns
  // so that the browser gets its turn; nothing while the page shows its help card. False once
  // the game has ended: the page then says so and gives the browser its keys back. Reduced
  // flashing follows the page's choice, and the sound's being off is remembered by the browser.
  // After the first frame the sounds are fetched, and the page keeps its files for visits without
  // a network.
  bool frame();

  Game& game() { return game_; }
  App& app() { return app_; }
  KeyState& keys() { return keyboard_->state(); }
  WebCanvas& canvas() { return canvas_; }

 private:
  // After every step: tells the page which screen is shown, and whether a game is paused.
  void showScene();
  // After every frame shown.
  void frameShown();

  WebCanvas canvas_{Game::screenWidth, Game::screenHeight};
  std::unique_ptr<WebKeyboard> keyboard_;
  SpriteSheets sheets_ = loadSpriteSheets("res");  // where the page preloads the data
  WebSound sound_;                                 // the samples beside the page, in sfx/
  Game game_;
  App app_{game_};
  bool framesShown_ = false;
  bool soundOffRemembered_;
  Scene sceneShown_ = Scene::Ended;  // none yet
  bool pausedShown_ = false;
};

// Makes the page and runs it at every animation frame of the browser, telling the page what
// keeps it from starting or stops it. For main: returns its status, 0 when the page runs on
// after main has returned.
int runPage(const std::function<std::unique_ptr<Page>()>& makePage);

}  // namespace zw
