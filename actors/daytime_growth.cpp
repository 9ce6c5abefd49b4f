// The actors' part of daytime growth.
#include "actors/daytime_growth.h"

#include "actors/heading.h"
#include "actors/sparkle.h"
#include "state/game_state.h"
#include "world/growth.h"

namespace zw {

namespace {

// Up to the preset's greed, a villager drawn at random who is idle turns towards this diamond
// and walks about half the distance.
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
  scanGrowth(
      game,
      [&](int column, int row) { Sparkle::spawnAt(game, tileCentre(column), tileCentre(row)); },
      [&](int column, int row) { greedStage(game, column, row, picks); });
}

}  // namespace zw
