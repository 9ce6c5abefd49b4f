// Keeps the world open: every pocket of ground gets a way in, and no wall is so thick that
// the lure creature, which may land on any cell, ends up out of everybody's reach.
#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <limits>
#include <vector>

#include "map_builders.h"

namespace art {
namespace {

constexpr int kN = MapDraft::kSize;
constexpr std::size_t kCells = static_cast<std::size_t>(kN) * kN;
constexpr std::array<Cell, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

using CellFlags = std::vector<char>;

std::size_t indexOf(int x, int y) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(kN) + static_cast<std::size_t>(x);
}
Cell cellOf(std::size_t index) {
  return {static_cast<int>(index % kN), static_cast<int>(index / kN)};
}

bool isInterior(int x, int y) {
  return x > 0 && y > 0 && x < MapDraft::kLast && y < MapDraft::kLast;
}

// Ground cells that can be walked to from the start, through ground only.
CellFlags walkableFrom(const MapDraft& grid, Cell start) {
  CellFlags seen(kCells, 0);
  std::deque<Cell> queue{start};
  seen[indexOf(start.x, start.y)] = 1;
  while (!queue.empty()) {
    Cell here = queue.front();
    queue.pop_front();
    for (Cell step : kSteps) {
      Cell next{here.x + step.x, here.y + step.y};
      if (!grid.inside(next.x, next.y) || grid.at(next.x, next.y) == kWall) continue;
      if (seen[indexOf(next.x, next.y)]) continue;
      seen[indexOf(next.x, next.y)] = 1;
      queue.push_back(next);
    }
  }
  return seen;
}

// Breaks through the fewest walls from one sealed ground cell to walkable ground, searching
// with stepping onto ground free and stepping through a wall costing one.
void tunnelOut(MapDraft& grid, const CellFlags& walkable, Cell from) {
  constexpr int kUnvisited = std::numeric_limits<int>::max();
  std::vector<int> cost(kCells, kUnvisited);
  std::vector<std::size_t> cameFrom(kCells, kCells);
  std::deque<std::size_t> queue{indexOf(from.x, from.y)};
  cost[queue.front()] = 0;
  cameFrom[queue.front()] = queue.front();
  std::size_t goal = kCells;
  while (!queue.empty()) {
    std::size_t here = queue.front();
    queue.pop_front();
    if (walkable[here]) {
      goal = here;
      break;
    }
    Cell at = cellOf(here);
    for (Cell step : kSteps) {
      Cell next{at.x + step.x, at.y + step.y};
      if (!isInterior(next.x, next.y)) continue;
      int stepCost = grid.at(next.x, next.y) == kWall ? 1 : 0;
      std::size_t nextIndex = indexOf(next.x, next.y);
      if (cost[here] + stepCost >= cost[nextIndex]) continue;
      cost[nextIndex] = cost[here] + stepCost;
      cameFrom[nextIndex] = here;
      if (stepCost == 0) {
        queue.push_front(nextIndex);
      } else {
        queue.push_back(nextIndex);
      }
    }
  }
  for (std::size_t at = goal; at < kCells && cameFrom[at] != at; at = cameFrom[at]) {
    Cell cell = cellOf(at);
    if (grid.at(cell.x, cell.y) == kWall) grid.put(cell.x, cell.y, kFloor);
  }
}

bool nearWalkable(const MapDraft& grid, const CellFlags& walkable, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (grid.inside(x + dx, y + dy) && walkable[indexOf(x + dx, y + dy)]) return true;
    }
  }
  return false;
}

// Tunnels out of the first sealed pocket found; false when there is none.
bool openOnePocket(MapDraft& grid, const CellFlags& walkable) {
  for (int y = 1; y < MapDraft::kLast; ++y) {
    for (int x = 1; x < MapDraft::kLast; ++x) {
      if (grid.at(x, y) != kWall && !walkable[indexOf(x, y)]) {
        tunnelOut(grid, walkable, {x, y});
        return true;
      }
    }
  }
  return false;
}

// The lure creature can land on any cell from 1 to the far edge, border walls included; turns
// walls that lie too deep into ground. Returns whether anything changed.
bool thinDeepWalls(MapDraft& grid, const CellFlags& walkable) {
  bool changed = false;
  for (int y = 1; y < kN; ++y) {
    for (int x = 1; x < kN; ++x) {
      if (nearWalkable(grid, walkable, x, y)) continue;
      grid.put(std::min(x, MapDraft::kLast - 1), std::min(y, MapDraft::kLast - 1), kFloor);
      changed = true;
    }
  }
  return changed;
}

}  // namespace

bool makeEverythingReachable(MapDraft& grid, int startX, int startY) {
  constexpr int kMostRounds = 1000;
  for (int round = 0; round < kMostRounds; ++round) {
    CellFlags walkable = walkableFrom(grid, {startX, startY});
    if (openOnePocket(grid, walkable)) continue;
    if (!thinDeepWalls(grid, walkable)) return true;
  }
  return false;
}

}  // namespace art
