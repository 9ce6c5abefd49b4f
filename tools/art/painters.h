// Entry points of the resource painters: the sprite sheet, the tile sheet and the world map.
#pragma once

#include <string>
#include <vector>

#include "picture.h"
#include "rules/sheet_layout.h"

namespace art {

// The cells the game draws from, as the game itself numbers them.
using zw::kAnimationFrames;
using zw::kPersonCells;
using zw::kPlayerCells;
using zw::kQuopplerCells;
using zw::kSparkleCells;
using zw::kTimeBarCells;
using zw::kTimeBarFirstCell;
using zw::kZwackelCells;

constexpr int kSpriteCell = zw::kSpriteCellSize;
constexpr int kSpriteCellsPerRow = 16;  // a square sheet of 16 x 16 cells
constexpr int kSpriteSheetSize = kSpriteCellsPerRow * kSpriteCell;
static_assert(kSpriteCellsPerRow * kSpriteCellsPerRow == zw::kSpriteCells);

constexpr int kTileCell = zw::kTileCellSize;
constexpr int kTileCellsPerRow = 4;  // a square sheet of 4 x 4 cells
constexpr int kTileSheetSize = kTileCellsPerRow * kTileCell;
static_assert(kTileCellsPerRow * kTileCellsPerRow == zw::kTileCells);

// One 16 x 16 frame of each walker (frame 0..7 of the walk cycle).
Picture paintPersonFrame(int frame);
Picture paintPlayerFrame(int frame);
Picture paintQuopplerFrame(int frame);

// One 16 x 16 frame of the flash shown for growth and cures (frame 0 stays empty).
Picture paintSparkleFrame(int frame);
// One 16 x 16 frame of the pulsing lure creature.
Picture paintZwackelFrame(int frame);
// One 16 x 16 sky for the time bar; step 0 is dawn, step 15 the end of the night.
Picture paintSkyCell(int step);

// The icon sizes a desktop asks for: whole multiples of a sprite cell.
constexpr int kIconSizes[] = {32, 48, 64, 128, 256};
// The program's icon, `size` pixels square; size is one of kIconSizes.
Picture paintIcon(int size);
// The icon of a recording file (.zwrec), `size` pixels square; size is one of kIconSizes.
Picture paintRecordingIcon(int size);

// The picture beside the Windows installer's welcome and finish pages, as large as it shows it.
constexpr int kInstallerPictureWidth = 164;
constexpr int kInstallerPictureHeight = 314;
Picture paintInstallerPicture();

Picture paintSpriteSheet();
Picture paintTileSheet();

// The world as text rows of '0' Floor, '1' Wall, '2' Diamond.
std::vector<std::string> buildWorldMap();

}  // namespace art
