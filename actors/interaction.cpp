// Contacts are found against a snapshot of the list taken at the start of the pass, so every
// pair present then is tested once, with the reach of whichever comes first in the list.
#include "actors/interaction.h"

#include "game/game_state.h"

namespace zw {

void interactActors(Game& game) {
  game.quopplersOnMap = 0;
  ActorList snapshot;
  game.actors.copyInto(snapshot);
  const int half = game.screenWidth / 2;

  auto pass = game.actors.enumerate();
  for (ActorPtr a; pass.next(a);) {
    {
      auto inner = snapshot.enumerate();
      for (ActorPtr b; inner.next(b);) {
        if (b != a && withinReach(a->x, b->x, a->y, b->y, a->reach)) {
          a->contact = asPerson(b);
          b->contact = asPerson(a);
        }
      }
    }
    snapshot.remove(a);
    a->update(game);
    // One-sided on purpose: whatever lies left of or above the view is drawn, however far.
    if (a->x - game.focusActor->x < half && a->y - game.focusActor->y < half) a->draw(game);
    if (a->actorClass() == ActorClass::Quoppler) ++game.quopplersOnMap;
  }
}

}  // namespace zw
