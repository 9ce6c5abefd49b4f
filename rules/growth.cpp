// Daytime growth: the scan, what each diamond it meets draws, and what the villagers make of it.
// The scan reads each column's diamonds from the grid's Diamond bits, so it steps over empty
// ground without looking at it.
#include "rules/growth.h"

#include <type_traits>

#include "actors/heading.h"
#include "platform/random.h"
#include "rules/game.h"
#include "rules/sparkle.h"

namespace zw {

namespace {

// The game's generator while a long run of draws keeps it in a register (Random::drawMany).
template <typename Draws>
inline constexpr bool kDrawsInRegister = std::is_same_v<Draws, Pcg32>;

// The villager at `index` of the list, if it is a healthy one who is idle, turns towards the
// diamond at [i, j] and walks about half the distance.
void steerIfIdle(Game& game, int index, int i, int j) {
  Person* picked = personAt(game.actors, index);
  if (!picked) return;
  Person& person = *picked;
  if (person.kind != ActorKind::Person || person.stepsLeft != 0) return;
  person.heading = headingTowards(person.x / kTileSize, person.y / kTileSize, i, j, person.heading);
  int distance = (person.x - 8 * i) + (person.y - 8 * j);
  person.stepsLeft = (distance < 0 ? -distance : distance) / 2;
}

// The neighbour (west, east, south, north, or none) that a diamond which multiplies grows into,
// drawn after the draw that let it multiply, if that is floor; a Sparkle appears there.
template <typename Draws>
void multiply(Game& game, Draws& draws, int i, int j) {
  static constexpr int kTarget[5][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {0, 0}};
  const int direction = draws.rand(0, 4);
  const int column = i + kTarget[direction][0], row = j + kTarget[direction][1];
  if (direction == 4 || game.tiles.at(column, row) != Floor) return;
  game.tiles.set(column, row, Diamond);
  Sparkle::spawnAt(game, tileCentre(column), tileCentre(row));
}

// Greed, once the draw of 5 has come up and the preset's budget allows: a villager drawn at
// random, if idle, sets off towards the diamond at [i, j].
template <typename Draws>
void send(Game& game, Draws& draws, int& picks, int i, int j) {
  ++picks;
  steerIfIdle(game, draws.rand(0, static_cast<int>(game.actors.count()) - 1), i, j);
}

template <typename Draws>
void greed(Game& game, Draws& draws, int& picks, int i, int j) {
  if (draws.rand(0, 10) == 5 && picks < game.difficulty.greed) send(game, draws, picks, i, j);
}

// What a diamond of the scan does: it multiplies when a draw from 0..600 exceeds the growth
// threshold, then comes greed.
template <typename Draws>
void meetDiamond(Game& game, Draws& draws, int& picks, int i, int j) {
  if (draws.rand(0, 600) > game.growthThreshold) multiply(game, draws, i, j);
  greed(game, draws, picks, i, j);
}

// The rest of a diamond's steps out of line, for the generator in a register: it goes in as a
// copy and comes back, so that the scan's own never has its address taken.
[[gnu::noinline]] Pcg32 multiplyAndGreedOutOfLine(Game& game, Pcg32 draws, int& picks, int i,
                                                  int j) {
  multiply(game, draws, i, j);
  greed(game, draws, picks, i, j);
  return draws;
}
[[gnu::noinline]] Pcg32 sendOutOfLine(Game& game, Pcg32 draws, int& picks, int i, int j) {
  send(game, draws, picks, i, j);
  return draws;
}

// The scan: columns 1 to 198, and in each the rows 1 to 198 that hold a diamond, top to bottom.
// After each diamond the column is searched afresh from the next row, so a diamond grown just
// south is met next; one grown east is met with the next column.
// Most diamonds neither multiply nor send anyone: all they do is draw their two numbers. With
// the generator in a register, the search draws for those and stops at the first diamond that
// does more, which goes on out of line from the draw that decided it.
template <typename Draws>
void scanGrowth(Game& game, Draws& draws) {
  const int lastRow = game.lastRow - 2;
  int picks = 0;
  for (int i = 1; i <= game.lastColumn - 2; ++i) {
    for (int from = 1; from <= lastRow;) {
      int j = -1;
      if constexpr (kDrawsInRegister<Draws>) {
        const int threshold = game.growthThreshold;
        const bool greedLeft = picks < game.difficulty.greed;
        bool multiplies = false;
        j = game.tiles.findDiamondInColumn(i, from, lastRow, [&](int) {
          multiplies = draws.rand(0, 600) > threshold;
          return multiplies || (draws.rand(0, 10) == 5 && greedLeft);
        });
        if (j < 0) break;
        draws = multiplies ? multiplyAndGreedOutOfLine(game, draws, picks, i, j)
                           : sendOutOfLine(game, draws, picks, i, j);
      } else {
        j = game.tiles.findDiamondInColumn(i, from, lastRow, [](int) { return true; });
        if (j < 0) break;
        meetDiamond(game, draws, picks, i, j);
      }
      from = j + 1;
    }
  }
}

}  // namespace

void daytimeGrowth(Game& game) {
  game.random.drawMany([&](auto& draws) { scanGrowth(game, draws); });
}

}  // namespace zw
