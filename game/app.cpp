// The two screens and the moves between them.
#include "game/app.h"

#include "game/game_loop.h"
#include "game/title_screen.h"
#include "rules/game.h"

namespace zw {

App::App(Game& game) : game(game), sounds_(game) { observers.add(sounds_); }

StepResult App::step() {
  switch (scene_) {
    case Scene::Title:
      return titleStep();
    case Scene::Game:
      return gameStep();
    case Scene::Ended:
      break;
  }
  return StepResult::Ended;
}

void App::runUntilEnded() {
  while (step() != StepResult::Ended) {
  }
}

// Escape is asked before every title pass; a pass that hands over to a game goes on where it
// stopped once the game returns.
StepResult App::titleStep() {
  const TitleStage stage = returnTo_;
  returnTo_ = TitleStage::NewPass;
  if (stage == TitleStage::NewPass) {
    if (game.keyboard.keyHit(Key::Escape) > 0) {
      scene_ = Scene::Ended;
      return StepResult::Ended;
    }
    if (drawTitleTop(game)) {
      observers.gameResuming(game);
      enterGame(TitleStage::AfterStatus);
      return StepResult::Switched;
    }
  }
  if (stage != TitleStage::BeforeFrame && drawTitleBottom(game)) {
    const auto seed = static_cast<std::uint32_t>(game.clock.milliSecs());
    startNewGame(game, seed);
    observers.newGameStarted(game, seed);
    enterGame(TitleStage::BeforeFrame);
    return StepResult::Switched;
  }
  // The title screen is paced by the display: a new status colour and Zwackel picture for every
  // refresh, and the processor rests in between.
  game.canvas.flipAtRefresh();
  return StepResult::TitleShown;
}

StepResult App::gameStep() {
  switch (gamePass(game, observers)) {
    case GamePass::Ticked:
      return StepResult::TickShown;
    case GamePass::Waited:
      return StepResult::Waited;
    case GamePass::Escaped:
      break;
  }
  leaveGame();
  return StepResult::Switched;
}

void App::enterGame(TitleStage returnTo) {
  // A player who switches to another window finds the game paused, as Escape would leave it.
  game.keyboard.setFocusLossKey(Key::Escape);
  scene_ = Scene::Game;
  returnTo_ = returnTo;
}

void App::beginNewGame(std::uint32_t seed) {
  startNewGame(game, seed);
  observers.newGameStarted(game, seed);
  enterGame(TitleStage::NewPass);
}

void App::resumeGame() {
  observers.gameResuming(game);
  enterGame(TitleStage::NewPass);
}

void App::leaveGame() {
  if (scene_ != Scene::Game) return;
  observers.gamePaused(game);
  game.keyboard.setFocusLossKey(std::nullopt);
  scene_ = Scene::Title;
}

}  // namespace zw
