// Building the world of a new game: villagers, Quopplers, the map, the Player and the Zwackel.
#pragma once

namespace zw {

struct Game;

void resetWorld(Game& game);
void spawnPersons(Game& game, int n);
void spawnQuopplers(Game& game, int n);

}  // namespace zw
