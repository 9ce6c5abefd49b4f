// Where things sit on the two sprite sheets: shared by the game, which draws from the sheets, and
// the resource generator, which paints them.
#pragma once

namespace zw {

// res/gfx.png: 256 cells of 16 x 16, numbered row-major from the top-left.
inline constexpr int kSpriteCellSize = 16;
inline constexpr int kSpriteCells = 256;
// res/tiles.png: 16 cells of 8 x 8; the cell drawn for a tile is its tile code.
inline constexpr int kTileCellSize = 8;
inline constexpr int kTileCells = 16;

// Each kind of actor has one row of eight animation frames, in the order of the kind codes.
inline constexpr int kAnimationFrames = 8;
inline constexpr int kPersonCells = 0;
inline constexpr int kPlayerCells = 8;
inline constexpr int kQuopplerCells = 16;
inline constexpr int kSparkleCells = 24;
inline constexpr int kZwackelCells = 32;

// The sky of the time bar: one cell for every 15 units of the day clock, dawn first.
inline constexpr int kTimeBarFirstCell = 239;
inline constexpr int kTimeBarCells = 16;

// The cell of an actor's animation frame, from its kind code.
constexpr int spriteCell(int kindCode, int animFrame) {
  return kindCode * kAnimationFrames + animFrame;
}

// The time-bar cell for a day clock from 0 to 240.
constexpr int timeBarCell(float dayClock) {
  return kTimeBarFirstCell + static_cast<int>(dayClock / 15.0f);
}

}  // namespace zw
