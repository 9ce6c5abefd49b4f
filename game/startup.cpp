// Program start, in the order the game relies on.
#include "game/startup.h"

#include "actors/world_reset.h"
#include "game/game_state.h"
#include "platform/text_file.h"
#include "world/map_file.h"

namespace zw {

namespace {

std::unique_ptr<Image> loadSheet(const char* path, int cellWidth, int cellHeight, int cells) {
  ImageLoad load = loadAnimImage(path, cellWidth, cellHeight, 0, cells);
  if (!load.image) throw ResourceError("cannot load " + platformPath(path) + ": " + load.error);
  return std::move(load.image);
}

}  // namespace

SpriteSheets loadSpriteSheets() {
  SpriteSheets sheets;
  sheets.sprites = loadSheet("res\\gfx.png", 16, 16, 256);
  sheets.tiles = loadSheet("res\\tiles.png", 8, 8, 16);
  return sheets;
}

void startUp(Game& game, const SpriteSheets& sheets) {
  game.spriteSheet = sheets.sprites.get();
  game.tileSheet = sheets.tiles.get();
  game.canvas.setBlend(kAlphaBlend);
  resetWorld(game);
}

}  // namespace zw
