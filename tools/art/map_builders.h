// The steps that lay out the world map: one builder per region of the world, and the final
// pass that keeps every part of it within reach.
#pragma once

#include "map_draft.h"
#include "seeded_random.h"

namespace art {

// The builders of the map's regions; each draws into its own part of the world.
void buildStartMeadow(MapDraft& grid);
void buildVillage(MapDraft& grid, SeededRandom& random);
void buildCastle(MapDraft& grid, SeededRandom& random);
void buildTemple(MapDraft& grid, SeededRandom& random);
void buildLabyrinth(MapDraft& grid, SeededRandom& random);
void buildRuins(MapDraft& grid, SeededRandom& random);
void buildCountryside(MapDraft& grid, SeededRandom& random);

// Opens sealed pockets and thins walls until every cell lies next to ground that can be
// walked to from the start. Returns false if that could not be achieved.
bool makeEverythingReachable(MapDraft& grid, int startX, int startY);

}  // namespace art
