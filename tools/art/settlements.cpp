// The built-up parts of the world: the village behind its fence, the castle and the temple.
#include "map_builders.h"

namespace art {
namespace {

// A one-cell-thick house with a two-cell doorway in the middle of the chosen side
// (0 north, 1 east, 2 south, 3 west).
void house(MapDraft& grid, Area walls, int doorSide, int doorOffset) {
  grid.frame(walls, 1);
  int midX = (walls.x0 + walls.x1) / 2 + doorOffset;
  int midY = (walls.y0 + walls.y1) / 2 + doorOffset;
  switch (doorSide) {
    case 0:
      grid.fill({midX, walls.y0, midX + 1, walls.y0}, kFloor);
      break;
    case 1:
      grid.fill({walls.x1, midY, walls.x1, midY + 1}, kFloor);
      break;
    case 2:
      grid.fill({midX, walls.y1, midX + 1, walls.y1}, kFloor);
      break;
    default:
      grid.fill({walls.x0, midY, walls.x0, midY + 1}, kFloor);
      break;
  }
}

}  // namespace

void buildVillage(MapDraft& grid, SeededRandom& random) {
  // The fence, with gates towards the meadow, the fields and the castle road.
  const Area fence{32, 3, 104, 66};
  grid.frame(fence, 1);
  grid.fill({32, 9, 32, 13}, kFloor);     // west gate, by the meadow
  grid.fill({32, 50, 32, 53}, kFloor);    // west side gate
  grid.fill({66, 66, 70, 66}, kFloor);    // south gate
  grid.fill({104, 28, 104, 32}, kFloor);  // east gate, the castle road
  grid.fill({44, 3, 47, 3}, kFloor);      // north wicket to the path along the border
  grid.fill({90, 66, 92, 66}, kFloor);    // south-east gate, to the farm fields

  // Houses on a grid of lots around a central square.
  constexpr int kLotsAcross = 4, kLotsDown = 4, kLotWidth = 17, kLotHeight = 15;
  for (int lotY = 0; lotY < kLotsDown; ++lotY) {
    for (int lotX = 0; lotX < kLotsAcross; ++lotX) {
      bool square = (lotX == 1 || lotX == 2) && (lotY == 1 || lotY == 2);
      if (square) continue;
      int left = 36 + lotX * kLotWidth, top = 6 + lotY * kLotHeight;
      int w = random.between(9, 14), h = random.between(8, 12);
      int x0 = left + random.between(0, kLotWidth - 3 - w);
      int y0 = top + random.between(0, kLotHeight - 3 - h);
      Area walls{x0, y0, x0 + w - 1, y0 + h - 1};
      // Doors face the square where they can.
      int side = lotY == 0 ? 2 : lotY == kLotsDown - 1 ? 0 : lotX == 0 ? 1 : 3;
      house(grid, walls, side, random.between(-1, 1));
      if (w >= 12) {
        // A back room behind a partition with its own opening.
        int split = x0 + w / 2 + random.between(-1, 1);
        grid.fill({split, y0 + 1, split, y0 + h - 2}, kWall);
        grid.fill({split, y0 + h / 2 - 1, split, y0 + h / 2}, kFloor);
        grid.put(x0 + w - 3, y0 + 2, kDiamond);
      }
      scatterDiamonds(grid, {x0 + 1, y0 + 1, x0 + w - 2, y0 + h - 2}, random.between(1, 3), random);
    }
  }

  // The square: a wishing well in the middle, four stone planters around it and a few
  // market stalls.
  grid.fill({69, 35, 70, 36}, kWall);
  constexpr Cell kPlanters[] = {{63, 29}, {75, 29}, {63, 41}, {75, 41}};
  for (Cell planter : kPlanters)
    grid.fill({planter.x, planter.y, planter.x + 1, planter.y + 1}, kWall);
  constexpr Cell kWishes[] = {{67, 33}, {72, 33}, {67, 38}, {72, 38}, {69, 32}, {70, 39}};
  for (Cell wish : kWishes) grid.put(wish.x, wish.y, kDiamond);
  for (int stall = 0; stall < 3; ++stall) {
    grid.fill({57 + stall * 9, 24, 59 + stall * 9, 24}, kWall);
    grid.put(58 + stall * 9, 25, kDiamond);
  }
}

void buildCastle(MapDraft& grid, SeededRandom& random) {
  const Area curtain{118, 8, 192, 90};
  grid.frame(curtain, 2);
  grid.fill({118, 44, 119, 48}, kFloor);  // west gate, facing the village
  grid.fill({150, 89, 154, 90}, kFloor);  // south gate
  grid.fill({153, 8, 156, 9}, kFloor);    // north postern
  grid.fill({191, 60, 192, 62}, kFloor);  // east sally port

  // Guard rooms in the corners, each with a door into the courtyard.
  grid.fill({132, 10, 132, 21}, kWall);
  grid.fill({120, 21, 132, 21}, kWall);
  grid.fill({126, 21, 127, 21}, kFloor);
  grid.fill({178, 10, 178, 21}, kWall);
  grid.fill({178, 21, 190, 21}, kWall);
  grid.fill({183, 21, 184, 21}, kFloor);
  scatterDiamonds(grid, {121, 11, 131, 20}, 3, random);
  scatterDiamonds(grid, {179, 11, 189, 20}, 3, random);

  // The keep: thick walls, a great hall in the south, the throne room and the treasury
  // in the north.
  const Area keep{142, 30, 168, 60};
  grid.frame(keep, 2);
  grid.fill({153, 59, 157, 60}, kFloor);  // main door
  grid.fill({167, 40, 168, 41}, kFloor);  // side door
  grid.fill({144, 45, 166, 45}, kWall);
  grid.fill({154, 45, 156, 45}, kFloor);
  grid.fill({155, 32, 155, 44}, kWall);
  grid.fill({155, 37, 155, 38}, kFloor);
  hoardDiamonds(grid, {145, 33, 153, 43});  // the treasury
  grid.fill({160, 34, 161, 35}, kWall);     // the throne
  scatterDiamonds(grid, {157, 33, 165, 43}, 5, random);
  for (int pillar = 0; pillar < 3; ++pillar) {
    grid.fill({147 + pillar * 7, 51, 148 + pillar * 7, 52}, kWall);
  }
  scatterDiamonds(grid, {145, 47, 165, 57}, 4, random);

  // Barracks along the south wall: a row of bunk rooms opening to the courtyard.
  grid.fill({120, 76, 190, 76}, kWall);
  for (int x = 130; x <= 180; x += 10) grid.fill({x, 77, x, 87}, kWall);
  for (int x = 124; x <= 184; x += 10) grid.fill({x, 76, x + 1, 76}, kFloor);
  grid.fill({150, 76, 155, 88}, kFloor);  // the passage to the south gate
  grid.fill({150, 77, 150, 87}, kWall);
  grid.fill({155, 77, 155, 87}, kWall);
  grid.fill({150, 82, 150, 83}, kFloor);
  scatterDiamonds(grid, {121, 77, 189, 88}, 10, random);

  // The courtyard: wells and a scatter of lost diamonds.
  grid.fill({130, 38, 131, 39}, kWall);
  grid.fill({178, 66, 179, 67}, kWall);
  scatterDiamonds(grid, {121, 23, 189, 74}, 12, random);
}

void buildTemple(MapDraft& grid, SeededRandom& random) {
  const Area hall{124, 112, 188, 186};
  grid.frame(hall, 2);
  grid.fill({154, 112, 157, 113}, kFloor);  // north door
  grid.fill({154, 185, 157, 186}, kFloor);  // south door
  grid.fill({124, 147, 125, 150}, kFloor);  // west door
  grid.fill({187, 130, 188, 132}, kFloor);  // east door

  // The sanctum, and the forest of pillars around it.
  const Area sanctum{145, 138, 166, 160};
  for (int y = 118; y <= 180; y += 7) {
    for (int x = 130; x <= 182; x += 7) {
      Area pillar{x, y, x + 1, y + 1};
      bool nearSanctum =
          x + 3 >= sanctum.x0 && x - 2 <= sanctum.x1 && y + 3 >= sanctum.y0 && y - 2 <= sanctum.y1;
      bool onAisle = (x >= 152 && x <= 158) || (y >= 145 && y <= 151);
      if (!nearSanctum && !onAisle) grid.fill(pillar, kWall);
    }
  }
  scatterDiamonds(grid, {126, 114, 186, 184}, 14, random);

  grid.frame(sanctum, 1);
  grid.fill({154, 138, 157, 138}, kFloor);
  grid.fill({154, 160, 157, 160}, kFloor);
  grid.fill({155, 148, 156, 149}, kWall);  // the altar
  for (int x = 149; x <= 162; x += 2) {
    grid.put(x, 143, kDiamond);
    grid.put(x, 155, kDiamond);
  }
  for (int y = 145; y <= 153; y += 2) {
    grid.put(149, y, kDiamond);
    grid.put(162, y, kDiamond);
  }
  constexpr Cell kOfferings[] = {{154, 147}, {157, 147}, {154, 150}, {157, 150}};
  for (Cell offering : kOfferings) grid.put(offering.x, offering.y, kDiamond);
}

}  // namespace art
