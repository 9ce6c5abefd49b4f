// Whole passes and stretches of the App, for tests that think in them: a title pass with the game
// it starts or resumes in between, and a stretch of a game until Escape leaves it.
#pragma once

#include "game/app.h"

namespace zw::test {

// Steps until the title screen has presented its frame (the Escape test before the pass
// included); false when Escape ended the program instead.
inline bool titlePass(App& app) {
  for (;;) {
    switch (app.step()) {
      case StepResult::TitleShown:
        return true;
      case StepResult::Ended:
        return false;
      default:
        break;
    }
  }
}

// Enters the game as Space on the title screen does (without drawing a title pass) and steps
// until the game is left again.
inline void gameStretch(App& app) {
  app.resumeGame();
  while (app.scene() == Scene::Game) app.step();
}

}  // namespace zw::test
