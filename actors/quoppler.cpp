// Quoppler construction and its fading drawing.
#include "actors/quoppler.h"

#include "state/game_state.h"

namespace zw {

Quoppler::Quoppler(Game& game) : Person(game) {
  kind = ActorKind::Quoppler;
  speed = game.settings.quopplerSpeed;
}

void Quoppler::draw(Game& game) {
  if (game.focusActor.get() == this) game.tickerText = "You are Quopped!";
  // Fully visible from two thirds of full daylight, invisible from dusk to dawn.
  game.canvas.setAlpha(150.0f * game.daytime.daylight / 100.0f);
  Actor::draw(game);
  game.canvas.setAlpha(1.0f);
}

}  // namespace zw
