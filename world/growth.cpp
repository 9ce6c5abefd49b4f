// One scan over the inner cells, in place: a diamond grown into a cell the scan has yet to reach
// can multiply again in the same call, so chains run south and east. The scan walks the grid's
// Diamond bits of each column, reading them afresh after each diamond, so it steps over empty
// ground without looking at it and still meets a diamond grown just south of the one it is on.
#include "world/growth.h"

#include "actors/heading.h"
#include "actors/sparkle.h"
#include "game/game_state.h"

namespace zw {

namespace {

void tryToMultiply(Game& game, int i, int j) {
  if (game.random.rand(0, 600) <= game.settings.growthThreshold) return;
  static constexpr int kTarget[5][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {0, 0}};
  int direction = game.random.rand(0, 4);
  if (direction == 4) return;
  int column = i + kTarget[direction][0], row = j + kTarget[direction][1];
  if (game.tiles.at(column, row) != Floor) return;
  game.tiles.set(column, row, Diamond);
  Sparkle::spawnAt(game, tileCentre(column), tileCentre(row));
}

// Now and then a villager who has just finished a leg sets off towards this diamond.
void greedStage(Game& game, int i, int j, int& picks) {
  if (game.random.rand(0, 10) != 5 || picks >= game.settings.greed) return;
  ++picks;
  int index = game.random.rand(0, static_cast<int>(game.actors.count()) - 1);
  auto person = asPerson(game.actors.valueAtIndex(static_cast<std::size_t>(index)));
  if (!person || person->kind != ActorKind::Person || person->stepsLeft != 0) return;
  person->heading =
      headingTowards(person->x / kTileSize, person->y / kTileSize, i, j, person->heading);
  int distance = (person->x - 8 * i) + (person->y - 8 * j);
  person->stepsLeft = (distance < 0 ? -distance : distance) / 2;
}

}  // namespace

void daytimeGrowth(Game& game) {
  int picks = 0;
  const int lastRow = game.mapHeight - 2;
  for (int i = 1; i <= game.mapWidth - 2; ++i) {
    game.tiles.forEachDiamondInColumn(i, 1, lastRow, [&](int j) {
      tryToMultiply(game, i, j);
      greedStage(game, i, j, picks);
    });
  }
}

}  // namespace zw
