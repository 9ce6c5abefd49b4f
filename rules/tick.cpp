// The tick, in the order the game relies on.
#include "rules/tick.h"

#include "platform/maths.h"
#include "rules/game.h"
#include "rules/growth.h"
#include "rules/hud.h"
#include "rules/interaction.h"
#include "rules/map_drawing.h"

namespace zw {

void advanceDayClock(Game& game) {
  // Held against the new value below, so that Dusk is noted only in the tick that crosses 180.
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

// Clock 90 gives 399, 256, 256; at 240 daylight is about -0.87, so red and green fall below zero
// while blue is 238: a blue night.
Rgb worldTint(float daylight) {
  return {static_cast<int>(daylight * 399.0f), static_cast<int>(daylight * 256.0f),
          static_cast<int>(128.0f + std::fabs(daylight * 128.0f))};
}

void runTick(Game& game) {
  advanceDayClock(game);
  // After a win drawHud puts the clock back to 12 in each tick, inside these bounds, so growth
  // then never pauses.
  if (game.daytime.dayClock > 10.0f && game.daytime.dayClock < 150.0f) daytimeGrowth(game);
  Rgb tint = worldTint(game.daytime.daylight);
  game.canvas.setColor(tint.red, tint.green, tint.blue);
  drawGround(game);
  interactActors(game);
  drawMapFeatures(game);
  drawHud(game);
  game.canvas.flip();
}

}  // namespace zw
