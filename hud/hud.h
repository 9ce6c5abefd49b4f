// The head-up display: time bar, counters, ticker and the win and loss banners.
#pragma once

namespace zw {

struct Game;

void drawHud(Game& game);

}  // namespace zw
