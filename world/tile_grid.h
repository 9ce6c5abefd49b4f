// The tile grid: one small integer per 8 x 8 pixel cell of the world, indexed [column, row].
#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

namespace zw {

enum TileCode : int { Floor = 0, Wall = 1, Diamond = 2 };

inline constexpr int kTileSize = 8;

// The world pixel at the centre of a tile column or row, where actors are placed.
constexpr int tileCentre(int cell) { return kTileSize * cell + kTileSize / 2; }

class TileGrid {
 public:
  TileGrid(int columns, int rows)
      : columns_(columns), rows_(rows), cells_(std::size_t(columns) * std::size_t(rows), Floor) {}

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  bool inside(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_;
  }
  int at(int column, int row) const {
    assert(inside(column, row));
    return cells_[index(column, row)];
  }
  void set(int column, int row, int code) {
    assert(inside(column, row));
    cells_[index(column, row)] = code;
  }

  // Actors walk only where the grid says so: a point beyond the grid blocks like a Wall.
  bool blocksPoint(int px, int py) const {
    int column = px / kTileSize, row = py / kTileSize;
    return !inside(column, row) || at(column, row) == Wall;
  }
  // The code under a pixel point; beyond the grid there is nothing to find (-1).
  int codeAtPoint(int px, int py) const {
    int column = px / kTileSize, row = py / kTileSize;
    return inside(column, row) ? at(column, row) : -1;
  }

  const std::vector<int>& cells() const { return cells_; }

 private:
  std::size_t index(int column, int row) const {
    return std::size_t(row) * std::size_t(columns_) + std::size_t(column);
  }
  int columns_;
  int rows_;
  std::vector<int> cells_;
};

}  // namespace zw
