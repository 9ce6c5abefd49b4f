// A whole 600 x 600 frame on the software renderer, drawn each way the SDL canvas knows, side by
// side; and a pass of the title screen as the game's screen draws and shows it.
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "game/app.h"
#include "game/startup.h"
#include "game/title_screen.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/sdl_canvas.h"
#include "rules/game.h"
#include "rules/tick.h"

namespace zw::bench {
namespace {

// Normal on the shipped map and sheets, the view in the middle of the map so that the whole
// screen shows map.
struct FrameGame {
  explicit FrameGame(SdlCanvas::Drawing way) {
    target.canvas().setDrawing(way);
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

// Arg: how the frame is drawn.
void BM_Frame(benchmark::State& state) {
  const auto way = SdlCanvas::Drawing(state.range(0));
  FrameGame frame(way);
  AllocationCounter counter(frame.game);
  for (auto _ : state) {
    frame.game.canvas.cls();
    runTick(frame.game);
  }
  counter.report(state);
  state.SetLabel(way == SdlCanvas::Drawing::BySdl         ? "by SDL, tile by tile"
                 : way == SdlCanvas::Drawing::GridPicture ? "grid picture tinted by SDL"
                                                          : "in memory (the default)");
}
BENCHMARK(BM_Frame)
    ->ArgName("drawing")
    ->Arg(int(SdlCanvas::Drawing::InMemory))
    ->Arg(int(SdlCanvas::Drawing::GridPicture))
    ->Arg(int(SdlCanvas::Drawing::BySdl))
    ->Unit(benchmark::kMicrosecond);

// The title screen as a player first sees it (nothing pressed, no game paused) and as the game
// shows it: drawn into the screen's picture and presented on an output of the picture's size.
// The screen waits out the display's refresh after each pass; at 1000 Hz that is a millisecond.
void BM_TitleFrame(benchmark::State& state) {
  SdlSurfacePtr output(SDL_CreateRGBSurfaceWithFormat(0, Game::screenWidth, Game::screenHeight, 32,
                                                      SDL_PIXELFORMAT_ARGB8888));
  SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(output.get()));
  Screen screen(renderer.get(), Game::screenWidth, Game::screenHeight);
  screen.setRefreshRate(1000);
  ScriptedKeyboard keyboard;
  ScriptedClock clock;
  GameRandom random;
  SilentSound sound;
  const SpriteSheets sheets = loadSpriteSheets(ZW_SOURCE_DIR "/res");
  Game game{{screen.canvas(), keyboard, clock, random, sound}};
  game.mapPath = ZW_SOURCE_DIR "/res/map.txt";
  startUp(game, sheets);
  App app(game);
  AllocationCounter counter(game);
  for (auto _ : state) app.step();
  counter.report(state);
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zw::bench
