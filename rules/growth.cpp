// Daytime growth: the rare step where a diamond multiplies, and what the villagers make of it.
#include "rules/growth.h"

#include "actors/heading.h"
#include "rules/game.h"
#include "rules/sparkle.h"

namespace zw {

bool growInto(TileGrid& tiles, int column, int row) {
  if (tiles.at(column, row) != Floor) return false;
  tiles.set(column, row, Diamond);
  return true;
}

namespace {

// The villager at `index` of the list, if it is a healthy one who is idle, turns towards the
// diamond at [i, j] and walks about half the distance. Out of line: few diamonds get this far.
void steerIfIdle(Game& game, int index, int i, int j) {
  Person* picked = personAt(game.actors, index);
  if (!picked) return;
  Person& person = *picked;
  if (person.kind != ActorKind::Person || person.stepsLeft != 0) return;
  person.heading = headingTowards(person.x / kTileSize, person.y / kTileSize, i, j, person.heading);
  int distance = (person.x - 8 * i) + (person.y - 8 * j);
  person.stepsLeft = (distance < 0 ? -distance : distance) / 2;
}

// Draws the villager for steerIfIdle from a copy of the scan's generator and hands it back, so
// that the scan's own stays in a register.
Pcg32 steerAfterDraw(Game& game, Pcg32 draws, int i, int j) {
  steerIfIdle(game, draws.rand(0, static_cast<int>(game.actors.count()) - 1), i, j);
  return draws;
}

// Up to the preset's greed, a villager drawn at random who is idle turns towards this diamond.
template <typename Draws>
void greedStage(Game& game, Draws& draws, int i, int j, int& picks) {
  if (draws.rand(0, 10) != 5 || picks >= game.difficulty.greed) return;
  ++picks;
  if constexpr (kDrawsInRegister<Draws>) {
    draws = steerAfterDraw(game, draws, i, j);
  } else {
    steerIfIdle(game, draws.rand(0, static_cast<int>(game.actors.count()) - 1), i, j);
  }
}

}  // namespace

void daytimeGrowth(Game& game) {
  game.random.drawMany([&](auto& draws) {
    int picks = 0;
    scanGrowth(
        game, draws,
        [&](int column, int row) { Sparkle::spawnAt(game, tileCentre(column), tileCentre(row)); },
        [&](auto& scanDraws, int column, int row) {
          greedStage(game, scanDraws, column, row, picks);
        });
  });
}

}  // namespace zw
