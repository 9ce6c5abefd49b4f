// The Zwackel: the lure creature that draws villagers in, infects them, and falls to a Player
// carrying enough diamonds.
#pragma once

#include "actors/actor.h"

namespace zw {

class Zwackel : public Person {
 public:
  explicit Zwackel(Game& game);
  ActorClass actorClass() const override { return ActorClass::Zwackel; }
  void update(Game& game) override;
};

// Diamonds a Player needs to destroy the Zwackel.
inline constexpr int kDiamondsToWin = 100;

// The win: faster growth, four diamonds around the focus, the Zwackel (first entry) removed.
void destroyZwackel(Game& game);

}  // namespace zw
