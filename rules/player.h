// The Player: the villager the user steers with W, A, S, D and the space bar.
#pragma once

#include "actors/actor.h"

namespace zw {

class Player : public Person {
 public:
  explicit Player(Game& game);
  ActorClass actorClass() const override { return ActorClass::Player; }
  void update(Game& game) override;
};

// The point 8 pixels behind a heading, where a dropped diamond lands; false for no heading.
bool dropPoint(Heading heading, int x, int y, int& dropX, int& dropY);

}  // namespace zw
