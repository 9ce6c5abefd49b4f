// The world map while it is being laid out: a square grid of tile characters with the
// drawing steps the map builders share.
#include "map_draft.h"

#include <algorithm>

namespace art {

// Starts as a map of nothing but floor that the builders then draw over. Reads outside the grid
// give wall and writes outside it are dropped, so the loops over areas need no clipping of their
// own, and an area with a cell beyond the edge does not count as all floor.
MapDraft::MapDraft() : rows_(kSize, std::string(kSize, kFloor)) {}

char MapDraft::at(int x, int y) const {
  return inside(x, y) ? rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] : kWall;
}

void MapDraft::put(int x, int y, char tile) {
  if (inside(x, y)) rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = tile;
}

void MapDraft::fill(Area area, char tile) {
  for (int y = area.y0; y <= area.y1; ++y) {
    for (int x = area.x0; x <= area.x1; ++x) put(x, y, tile);
  }
}

void MapDraft::frame(Area area, int thickness) {
  for (int y = area.y0; y <= area.y1; ++y) {
    for (int x = area.x0; x <= area.x1; ++x) {
      // Distance to the nearest edge of the area, 0 on the edge itself: for x0 = 10, x1 = 20 and
      // thickness 2, columns 10, 11, 19 and 20 become wall.
      int depth = std::min({x - area.x0, area.x1 - x, y - area.y0, area.y1 - y});
      if (depth < thickness) put(x, y, kWall);
    }
  }
}

bool MapDraft::allFloor(Area area) const {
  for (int y = area.y0; y <= area.y1; ++y) {
    for (int x = area.x0; x <= area.x1; ++x) {
      if (at(x, y) != kFloor) return false;
    }
  }
  return true;
}

void scatterDiamonds(MapDraft& grid, Area area, int count, SeededRandom& random) {
  // The cap of 50 tries per diamond ends the loop when little or no floor is left.
  for (int placed = 0, tries = 0; placed < count && tries < count * 50; ++tries) {
    int x = random.between(area.x0, area.x1);
    int y = random.between(area.y0, area.y1);
    if (grid.at(x, y) != kFloor) continue;
    grid.put(x, y, kDiamond);
    ++placed;
  }
}

void hoardDiamonds(MapDraft& grid, Area area) {
  for (int y = area.y0; y <= area.y1; ++y) {
    for (int x = area.x0; x <= area.x1; ++x) {
      if (x % 2 == 0 && y % 2 == 0 && grid.at(x, y) == kFloor) grid.put(x, y, kDiamond);
    }
  }
}

}  // namespace art
