// The world reset places actors against the grid as it stands before the map is reloaded, so a
// new game sees the cells the previous game left.
#include "rules/world_reset.h"

#include "rules/game.h"
#include "rules/player.h"
#include "rules/quoppler.h"
#include "rules/zwackel.h"
#include "world/map_file.h"

namespace zw {

namespace {

bool hasPlacementFloor(const Game& game) {
  for (int column = 1; column <= game.lastColumn - 2; ++column) {
    for (int row = 1; row <= game.lastRow - 2; ++row) {
      if (game.tiles.at(column, row) == Floor) return true;
    }
  }
  return false;
}

// Places n - 1 actors of class T on random Floor cells of columns and rows 1 to 198.
template <typename T>
void spawnOnFloor(Game& game, int n, int speed) {
  // A grid without any Floor there would keep the loop drawing forever.
  if (n - 1 <= 0 || !hasPlacementFloor(game)) return;
  int placed = 0;
  while (placed < n - 1) {
    int row = static_cast<int>(game.random.rnd(1, game.lastRow - 1));
    int column = static_cast<int>(game.random.rnd(1, game.lastColumn - 1));
    if (game.tiles.at(column, row) != Floor) continue;
    auto actor = makeActor<T>(game);
    actor->x = tileCentre(column);
    actor->y = tileCentre(row);
    actor->heading = headingFromCode(static_cast<int>(game.random.rnd(1, 9)));
    actor->diamonds = static_cast<int>(game.random.rnd(1, 8));
    actor->speed = speed;
    game.actors.addLast(actor);
    ++placed;
  }
}

}  // namespace

void spawnPersons(Game& game, int n) { spawnOnFloor<Person>(game, n, game.difficulty.personSpeed); }

void spawnQuopplers(Game& game, int n) {
  spawnOnFloor<Quoppler>(game, n, game.difficulty.quopplerSpeed);
}

void loadMap(Game& game) { readMapFile(game.mapPath, game.tiles); }

void resetWorld(Game& game) {
  game.actors.clear();
  spawnPersons(game, game.difficulty.personCount);
  spawnQuopplers(game, game.difficulty.startQuopplers);
  loadMap(game);
  auto player = makeActor<Player>(game);
  game.focusActor = player;
  game.actors.addLast(player);
  player->diamonds = 20;
  game.growthThreshold = kNewWorldGrowthThreshold;
  game.daytime.dayClock = 0.0f;
  player->x = 40;
  player->y = 40;
  auto zwackel = makeActor<Zwackel>(game);
  zwackel->x = tileCentre(game.random.rand(1, game.lastColumn));
  zwackel->y = tileCentre(game.random.rand(1, game.lastColumn));
  zwackel->kind = ActorKind::Zwackel;
  zwackel->reach = 16;
  game.actors.addFirst(zwackel);
}

}  // namespace zw
