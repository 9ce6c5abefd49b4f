// Fuzz target: the map reader on bytes in memory. The reader takes its line width and line count
// from the grid, so a small grid runs the same code as the game's 201 x 201 one at a fraction of
// the cost per input, and cuts lines far more often. The bounded reader is checked against
// reading whole lines and cutting them afterwards.
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/text_file.h"
#include "targets.h"
#include "world/map_file.h"
#include "world/tile_grid.h"

namespace zw::fuzz {

void readMapInput(Input data) {
  static TileGrid grid(17, 11);
  const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());

  TextStream stream(TextStream::InMemory{bytes});
  readMapLines(stream, grid);

  TextStream whole(TextStream::InMemory{bytes});
  for (int row = 0; row < grid.rows(); ++row) {
    const std::string line = whole.readLine();
    for (int column = 0; column < grid.columns(); ++column) {
      const auto at = static_cast<std::size_t>(column);
      const char c = at < line.size() ? line[at] : ' ';
      const int expected = c >= '0' && c <= '9' ? c - '0' : Floor;
      if (grid.at(column, row) != expected) std::abort();
    }
  }
}

}  // namespace zw::fuzz
