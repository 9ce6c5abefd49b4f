// Program start: the sprite sheets, the drawing state and the first world.
#pragma once

#include <memory>

#include "platform/image.h"

namespace zw {

struct Game;

// The sheet files, relative to the working directory.
inline constexpr const char* kSpriteSheetPath = "res\\gfx.png";
inline constexpr const char* kTileSheetPath = "res\\tiles.png";

struct SpriteSheets {
  std::unique_ptr<Image> sprites;  // res\gfx.png, 256 cells of 16 x 16
  std::unique_ptr<Image> tiles;    // res\tiles.png, 16 cells of 8 x 8
};

// Loads both sheets; throws ResourceError naming the file and the reason.
SpriteSheets loadSpriteSheets();

// Sheets of transparent cells laid out like the real ones, for runs whose pictures nobody sees.
SpriteSheets blankSpriteSheets();

// Hands the sheets to the game, selects alpha blending and builds the first world, which is
// never played but already needs the map file.
void startUp(Game& game, const SpriteSheets& sheets);

}  // namespace zw
