// A game on a scripted platform: the test holds the keys, the clock and the random draws, and
// blank sprite sheets stand in for the pictures. The canvas, clock and generator can be swapped
// for ones that record or react.
#pragma once

#include <memory>

#include "game/game_state.h"
#include "support/printers.h"

namespace zw::test {

template <typename CanvasType, typename ClockType = ScriptedClock,
          typename RandomType = ScriptedRandom>
struct ScriptedGame {
  ScriptedGame() {
    game.spriteSheet = sprites.get();
    game.tileSheet = tileImage.get();
  }

  CanvasType canvas;
  ScriptedKeyboard keyboard;
  ClockType clock;
  RandomType random;
  std::unique_ptr<Image> sprites = Image::blank(16, 16, 256);
  std::unique_ptr<Image> tileImage = Image::blank(8, 8, 16);
  Game game{{canvas, keyboard, clock, random}};
};

}  // namespace zw::test
