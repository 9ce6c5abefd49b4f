// The game loop: a tick when one is due, Escape to leave.
#include "game/game_loop.h"

#include "game/run_observer.h"
#include "game/sound_effects.h"
#include "platform/clock.h"
#include "rules/game.h"
#include "rules/tick.h"

namespace zw {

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
