// Lays the painted frames out on the 16 x 16 grid of the sprite sheet.
#include "painters.h"

namespace art {
namespace {

void placeCell(Picture& sheet, int cell, const Picture& frame) {
  sheet.paste(frame, (cell % kSpriteCellsPerRow) * kSpriteCell,
              (cell / kSpriteCellsPerRow) * kSpriteCell);
}

}  // namespace

Picture paintSpriteSheet() {
  Picture sheet(kSpriteSheetSize, kSpriteSheetSize);
  for (int frame = 0; frame < kAnimationFrames; ++frame) {
    placeCell(sheet, kPersonCells + frame, paintPersonFrame(frame));
    placeCell(sheet, kPlayerCells + frame, paintPlayerFrame(frame));
    placeCell(sheet, kQuopplerCells + frame, paintQuopplerFrame(frame));
    placeCell(sheet, kSparkleCells + frame, paintSparkleFrame(frame));
    placeCell(sheet, kZwackelCells + frame, paintZwackelFrame(frame));
  }
  for (int step = 0; step < kTimeBarCells; ++step) {
    placeCell(sheet, kTimeBarFirstCell + step, paintSkyCell(step));
  }
  // The last cell is never shown (the day wraps first); repeat the deepest night so that
  // even a stray look at it shows a sky.
  placeCell(sheet, kTimeBarFirstCell + kTimeBarCells, paintSkyCell(kTimeBarCells - 1));
  return sheet;
}

}  // namespace art
