// Program start, in the order the game relies on.
#include "game/startup.h"

#include "rules/game.h"
#include "rules/sheet_layout.h"
#include "rules/world_reset.h"
#include "world/map_file.h"

namespace zw {

// Provides the two sprite sheets, read from files or blank with the same cell size and count, and
// hands them to the game before the first world is built.
SpriteSheets loadSpriteSheets(const std::filesystem::path& dataFolder) {
  SpriteSheets sheets;
  sheets.sprites = loadAnimImage((dataFolder / kSpriteSheetFile).string(), kSpriteCellSize,
                                 kSpriteCellSize, 0, kSpriteCells);
  sheets.tiles = loadAnimImage((dataFolder / kTileSheetFile).string(), kTileCellSize, kTileCellSize,
                               0, kTileCells);
  return sheets;
}

SpriteSheets blankSpriteSheets() {
  SpriteSheets sheets;
  sheets.sprites = Image::blank(kSpriteCellSize, kSpriteCellSize, kSpriteCells);
  sheets.tiles = Image::blank(kTileCellSize, kTileCellSize, kTileCells);
  return sheets;
}

void startUp(Game& game, const SpriteSheets& sheets) {
  // The game gets plain pointers while the unique_ptrs stay with the caller, who must keep the
  // sheets alive as long as the game draws from them.
  game.spriteSheet = sheets.sprites.get();
  game.tileSheet = sheets.tiles.get();
  game.canvas.setBlend(kAlphaBlend);
  resetWorld(game);
}

}  // namespace zw
