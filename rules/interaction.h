// The interaction pass: once per tick, find who touches whom, then update and draw every actor.
#pragma once

namespace zw {

struct Game;

void interactActors(Game& game);

}  // namespace zw
