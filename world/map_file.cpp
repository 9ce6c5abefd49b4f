// The map file reader.
#include "world/map_file.h"

#include <array>
#include <string_view>

#include "platform/printable.h"
#include "platform/text_file.h"
#include "world/tile_grid.h"

namespace zw {

void readMapFile(const std::string& path, TileGrid& tiles) {
  TextStream stream(path);
  readMapLines(stream, tiles);
  if (stream.failed()) {
    throw ResourceError("cannot read map file " + printable(path) + ": read error");
  }
}

namespace {

// The code each character stands for, as toInt reads it alone: a decimal digit its value,
// anything else 0. Looked up, since a map has some 40,000 of them.
std::array<int, 256> codesOfCharacters() {
  std::array<int, 256> codes{};
  for (int c = 0; c < 256; ++c) {
    const char character = static_cast<char>(c);
    codes[std::size_t(c)] = toInt(std::string_view(&character, 1));
  }
  return codes;
}

}  // namespace

void readMapLines(TextStream& stream, TileGrid& tiles) {
  static const std::array<int, 256> codes = codesOfCharacters();
  const auto columns = static_cast<std::size_t>(tiles.columns());
  for (int row = 0; row < tiles.rows(); ++row) {
    // Characters beyond the last column are never used, so a line of any length is cut there;
    // the columns beyond a short line's end are Floor, as toInt("") is 0.
    const std::string line = stream.readLine(columns);
    for (std::size_t column = 0; column < columns; ++column) {
      const int code = column < line.size() ? codes[static_cast<unsigned char>(line[column])] : 0;
      tiles.set(int(column), row, code);
    }
  }
}

}  // namespace zw
