// The game loop and its tick.
#include "game/game_loop.h"

#include "actors/interaction.h"
#include "game/game_state.h"
#include "game/sound_effects.h"
#include "hud/hud.h"
#include "platform/maths.h"
#include "world/growth.h"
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

namespace {

// One stretch of the game until Escape. Escape is asked about twice a pass, before it and after
// clearing; either press ends the stretch. The tick's sounds start once its frame is presented.
void runStretch(Game& game) {
  while (game.keyboard.keyHit(Key::Escape) == 0) {
    game.canvas.cls();
    game.nowTime = game.clock.milliSecs();
    if (game.keyboard.keyHit(Key::Escape) > 0) return;
    muteKeyPressed(game, game.keyboard.keyHit(Key::M));
    if (tickDue(game.lastTickTime, game.nowTime)) {
      game.lastTickTime = game.nowTime;
      if (game.listener) game.listener->tickStarting(game);
      runTick(game);
      if (game.listener) game.listener->tickEnded(game);
      playTickSounds(game);
    } else {
      // Nothing is due yet: give the processor back instead of spinning.
      game.clock.idleUntil(tickDueAt(game.lastTickTime));
    }
  }
}

}  // namespace

void runGameLoop(Game& game) {
  // A player who switches to another window finds the game paused, as Escape would leave it.
  FocusLossKey pauseOnFocusLoss(game.keyboard, Key::Escape);
  runStretch(game);
  // Leaving the game silences it.
  game.sound.stopAll();
  if (game.listener) game.listener->gamePaused(game);
}

}  // namespace zw
