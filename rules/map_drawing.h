// Drawing the tile grid around the focus: the ground under the actors, walls and diamonds over
// them.
#pragma once

namespace zw {

struct Game;

void drawGround(Game& game);
void drawMapFeatures(Game& game);

}  // namespace zw
