// An actor that changes role is never changed in place: a new actor takes its place and heading
// at the end of the list, and the old object leaves the list (it stays valid while named).
#pragma once

#include <memory>

#include "rules/game.h"

namespace zw {

template <typename T>
std::shared_ptr<T> replaceWith(Game& game, const Person& old) {
  auto successor = makeActor<T>(game);
  successor->x = old.x;
  successor->y = old.y;
  successor->heading = old.heading;
  removeActor(game.actors, &old);
  game.actors.addLast(successor);
  return successor;
}

}  // namespace zw
