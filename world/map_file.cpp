// The map file reader.
#include "world/map_file.h"

#include "game/game_state.h"
#include "platform/printable.h"
#include "platform/text_file.h"

namespace zw {

void loadMap(Game& game) { readMapFile(game.mapPath, game.tiles); }

void readMapFile(const std::string& path, TileGrid& tiles) {
  TextStream stream(path);
  for (int row = 0; row < tiles.rows(); ++row) {
    std::string line = stream.readLine();
    for (int column = 0; column < tiles.columns(); ++column) {
      tiles.set(column, row, toInt(mid(line, column + 1, 1)));
    }
  }
  if (stream.failed())
    throw ResourceError("cannot read map file " + printable(path) + ": read error");
}

}  // namespace zw
