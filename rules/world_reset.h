// Building the world of a new game: villagers, Quopplers, the map, the Player and the Zwackel.
#pragma once

namespace zw {

struct Game;

// Every new world starts with this slow growth of diamonds, whatever the preset says; it speeds
// up only after the Zwackel falls.
inline constexpr int kNewWorldGrowthThreshold = 595;

void resetWorld(Game& game);
// Refills the whole grid from game.mapPath. Throws ResourceError when the file cannot be read.
void loadMap(Game& game);
void spawnPersons(Game& game, int n);
void spawnQuopplers(Game& game, int n);

}  // namespace zw
