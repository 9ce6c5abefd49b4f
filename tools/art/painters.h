// Entry points of the resource painters: the sprite sheet, the tile sheet and the world map.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace art {

constexpr int kSpriteCell = 16;
constexpr int kSpriteSheetSize = 256;
constexpr int kSpriteCellsPerRow = kSpriteSheetSize / kSpriteCell;
constexpr int kAnimationFrames = 8;

constexpr int kTileCell = 8;
constexpr int kTileSheetSize = 32;

// Sprite sheet cells the game relies on.
constexpr int kPersonCells = 0;
constexpr int kPlayerCells = 8;
constexpr int kQuopplerCells = 16;
constexpr int kSparkleCells = 24;
constexpr int kZwackelCells = 32;
constexpr int kTimeBarFirstCell = 239;
constexpr int kTimeBarCells = 16;

// One 16 x 16 frame of each walker (frame 0..7 of the walk cycle).
Canvas paintPersonFrame(int frame);
Canvas paintPlayerFrame(int frame);
Canvas paintQuopplerFrame(int frame);

// One 16 x 16 frame of the flash shown for growth and cures (frame 0 stays empty).
Canvas paintSparkleFrame(int frame);
// One 16 x 16 frame of the pulsing lure creature.
Canvas paintZwackelFrame(int frame);
// One 16 x 16 sky for the time bar; step 0 is dawn, step 15 the end of the night.
Canvas paintSkyCell(int step);

Canvas paintSpriteSheet();
Canvas paintTileSheet();

// The world as text rows of '0' Floor, '1' Wall, '2' Diamond.
std::vector<std::string> buildWorldMap();

}  // namespace art
