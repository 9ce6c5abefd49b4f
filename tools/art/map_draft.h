// The world map while it is being laid out: a square grid of tile characters with the
// drawing steps the map builders share.
#pragma once

#include <string>
#include <vector>

#include "seeded_random.h"

namespace art {

constexpr char kFloor = '0';
constexpr char kWall = '1';
constexpr char kDiamond = '2';

struct Cell {
  int x, y;
};

// Inclusive rectangle of cells, columns x0..x1 and rows y0..y1.
struct Area {
  int x0, y0, x1, y1;
};

class MapDraft {
 public:
  static constexpr int kSize = 201;  // columns and rows 0..200
  static constexpr int kLast = kSize - 1;

  MapDraft();

  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < kSize && y < kSize; }
  char at(int x, int y) const;
  void put(int x, int y, char tile);

  void fill(Area area, char tile);
  // Walls around the edge of `area`, `thickness` cells deep, inside the area.
  void frame(Area area, int thickness);
  bool allFloor(Area area) const;

  const std::vector<std::string>& rows() const { return rows_; }

 private:
  std::vector<std::string> rows_;
};

// Puts up to `count` diamonds on Floor cells of `area` picked at random.
void scatterDiamonds(MapDraft& grid, Area area, int count, SeededRandom& random);

// Diamonds on every Floor cell of `area` whose column and row are both even, a tidy hoard.
void hoardDiamonds(MapDraft& grid, Area area);

}  // namespace art
