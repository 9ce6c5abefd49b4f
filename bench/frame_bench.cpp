// A whole 600 x 600 frame on the software renderer, with the map's layers drawn each way the SDL
// canvas knows, side by side.
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "game/game_loop.h"
#include "state/game_state.h"
#include "game/startup.h"
#include "game/title_screen.h"
#include "platform/sdl/sdl_canvas.h"

namespace zw::bench {
namespace {

// Normal on the shipped map and sheets, the view in the middle of the map so that the whole
// screen shows map.
struct FrameGame {
  explicit FrameGame(SdlCanvas::LayerDrawing way) {
    target.canvas().setLayerDrawing(way);
    game.mapPath = ZW_SOURCE_DIR "/res/map.txt";
    startUp(game, sheets);
    startNewGame(game, 7);
    game.focusActor->x = 804;
    game.focusActor->y = 804;
  }

  OffscreenTarget target{Game::screenWidth, Game::screenHeight};
  ScriptedKeyboard keyboard;
  ScriptedClock clock;
  GameRandom random;
  SilentSound sound;
  SpriteSheets sheets = loadSpriteSheets(ZW_SOURCE_DIR "/res");
  Game game{{target.canvas(), keyboard, clock, random, sound}};
};

// Arg: how the map's layers are drawn.
void BM_Frame(benchmark::State& state) {
  const auto way = SdlCanvas::LayerDrawing(state.range(0));
  FrameGame frame(way);
  AllocationCounter counter(frame.game);
  for (auto _ : state) {
    frame.game.canvas.cls();
    runTick(frame.game);
  }
  counter.report(state);
  state.SetLabel(way == SdlCanvas::LayerDrawing::TileByTile    ? "tile by tile"
                 : way == SdlCanvas::LayerDrawing::GridPicture ? "grid picture tinted by SDL"
                                                               : "tinted cells (the default)");
}
BENCHMARK(BM_Frame)
    ->ArgName("layers")
    ->Arg(int(SdlCanvas::LayerDrawing::TintedCells))
    ->Arg(int(SdlCanvas::LayerDrawing::GridPicture))
    ->Arg(int(SdlCanvas::LayerDrawing::TileByTile))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zw::bench
