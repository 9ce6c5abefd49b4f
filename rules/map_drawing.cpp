// Both passes show the same 80 x 80 cells around the focus, columns outer, rows inner. The
// canvas draws each layer, so a window can keep the map as one picture and copy it.
#include "rules/map_drawing.h"

#include "rules/game.h"

namespace zw {

namespace {

// Tile cell 0 lies under everything but walls.
int groundCell(int code) { return code == Floor || code > Wall ? 0 : -1; }

// Walls and diamonds show the tile cell of their own code.
int featureCell(int code) { return code == Wall || code == Diamond ? code : -1; }

void drawLayer(Game& game, int (*sheetCell)(int)) {
  const Person& focus = *game.focusActor;
  const int fx = focus.x / kTileSize, fy = focus.y / kTileSize;
  const TileLayer layer{game.tiles.cells().data(),
                        game.tiles.columns(),
                        game.tiles.rows(),
                        game.tileSheet,
                        kTileSize,
                        sheetCell};
  const TileWindow window{fx - 40,
                          fx + 40,
                          fy - 40,
                          fy + 40,
                          game.screenWidth / 2 - focus.x,
                          game.screenHeight / 2 - focus.y};
  game.canvas.drawTileLayer(layer, window);
}

}  // namespace

void drawGround(Game& game) { drawLayer(game, groundCell); }

void drawMapFeatures(Game& game) { drawLayer(game, featureCell); }

}  // namespace zw
