// Reading the map file into the tile grid.
#pragma once

#include <string>

#include "platform/resource_error.h"

namespace zw {

class TextStream;
class TileGrid;

// The reader proper: one line per row, one character per column; "0" to "9" give their digit,
// everything else (and whatever is missing) Floor.
void readMapFile(const std::string& path, TileGrid& tiles);

// The same from a stream that is already open: one line per row, as many as the grid has.
void readMapLines(TextStream& stream, TileGrid& tiles);

}  // namespace zw
