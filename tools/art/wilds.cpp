// The wilder parts of the world: the labyrinth, the ruined hamlet, the stone circle and the
// old graveyard.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "map_builders.h"

namespace art {
namespace {

// Labyrinth: rooms two cells wide on a pitch of three, so its walls are one cell thick.
constexpr int kMazeLeft = 6, kMazeTop = 110, kMazeColumns = 23, kMazeRows = 27, kPitch = 3;
constexpr int kMazeRight = kMazeLeft + kMazeColumns * kPitch;
constexpr int kMazeBottom = kMazeTop + kMazeRows * kPitch;

Area mazeRoom(int column, int row) {
  int x = kMazeLeft + 1 + column * kPitch, y = kMazeTop + 1 + row * kPitch;
  return {x, y, x + 1, y + 1};
}

std::size_t mazeIndex(Cell room) {
  return static_cast<std::size_t>(room.y) * kMazeColumns + static_cast<std::size_t>(room.x);
}

// Opens the wall between two neighbouring maze rooms.
void joinRooms(MapDraft& grid, Cell from, Cell to) {
  Area a = mazeRoom(from.x, from.y), b = mazeRoom(to.x, to.y);
  grid.fill(
      {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)},
      kFloor);
}

// Depth-first carving gives long winding passages that reach every room.
void carvePassages(MapDraft& grid, SeededRandom& random) {
  constexpr std::array<Cell, 4> kMoves{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  std::vector<char> visited(static_cast<std::size_t>(kMazeColumns) * kMazeRows, 0);
  std::vector<Cell> path{{0, 0}};
  visited[0] = 1;
  grid.fill(mazeRoom(0, 0), kFloor);
  while (!path.empty()) {
    Cell here = path.back();
    std::vector<Cell> options;
    for (Cell move : kMoves) {
      Cell next{here.x + move.x, here.y + move.y};
      bool onGrid = next.x >= 0 && next.y >= 0 && next.x < kMazeColumns && next.y < kMazeRows;
      if (onGrid && !visited[mazeIndex(next)]) options.push_back(next);
    }
    if (options.empty()) {
      path.pop_back();
      continue;
    }
    Cell next =
        options[static_cast<std::size_t>(random.between(0, static_cast<int>(options.size()) - 1))];
    visited[mazeIndex(next)] = 1;
    joinRooms(grid, here, next);
    path.push_back(next);
  }
}

// A way into the labyrinth through its outer wall next to a border room
// (side 0 north, 1 east, 2 south, 3 west).
void openEntrance(MapDraft& grid, Cell room, int side) {
  Area r = mazeRoom(room.x, room.y);
  switch (side) {
    case 0:
      grid.fill({r.x0, kMazeTop, r.x1, kMazeTop}, kFloor);
      break;
    case 1:
      grid.fill({kMazeRight, r.y0, kMazeRight, r.y1}, kFloor);
      break;
    case 2:
      grid.fill({r.x0, kMazeBottom, r.x1, kMazeBottom}, kFloor);
      break;
    default:
      grid.fill({kMazeLeft, r.y0, kMazeLeft, r.y1}, kFloor);
      break;
  }
}

// A ruined building: its outline with many stones fallen out.
void ruin(MapDraft& grid, Area walls, double decay, SeededRandom& random) {
  MapDraft before = grid;
  grid.frame(walls, 1);
  for (int y = walls.y0; y <= walls.y1; ++y) {
    for (int x = walls.x0; x <= walls.x1; ++x) {
      bool newStone = before.at(x, y) != kWall && grid.at(x, y) == kWall;
      if (newStone && random.chance(decay)) grid.put(x, y, kFloor);
    }
  }
}

}  // namespace

void buildLabyrinth(MapDraft& grid, SeededRandom& random) {
  grid.fill({kMazeLeft, kMazeTop, kMazeRight, kMazeBottom}, kWall);
  carvePassages(grid, random);
  // A few extra openings, so that a wrong turn is not always a long way back.
  for (int row = 0; row < kMazeRows; ++row) {
    for (int column = 0; column < kMazeColumns; ++column) {
      if (column + 1 < kMazeColumns && random.chance(0.07)) {
        joinRooms(grid, {column, row}, {column + 1, row});
      }
      if (row + 1 < kMazeRows && random.chance(0.07)) {
        joinRooms(grid, {column, row}, {column, row + 1});
      }
    }
  }
  // Treasure waits in about half of the dead ends.
  for (int row = 0; row < kMazeRows; ++row) {
    for (int column = 0; column < kMazeColumns; ++column) {
      Area r = mazeRoom(column, row);
      int closedSides = (grid.at(r.x0 - 1, r.y0) == kWall) + (grid.at(r.x1 + 1, r.y0) == kWall) +
                        (grid.at(r.x0, r.y0 - 1) == kWall) + (grid.at(r.x0, r.y1 + 1) == kWall);
      if (closedSides == 3 && random.chance(0.55)) {
        grid.put(r.x0 + random.between(0, 1), r.y0 + random.between(0, 1), kDiamond);
      }
    }
  }
  // The vault at the heart of the labyrinth: a ring of diamonds around a plinth.
  Area vault{mazeRoom(9, 11).x0, mazeRoom(9, 11).y0, mazeRoom(13, 15).x1, mazeRoom(13, 15).y1};
  grid.fill(vault, kFloor);
  grid.fill({vault.x0 + 6, vault.y0 + 6, vault.x0 + 7, vault.y0 + 7}, kWall);
  for (int i = 2; i <= 11; i += 3) {
    grid.put(vault.x0 + i, vault.y0 + 2, kDiamond);
    grid.put(vault.x0 + i, vault.y1 - 2, kDiamond);
    grid.put(vault.x0 + 2, vault.y0 + i, kDiamond);
    grid.put(vault.x1 - 2, vault.y0 + i, kDiamond);
  }
  // Ways in from every side.
  struct Entrance {
    Cell room;
    int side;
  };
  constexpr Entrance kEntrances[] = {{{3, 0}, 0},   {{12, 0}, 0},  {{20, 0}, 0}, {{22, 5}, 1},
                                     {{22, 14}, 1}, {{22, 23}, 1}, {{8, 26}, 2}, {{17, 26}, 2},
                                     {{0, 2}, 3},   {{0, 18}, 3}};
  for (const Entrance& entrance : kEntrances) openEntrance(grid, entrance.room, entrance.side);
}

void buildRuins(MapDraft& grid, SeededRandom& random) {
  // The abandoned hamlet south of the village.
  ruin(grid, {42, 76, 52, 84}, 0.3, random);
  ruin(grid, {58, 75, 70, 83}, 0.35, random);
  ruin(grid, {44, 90, 56, 101}, 0.3, random);
  ruin(grid, {62, 89, 74, 100}, 0.4, random);
  grid.fill({68, 90, 68, 95}, kWall);
  for (int stone = 0; stone < 10; ++stone) {
    int x = random.between(40, 76), y = random.between(73, 104);
    if (grid.allFloor({x - 1, y - 1, x + 1, y + 1})) grid.put(x, y, kWall);
  }
  scatterDiamonds(grid, {41, 75, 75, 103}, 16, random);

  // The stone circle: ten standing stones around an altar ringed with offerings.
  constexpr Cell kCircleCentre{100, 150};
  constexpr double kCircleRadius = 11.0;
  for (int stone = 0; stone < 10; ++stone) {
    double angle = stone * 2.0 * std::numbers::pi / 10.0;
    int x = kCircleCentre.x + static_cast<int>(std::lround(kCircleRadius * std::cos(angle)));
    int y = kCircleCentre.y + static_cast<int>(std::lround(kCircleRadius * std::sin(angle)));
    grid.fill({x, y, x + 1, y + 1}, kWall);
  }
  grid.fill({kCircleCentre.x, kCircleCentre.y, kCircleCentre.x + 1, kCircleCentre.y + 1}, kWall);
  constexpr Cell kOfferings[] = {{-3, -3}, {0, -4}, {4, -3}, {5, 0},
                                 {4, 4},   {1, 5},  {-3, 4}, {-4, 1}};
  for (Cell at : kOfferings) grid.put(kCircleCentre.x + at.x, kCircleCentre.y + at.y, kDiamond);

  // The old graveyard behind its low wall.
  const Area yard{84, 172, 116, 192};
  grid.frame(yard, 1);
  grid.fill({99, 172, 101, 172}, kFloor);
  grid.fill({84, 181, 84, 183}, kFloor);
  grid.fill({116, 176, 116, 177}, kFloor);
  for (int y = 175; y <= 188; y += 4) {
    for (int x = 88; x <= 112; x += 4) {
      if (x != 100) grid.fill({x, y, x, y + 1}, kWall);
    }
  }
  scatterDiamonds(grid, {85, 173, 115, 191}, 6, random);
}

}  // namespace art
