// Contacts are found against a snapshot of the list taken at the start of the pass, so every
// pair present then is tested once, with the reach of whichever comes first in the list.
#include "rules/interaction.h"

#include "rules/game.h"

namespace zw {

namespace {

// The snapshot as a copy of the list, walked whole for every actor: the reference.
class ListSnapshot {
 public:
  explicit ListSnapshot(const ActorList& actors) { actors.copyInto(list_); }

  void meet(const ActorPtr& a) {
    {
      auto inner = list_.enumerate();
      for (ActorPtr b; inner.next(b);) {
        if (b != a && withinReach(a->x, b->x, a->y, b->y, a->reach)) {
          a->contact = asPerson(b);
          b->contact = asPerson(a);
        }
      }
    }
    list_.remove(a);
  }

 private:
  ActorList list_;
};

template <typename Snapshot>
void visitActors(Game& game, Snapshot& snapshot) {
  const int half = game.screenWidth / 2;
  auto pass = game.actors.enumerate();
  // The list keeps each actor it yields, even one removed in its own update, until the pass ends.
  while (const ActorPtr* next = pass.nextValue()) {
    const ActorPtr& a = *next;
    snapshot.meet(a);
    a->update(game);
    // One-sided on purpose: whatever lies left of or above the view is drawn, however far.
    if (a->x - game.focusActor->x < half && a->y - game.focusActor->y < half) a->draw(game);
    if (a->actorClass() == ActorClass::Quoppler) ++game.quopplersOnMap;
  }
}

}  // namespace

void interactActors(Game& game) {
  game.quopplersOnMap = 0;
  const int worldWidth = game.tiles.columns() * kTileSize;
  const int worldHeight = game.tiles.rows() * kTileSize;
  if (game.contactSearch == ContactSearch::Grid) {
    // Actors spread thinly find their pairs once; in a crowd, each turn searches its buckets.
    if (ContactPairs::suits(game.actors.count(), worldWidth, worldHeight) &&
        game.contactPairs.fill(game.actors, worldWidth, worldHeight)) {
      visitActors(game, game.contactPairs);
      return;
    }
    if (game.contactGrid.fill(game.actors, worldWidth, worldHeight)) {
      visitActors(game, game.contactGrid);
      return;
    }
  }
  ListSnapshot snapshot(game.actors);
  visitActors(game, snapshot);
}

}  // namespace zw
