// Actors that left the list but can still act on the game, because the focus or a contact
// names them. Traces and fingerprints of the game state include them.
#pragma once

#include <vector>

namespace zw {

struct Game;
class Actor;

// The actors in the list, in its order.
std::vector<const Actor*> listedActors(const Game& game);

// Actors outside the list that the focus or a contact names, followed through their own
// contacts, sorted by id.
std::vector<const Actor*> detachedActors(const Game& game);

}  // namespace zw
