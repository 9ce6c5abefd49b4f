// Reading the map file into the tile grid.
#pragma once

#include <stdexcept>
#include <string>

namespace zw {

struct Game;
class TileGrid;

// A resource the game cannot run without is missing or broken; the message names the file
// and the reason.
class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Refills the whole grid from game.mapPath. Throws ResourceError when the file cannot be read.
void loadMap(Game& game);

// The reader proper: one line per row, one character per column; "0" to "9" give their digit,
// everything else (and whatever is missing) Floor.
void readMapFile(const std::string& path, TileGrid& tiles);

}  // namespace zw
