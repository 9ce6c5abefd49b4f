// Whole-factor enlargement of a cell.
#include "platform/enlarged_cell.h"

#include <cstring>

#include "platform/image.h"

namespace zw {

// Walks the enlarged picture and fetches each pixel from the cell by integer division, so colours
// are copied and never blended.
std::vector<std::uint8_t> enlargedCell(const Image& image, int cell, int factor) {
  if (!image.hasCell(cell) || factor < 1) return {};
  const int width = image.cellWidth() * factor;
  const int height = image.cellHeight() * factor;
  std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // With factor 3, x = 7 reads source column 7 / 3 = 2, 8 bytes into the row.
      const std::size_t from = image.cellRowStart(cell, y / factor) + std::size_t(x / factor) * 4;
      std::memcpy(&pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4],
                  &image.rgba()[from], 4);
    }
  }
  return pixels;
}

}  // namespace zw
