// Program start, in the order the game relies on.
#include "game/startup.h"

#include "actors/world_reset.h"
#include "game/game_state.h"
#include "world/map_file.h"

namespace zw {

SpriteSheets loadSpriteSheets() {
  SpriteSheets sheets;
  sheets.sprites = loadAnimImage("res\\gfx.png", 16, 16, 0, 256);
  sheets.tiles = loadAnimImage("res\\tiles.png", 8, 8, 0, 16);
  return sheets;
}

void startUp(Game& game, const SpriteSheets& sheets) {
  game.spriteSheet = sheets.sprites.get();
  game.tileSheet = sheets.tiles.get();
  game.canvas.setBlend(kAlphaBlend);
  resetWorld(game);
}

}  // namespace zw
