// A game on a scripted platform: the test holds the keys, the clock and the random draws, and
// blank sprite sheets stand in for the pictures. The canvas, clock and generator can be swapped
// for ones that record or react.
#pragma once

#include <memory>

#include "game/game_state.h"
#include "game/startup.h"
#include "support/printers.h"

namespace zw::test {

template <typename CanvasType, typename ClockType = ScriptedClock,
          typename RandomType = ScriptedRandom>
struct ScriptedGame {
  ScriptedGame() {
    game.spriteSheet = sheets.sprites.get();
    game.tileSheet = sheets.tiles.get();
  }

  CanvasType canvas;
  ScriptedKeyboard keyboard;
  ClockType clock;
  RandomType random;
  SpriteSheets sheets = blankSpriteSheets();
  Game game{{canvas, keyboard, clock, random}};
};

}  // namespace zw::test
