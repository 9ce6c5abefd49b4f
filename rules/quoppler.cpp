// Quoppler construction and its fading drawing.
#include "rules/quoppler.h"

#include "rules/game.h"

namespace zw {

Quoppler::Quoppler(Game& game) : Person(takeActorId(game), game.difficulty.quopplerSpeed) {
  kind = ActorKind::Quoppler;
}

void Quoppler::draw(Game& game) {
  if (game.focusActor.get() == this) game.tickerText = "You are Quopped!";
  // Fully visible from two thirds of full daylight, invisible from dusk to dawn.
  game.canvas.setAlpha(150.0f * game.daytime.daylight / 100.0f);
  Actor::draw(game);
  game.canvas.setAlpha(1.0f);
}

}  // namespace zw
