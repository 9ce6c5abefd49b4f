// The sprite drawing most actors share: their cell, centred on their position, around the focus.
#include "actors/actor.h"
#include "rules/game.h"
#include "rules/sheet_layout.h"

namespace zw {

void Actor::draw(Game& game) {
  const Person& focus = *game.focusActor;
  int sx = x - 8 - focus.x + game.screenWidth / 2;
  int sy = y - 8 - focus.y + game.screenHeight / 2;
  game.canvas.drawImage(*game.spriteSheet, float(sx), float(sy),
                        spriteCell(kindCode(kind), animFrame));
}

}  // namespace zw
