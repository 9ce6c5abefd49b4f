// The tile grid: one small integer per 8 x 8 pixel cell of the world, indexed [column, row].
// It also keeps which cells hold a Diamond, by column and by row, so daytime growth and the
// villagers' search find them without looking at every cell.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/line_bits.h"

namespace zw {

enum TileCode : int { Floor = 0, Wall = 1, Diamond = 2 };

inline constexpr int kTileSize = 8;

// The world pixel at the centre of a tile column or row, where actors are placed.
constexpr int tileCentre(int cell) { return kTileSize * cell + kTileSize / 2; }

class TileGrid {
 public:
  TileGrid(int columns, int rows)
      : columns_(columns),
        rows_(rows),
        cells_(std::size_t(columns) * std::size_t(rows), Floor),
        diamondsByColumn_(columns, rows),
        diamondsByRow_(rows, columns) {}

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
    int& cell = cells_[index(column, row)];
    if (cell == code) return;
    if (cell == Diamond || code == Diamond) {
      diamondsByColumn_.flip(column, row);
      diamondsByRow_.flip(row, column);
    }
    cell = code;
  }

  // The first row from `firstRow` to `lastRow` whose cell in this column holds a Diamond and for
  // which found(row) is true, asking found() of each such row top to bottom; -1 when there is
  // none. found() must not change the grid.
  template <typename Found>
  int findDiamondInColumn(int column, int firstRow, int lastRow, Found found) const {
    assert(column >= 0 && column < columns_);
    return diamondsByColumn_.findSet(column, firstRow, lastRow, found);
  }

  // The last row from `firstRow` to `lastRow` whose cell in this column holds a Diamond, or -1.
  int lastDiamondInColumn(int column, int firstRow, int lastRow) const {
    assert(column >= 0 && column < columns_);
    return diamondsByColumn_.previous(column, firstRow, lastRow);
  }

  // The last column from `firstColumn` to `lastColumn` whose cell in this row holds a Diamond,
  // or -1.
  int lastDiamondInRow(int row, int firstColumn, int lastColumn) const {
    assert(row >= 0 && row < rows_);
    return diamondsByRow_.previous(row, firstColumn, lastColumn);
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

  // Row-major: the code of [column, row] is at row x columns() + column.
  const std::vector<int>& cells() const { return cells_; }

 private:
  std::size_t index(int column, int row) const {
    return std::size_t(row) * std::size_t(columns_) + std::size_t(column);
  }
  int columns_;
  int rows_;
  std::vector<int> cells_;
  // One bit per cell, set while it holds a Diamond.
  LineBits diamondsByColumn_;
  LineBits diamondsByRow_;
};

}  // namespace zw
