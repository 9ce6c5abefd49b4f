// Both passes visit the same 80 x 80 cells around the focus, columns outer, rows inner.
#include "world/map_drawing.h"

#include "game/game_state.h"

namespace zw {

namespace {

template <typename DrawCell>
void forVisibleCells(Game& game, DrawCell&& drawCell) {
  const Person& focus = *game.focusActor;
  int fx = focus.x / kTileSize, fy = focus.y / kTileSize;
  // Half open: a focus in column 50 covers columns 10 to 89.
  for (int i = fx - 40; i < fx + 40; ++i) {
    for (int j = fy - 40; j < fy + 40; ++j) {
      if (i < 0 || i > game.mapWidth || j < 0 || j > game.mapHeight) continue;
      // Puts the focus's pixel at mid-screen: with focus.x 100 and screenWidth 640, column 12 gets
      // 96 - 100 + 320 = 316.
      int sx = 8 * i - focus.x + game.screenWidth / 2;
      int sy = 8 * j - focus.y + game.screenHeight / 2;
      drawCell(game.tiles.at(i, j), float(sx), float(sy));
    }
  }
}

}  // namespace

void drawGround(Game& game) {
  forVisibleCells(game, [&](int code, float sx, float sy) {
    // Diamonds get floor beneath them too, so this pass must precede drawMapFeatures or it would
    // paint over them.
    if (code == Floor || code > Wall) game.canvas.drawImage(*game.tileSheet, sx, sy, Floor);
  });
}

void drawMapFeatures(Game& game) {
  forVisibleCells(game, [&](int code, float sx, float sy) {
    // Map digits 3 to 9 match neither test and show only drawGround's floor.
    if (code == Wall) game.canvas.drawImage(*game.tileSheet, sx, sy, Wall);
    if (code == Diamond) game.canvas.drawImage(*game.tileSheet, sx, sy, Diamond);
  });
}

}  // namespace zw
