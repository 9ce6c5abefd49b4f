// Lays out the whole world map, region by region, and makes sure all of it can be reached.
#include <stdexcept>

#include "map_builders.h"
#include "painters.h"

namespace art {

namespace {
constexpr Cell kStartCell{5, 5};  // the player starts at pixel (40, 40)
constexpr std::uint64_t kWorldSeed = 0x2a'0c'6e'11;
}  // namespace

std::vector<std::string> buildWorldMap() {
  MapDraft grid;
  grid.frame({0, 0, MapDraft::kLast, MapDraft::kLast}, 1);
  SeededRandom random(kWorldSeed);
  buildStartMeadow(grid);
  buildVillage(grid, random);
  buildCastle(grid, random);
  buildTemple(grid, random);
  buildLabyrinth(grid, random);
  buildRuins(grid, random);
  buildCountryside(grid, random);
  if (!makeEverythingReachable(grid, kStartCell.x, kStartCell.y)) {
    throw std::runtime_error("the world map could not be opened up from the start");
  }
  return grid.rows();
}

}  // namespace art
