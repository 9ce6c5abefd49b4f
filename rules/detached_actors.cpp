// Finding the actors that left the list and are still named.
#include "rules/detached_actors.h"

#include <algorithm>
#include <unordered_set>

#include "rules/game.h"

namespace zw {

std::vector<const Actor*> listedActors(const Game& game) {
  std::vector<const Actor*> listed;
  listed.reserve(game.actors.count());
  game.actors.forEach([&](const ActorPtr& actor) { listed.push_back(actor.get()); });
  return listed;
}

std::vector<const Actor*> detachedActors(const Game& game) {
  // By address, to look actors up in; the order the contacts are followed in does not matter,
  // as the result is sorted by id.
  std::vector<const Actor*> listed = listedActors(game);
  std::sort(listed.begin(), listed.end());
  auto isListed = [&](const Actor* a) {
    return std::binary_search(listed.begin(), listed.end(), a);
  };

  std::vector<const Actor*> pending;
  pending.push_back(game.focusActor.get());
  for (const Actor* actor : listed) pending.push_back(actor->contact.get());

  std::vector<const Actor*> detached;
  std::unordered_set<const Actor*> seen;
  while (!pending.empty()) {
    const Actor* actor = pending.back();
    pending.pop_back();
    if (!actor || isListed(actor)) continue;
    if (!seen.insert(actor).second) continue;
    detached.push_back(actor);
    pending.push_back(actor->contact.get());
  }
  std::sort(detached.begin(), detached.end(),
            [](const Actor* a, const Actor* b) { return a->id < b->id; });
  return detached;
}

}  // namespace zw
