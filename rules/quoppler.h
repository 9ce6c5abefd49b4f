// The Quoppler: an infected Person that walks like one, fades out of sight at night and, when it
// is the former Player, keeps the ticker saying so.
#pragma once

#include "actors/actor.h"

namespace zw {

class Quoppler : public Person {
 public:
  explicit Quoppler(Game& game);
  ActorClass actorClass() const override { return ActorClass::Quoppler; }
  void draw(Game& game) override;
};

}  // namespace zw
