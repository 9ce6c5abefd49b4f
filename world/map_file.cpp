// The map file reader.
#include "world/map_file.h"

#include "state/game_state.h"
#include "platform/printable.h"
#include "platform/text_file.h"

namespace zw {

void loadMap(Game& game) { readMapFile(game.mapPath, game.tiles); }

void readMapFile(const std::string& path, TileGrid& tiles) {
  TextStream stream(path);
  readMapLines(stream, tiles);
  if (stream.failed()) {
    throw ResourceError("cannot read map file " + printable(path) + ": read error");
  }
}

void readMapLines(TextStream& stream, TileGrid& tiles) {
  const auto columns = static_cast<std::size_t>(tiles.columns());
  for (int row = 0; row < tiles.rows(); ++row) {
    // Characters beyond the last column are never used, so a line of any length is cut there.
    const std::string line = stream.readLine(columns);
    for (int column = 0; column < tiles.columns(); ++column) {
      tiles.set(column, row, toInt(mid(line, column + 1, 1)));
    }
  }
}

}  // namespace zw
