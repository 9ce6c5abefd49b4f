// What ASYNCIFY costs the game's tick. The browser build needs it so that flip() can yield, and
// it instruments every function from which a yield could be reached, which through the virtual
// drawing and update calls is most of the tick. Built twice for node by the web configure
// (asyncify_cost_plain, asyncify_cost_asyncify; see docs/web.md): both run the same ticks on a
// canvas whose flip could yield, as the page's does, but does not while being timed.
//   node asyncify_cost_asyncify.js [TICKS] [PERSONS]
#include <emscripten/emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "game/game_loop.h"
#include "state/game_state.h"
#include "game/startup.h"
#include "game/title_screen.h"

namespace {

using namespace zw;

class CanvasThatCouldYield : public NullCanvas {
 public:
  explicit CanvasThatCouldYield(bool yields) : yields_(yields) {}
  void flip() override {
    NullCanvas::flip();
    if (yields_) emscripten_sleep(0);
  }

 private:
  bool yields_;
};

}  // namespace

int main(int argc, char** argv) {
  const int ticks = argc > 1 ? std::atoi(argv[1]) : 300;
  const int persons = argc > 2 ? std::atoi(argv[2]) : 1000;
  // Never true here, but the compiler cannot know: the yield stays reachable.
  CanvasThatCouldYield canvas(argc > 3);
  ScriptedKeyboard keyboard;
  ScriptedClock clock;
  GameRandom random;
  SilentSound sound;
  SpriteSheets sheets = blankSpriteSheets();
  Game game({canvas, keyboard, clock, random, sound});
  startUp(game, sheets);
  applyDifficulty(game, 4);
  game.settings.personCount = persons;
  startNewGame(game, 7);

  double best = 1e30;
  for (int round = 0; round < 5; ++round) {
    auto start = std::chrono::steady_clock::now();
    for (int tick = 0; tick < ticks; ++tick) runTick(game);
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    best = std::min(best, spent.count());
  }
  std::printf("ticks=%d persons=%d actors=%zu best_of_5_ms=%.1f ms_per_tick=%.3f\n", ticks, persons,
              game.actors.count(), best, best / ticks);
  return 0;
}
