// The game loop and its tick.
#include "game/game_loop.h"

#include "actors/daytime_growth.h"
#include "actors/interaction.h"
#include "game/run_observer.h"
#include "game/sound_effects.h"
#include "hud/hud.h"
#include "platform/maths.h"
#include "state/game_state.h"
#include "world/map_drawing.h"

namespace zw {

void advanceDayClock(Game& game) {
  const float before = game.daytime.dayClock;
  game.daytime.dayClock = game.daytime.dayClock + 0.2f;
  if (game.daytime.dayClock > 240.0f) {
    game.daytime.dayClock = 0.0f;
    ++game.daytime.dayCount;
    noteEverywhere(game, GameEvent::Dawn);
  } else if (before <= kDuskClock && game.daytime.dayClock > kDuskClock) {
    noteEverywhere(game, GameEvent::Dusk);
  }
  game.daytime.daylight = sinDeg(game.daytime.dayClock);
}

Rgb worldTint(float daylight) {
  return {static_cast<int>(daylight * 399.0f), static_cast<int>(daylight * 256.0f),
          static_cast<int>(128.0f + std::fabs(daylight * 128.0f))};
}

void runTick(Game& game) {
  advanceDayClock(game);
  if (game.daytime.dayClock > 10.0f && game.daytime.dayClock < 150.0f) daytimeGrowth(game);
  Rgb tint = worldTint(game.daytime.daylight);
  game.canvas.setColor(tint.red, tint.green, tint.blue);
  drawGround(game);
  interactActors(game);
  drawMapFeatures(game);
  drawHud(game);
  game.canvas.flip();
}

GamePass gamePass(Game& game, RunObserver& observer) {
  // Escape is asked about twice a pass: by the loop before it and after clearing.
  if (game.keyboard.keyHit(Key::Escape) > 0) return GamePass::Escaped;
  game.canvas.cls();
  game.nowTime = game.clock.milliSecs();
  if (game.keyboard.keyHit(Key::Escape) > 0) return GamePass::Escaped;
  muteKeyPressed(game, game.keyboard.keyHit(Key::M));
  if (!tickDue(game.lastTickTime, game.nowTime)) {
    // Nothing is due yet: give the processor back instead of spinning.
    game.clock.idleUntil(tickDueAt(game.lastTickTime));
    return GamePass::Waited;
  }
  game.lastTickTime = game.nowTime;
  observer.tickStarting(game);
  runTick(game);
  observer.tickEnded(game);
  return GamePass::Ticked;
}

}  // namespace zw
