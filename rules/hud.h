// The head-up display: time bar, counters, ticker and the win and loss banners.
#pragma once

#include "platform/canvas.h"

namespace zw {

struct Game;

void drawHud(Game& game);

// The colour the title's status lines and the banners are drawn in with reduced flashing: a warm
// yellow that reads on the title's dark red and on the world by day and by night.
inline constexpr Rgb kSteadyColour{255, 214, 0};

// Sets the colour of the lines that flicker (the banners, the title's status lines): a new
// random one, three draws from the generator; with reduced flashing the draws are made all the
// same and the colour is kSteadyColour.
void setFlickeringColour(Game& game);

}  // namespace zw
