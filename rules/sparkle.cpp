// Sparkles play their frames once, in full white whatever the time of day.
#include "rules/sparkle.h"

#include "rules/game.h"

namespace zw {

Sparkle::Sparkle(Game& game) : Actor(takeActorId(game)) {}

void Sparkle::spawnAt(Game& game, int x, int y) {
  int half = game.screenWidth / 2;
  if (x - game.focusActor->x < half && y - game.focusActor->y < half) {
    auto sparkle = makeActor<Sparkle>(game);
    sparkle->x = x;
    sparkle->y = y;
    sparkle->kind = ActorKind::Sparkle;
    game.actors.addLast(sparkle);
  }
}

void Sparkle::update(Game& game) {
  ++animFrame;
  if (animFrame > 7) removeActor(game.actors, this);
}

void Sparkle::draw(Game& game) {
  // interactActors draws an actor straight after its update, even one that has just removed
  // itself, so the frame past the row of eight is refused here.
  if (animFrame > 7) return;
  // The world's tint is shared canvas state: without putting it back, actors drawn later would
  // turn white.
  Rgb tint = game.canvas.getColor();
  game.canvas.setColor(255, 255, 255);
  Actor::draw(game);
  game.canvas.setColor(tint.red, tint.green, tint.blue);
}

}  // namespace zw
