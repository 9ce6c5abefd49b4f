// The time of a tick in the browser: a game of preset 4 run tick after tick through App::step on
// a canvas that draws nothing, best of five rounds, printed on the page's console. Built by the
// web configure only on request (cmake --build --preset web --target web_tick) and run in
// headless chromium by bench/web_tick.mjs.
//   web_tick.js [TICKS] [PERSONS]   (arguments through Module.arguments)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "game/app.h"
#include "game/startup.h"
#include "game/title_screen.h"
#include "rules/game.h"

int main(int argc, char** argv) {
  using namespace zw;
  const int ticks = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int persons = argc > 2 ? std::atoi(argv[2]) : 100;
  NullCanvas canvas;
  ScriptedKeyboard keyboard;
  TickingClock clock;
  GameRandom random;
  SilentSound sound;
  SpriteSheets sheets = blankSpriteSheets();
  Game game({canvas, keyboard, clock, random, sound});
  startUp(game, sheets);
  applyDifficulty(game, 4);
  game.difficulty.personCount = persons;
  App app(game);
  app.beginNewGame(7);

  double best = 1e30;
  for (int round = 0; round < 5; ++round) {
    auto start = std::chrono::steady_clock::now();
    for (int tick = 0; tick < ticks; ++tick) app.step();
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    best = std::min(best, spent.count());
  }
  std::printf("ticks=%d persons=%d actors=%zu best_of_5_ms=%.1f ms_per_tick=%.3f\n", ticks, persons,
              game.actors.count(), best, best / ticks);
  return 0;
}
