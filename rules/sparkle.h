// The Sparkle: a short flash that marks an event near the view and then disappears.
#pragma once

#include "actors/actor.h"

namespace zw {

class Sparkle : public Actor {
 public:
  explicit Sparkle(Game& game);
  ActorClass actorClass() const override { return ActorClass::Sparkle; }
  void draw(Game& game) override;
  void update(Game& game) override;

  // Adds a sparkle at a world point unless the point lies 300 pixels or more right of or below
  // the focus; points left of and above it always pass.
  static void spawnAt(Game& game, int x, int y);
};

}  // namespace zw
