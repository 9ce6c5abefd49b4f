// A game on a scripted platform: the test holds the keys, the clock and the random draws, blank
// sprite sheets stand in for the pictures, and the sounds are only recorded. The canvas, clock and
// generator can be swapped for ones that record or react.
#pragma once

#include <memory>

#include "game/startup.h"
#include "rules/game.h"
#include "support/printers.h"
#include "support/recording_sound.h"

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
  RecordingSound sound;
  SpriteSheets sheets = blankSpriteSheets();
  Game game{{canvas, keyboard, clock, random, sound}};
};

}  // namespace zw::test
