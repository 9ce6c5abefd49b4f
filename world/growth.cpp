// The rare step of daytime growth: a diamond that multiplies sets its new one.
#include "world/growth.h"

namespace zw {

bool growInto(TileGrid& tiles, int column, int row) {
  if (tiles.at(column, row) != Floor) return false;
  tiles.set(column, row, Diamond);
  return true;
}

}  // namespace zw
