// The Zwackel as a new world has it: first in the list, with its own kind and reach.
#pragma once

#include <memory>

#include "rules/game.h"
#include "rules/zwackel.h"

namespace zw::test {

// Puts a Zwackel at pixel (x, y) at the front of the list, as the world reset does, and returns it.
inline std::shared_ptr<Zwackel> addZwackel(Game& game, int x, int y) {
  auto zwackel = makeActor<Zwackel>(game);
  zwackel->kind = ActorKind::Zwackel;
  zwackel->reach = 16;
  zwackel->x = x;
  zwackel->y = y;
  game.actors.addFirst(zwackel);
  return zwackel;
}

}  // namespace zw::test
