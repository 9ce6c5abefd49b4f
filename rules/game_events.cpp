// Noting events; the view is the window around the focus actor.
#include "rules/game_events.h"

#include "rules/game.h"

namespace zw {

void noteEvent(Game& game, GameEvent event, int x, int y) {
  game.events.note({event, false, x, y});
}

void noteInView(Game& game, GameEvent event, int x, int y) {
  int dx = x - game.focusActor->x, dy = y - game.focusActor->y;
  const int halfWidth = game.screenWidth / 2, halfHeight = game.screenHeight / 2;
  if (dx > -halfWidth && dx < halfWidth && dy > -halfHeight && dy < halfHeight) {
    noteEvent(game, event, x, y);
  }
}

void noteEverywhere(Game& game, GameEvent event) { game.events.note({event, true, 0, 0}); }

}  // namespace zw
