// Program start: the sprite sheets, the drawing state and the first world.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/image.h"

namespace zw {

struct Game;

// The sheet files in the data folder.
inline constexpr const char* kSpriteSheetFile = "gfx.png";
inline constexpr const char* kTileSheetFile = "tiles.png";

struct SpriteSheets {
  std::unique_ptr<Image> sprites;  // gfx.png, 256 cells of 16 x 16
  std::unique_ptr<Image> tiles;    // tiles.png, 16 cells of 8 x 8
};

// Loads both sheets from the data folder; throws ResourceError naming the file and the reason.
SpriteSheets loadSpriteSheets(const std::filesystem::path& dataFolder);

// Sheets of transparent cells laid out like the real ones, for runs whose pictures nobody sees.
SpriteSheets blankSpriteSheets();

// Hands the sheets to the game, selects alpha blending and builds the first world, which is
// never played but already needs the map file.
void startUp(Game& game, const SpriteSheets& sheets);

}  // namespace zw
