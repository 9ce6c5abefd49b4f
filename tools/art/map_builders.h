// The steps that lay out the world map: one builder per region of the world, and the final
// pass that keeps every part of it within reach.
#pragma once

#include "seeded_random.h"
#include "tile_grid.h"

namespace art {

// The builders of the map's regions; each draws into its own part of the world.
void buildStartMeadow(TileGrid& grid);
void buildVillage(TileGrid& grid, SeededRandom& random);
void buildCastle(TileGrid& grid, SeededRandom& random);
void buildTemple(TileGrid& grid, SeededRandom& random);
void buildLabyrinth(TileGrid& grid, SeededRandom& random);
void buildRuins(TileGrid& grid, SeededRandom& random);
void buildCountryside(TileGrid& grid, SeededRandom& random);

// Opens sealed pockets and thins walls until every cell lies next to ground that can be
// walked to from the start. Returns false if that could not be achieved.
bool makeEverythingReachable(TileGrid& grid, int startX, int startY);

}  // namespace art
