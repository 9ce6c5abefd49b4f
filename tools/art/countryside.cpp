// The open land: the meadow where the player starts, hedged farm fields, loose boulders and
// the diamonds lying about in the grass.
#include "map_builders.h"

namespace art {
namespace {

// A hedged field with openings in its north and south hedges.
void hedgedField(MapDraft& grid, Area hedge, int northGap, int southGap) {
  grid.frame(hedge, 1);
  grid.fill({hedge.x0 + northGap, hedge.y0, hedge.x0 + northGap + 2, hedge.y0}, kFloor);
  grid.fill({hedge.x0 + southGap, hedge.y1, hedge.x0 + southGap + 2, hedge.y1}, kFloor);
}

}  // namespace

void buildStartMeadow(MapDraft& grid) {
  // The cottage next to the starting spot, with a table and some savings.
  grid.frame({12, 2, 21, 9}, 1);
  grid.fill({16, 9, 17, 9}, kFloor);
  grid.fill({14, 4, 15, 4}, kWall);
  grid.put(19, 4, kDiamond);
  grid.put(14, 7, kDiamond);
  // The well, and a trail of diamonds leading the way to the village gate.
  grid.fill({24, 5, 25, 6}, kWall);
  constexpr Cell kTrail[] = {{8, 8}, {10, 11}, {13, 13}, {17, 14}, {21, 13}, {25, 12}, {28, 11}};
  for (Cell at : kTrail) grid.put(at.x, at.y, kDiamond);
  // A garden hedge and a couple of boulders in the grass.
  grid.fill({3, 18, 12, 18}, kWall);
  grid.fill({12, 19, 12, 24}, kWall);
  grid.put(6, 21, kDiamond);
  grid.put(4, 26, kWall);
  grid.fill({20, 22, 21, 22}, kWall);
}

void buildCountryside(MapDraft& grid, SeededRandom& random) {
  // Farm fields between the ruined hamlet and the castle road.
  hedgedField(grid, {80, 70, 96, 88}, 6, 10);
  hedgedField(grid, {98, 70, 114, 88}, 3, 12);
  hedgedField(grid, {80, 90, 96, 108}, 8, 2);
  hedgedField(grid, {98, 90, 114, 108}, 12, 6);
  grid.fill({96, 78, 96, 80}, kFloor);
  grid.fill({98, 98, 98, 100}, kFloor);
  for (Area field : {Area{81, 71, 95, 87}, Area{99, 71, 113, 87}, Area{81, 91, 95, 107},
                     Area{99, 91, 113, 107}}) {
    scatterDiamonds(grid, field, 3, random);
  }

  // The shepherd's hut on the western pasture.
  grid.frame({4, 36, 13, 44}, 1);
  grid.fill({13, 39, 13, 40}, kFloor);
  grid.put(6, 38, kDiamond);
  grid.put(10, 42, kDiamond);

  // The orchard: rows of trees, every other row shifted, with windfall in the grass.
  for (int row = 0, y = 78; y <= 104; ++row, y += 4) {
    for (int x = 4 + (row % 2) * 2; x <= 26; x += 4) grid.put(x, y, kWall);
  }
  scatterDiamonds(grid, {3, 77, 27, 105}, 7, random);

  // Hedgerows across the western pasture.
  grid.fill({18, 34, 18, 58}, kWall);
  grid.fill({18, 45, 18, 47}, kFloor);
  grid.fill({2, 72, 28, 72}, kWall);
  grid.fill({8, 72, 10, 72}, kFloor);
  grid.fill({22, 72, 24, 72}, kFloor);

  // Boulders where the land is open, never crowding a wall or each other.
  for (int tries = 0, placed = 0; tries < 2000 && placed < 80; ++tries) {
    int x = random.between(3, 195), y = random.between(3, 195);
    if (x < 28 && y < 28) continue;  // keep the meadow around the start clear
    int w = random.between(1, 2), h = random.between(1, 2);
    if (!grid.allFloor({x - 2, y - 2, x + w + 1, y + h + 1})) continue;
    grid.fill({x, y, x + w - 1, y + h - 1}, kWall);
    ++placed;
  }

  // Diamonds lost in the grass all over the land.
  scatterDiamonds(grid, {1, 1, MapDraft::kLast - 1, MapDraft::kLast - 1}, 130, random);
}

}  // namespace art
