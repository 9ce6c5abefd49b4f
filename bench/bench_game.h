// A headless game on the shipped map for the benchmarks, with a chosen population and contact
// search.
#pragma once

#include "game/startup.h"
#include "game/title_screen.h"
#include "rules/game.h"

namespace zw::bench {

// Normal's share of Quopplers: 5 for every 100 villagers.
inline constexpr int kQuopplersPerHundred = 5;

struct HeadlessGame {
  HeadlessGame(int persons, ContactSearch contacts) {
    game.mapPath = ZW_SOURCE_DIR "/res/map.txt";
    game.contactSearch = contacts;
    game.difficulty.personCount = persons;
    game.difficulty.startQuopplers = persons * kQuopplersPerHundred / 100;
    startUp(game, sheets);  // its world is built on an all-Floor grid, before the map is read
    startNewGame(game, 7);  // this one places actors on the map's Floor, as a real game does
  }

  NullCanvas canvas;
  ScriptedKeyboard keyboard;
  ScriptedClock clock;
  GameRandom random;
  SilentSound sound;
  SpriteSheets sheets = blankSpriteSheets();
  Game game{{canvas, keyboard, clock, random, sound}};
};

}  // namespace zw::bench
