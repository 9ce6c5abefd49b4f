// A whole 600 x 600 frame on the software renderer, with the map's layers copied from their
// cached pictures and, side by side, drawn tile by tile.
#include <benchmark/benchmark.h>

#include "actors/world_reset.h"
#include "game/game_loop.h"
#include "game/game_state.h"
#include "game/sheet_layout.h"
#include "game/startup.h"
#include "platform/sdl/sdl_canvas.h"

namespace zw::bench {
namespace {

// Normal on the shipped map and sheets, the view in the middle of the map so that the whole
// screen shows map.
struct FrameGame {
  explicit FrameGame(bool cached) {
    target.canvas().cacheTileLayers(cached);
    game.mapPath = ZW_SOURCE_DIR "/res/map.txt";
    startUp(game, sheets);
    random.seed(7);
    resetWorld(game);
    game.focusActor->x = 804;
    game.focusActor->y = 804;
  }

  OffscreenTarget target{Game::screenWidth, Game::screenHeight};
  ScriptedKeyboard keyboard;
  ScriptedClock clock;
  GameRandom random;
  SpriteSheets sheets{
      loadAnimImage(ZW_SOURCE_DIR "/res/gfx.png", kSpriteCellSize, kSpriteCellSize, 0,
                    kSpriteCells),
      loadAnimImage(ZW_SOURCE_DIR "/res/tiles.png", kTileCellSize, kTileCellSize, 0, kTileCells)};
  Game game{{target.canvas(), keyboard, clock, random}};
};

// Arg: 1 copies the cached layers, 0 draws every tile.
void BM_Frame(benchmark::State& state) {
  FrameGame frame(state.range(0) == 1);
  for (auto _ : state) {
    frame.game.canvas.cls();
    runTick(frame.game);
  }
  state.SetLabel(state.range(0) == 1 ? "cached layers" : "tile by tile");
}
BENCHMARK(BM_Frame)->ArgName("cached")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zw::bench
