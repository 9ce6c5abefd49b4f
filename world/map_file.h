// Reading the map file into the tile grid.
#pragma once

#include <string>

#include "platform/resource_error.h"

namespace zw {

struct Game;
class TileGrid;

// Refills the whole grid from game.mapPath. Throws ResourceError when the file cannot be read.
void loadMap(Game& game);

// The reader proper: one line per row, one character per column; "0" to "9" give their digit,
// everything else (and whatever is missing) Floor.
void readMapFile(const std::string& path, TileGrid& tiles);

}  // namespace zw
