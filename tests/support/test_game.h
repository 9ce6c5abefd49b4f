// A game on a scripted platform for tests: keys, clock and random draws are set by the test,
// drawing goes to a canvas that records every call, and the map is drawn as a small picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "rules/game.h"
#include "support/recording_canvas.h"
#include "support/scripted_game.h"

namespace zw::test {

struct TestGame : ScriptedGame<RecordingCanvas> {
  // Fills the grid from rows of '0'..'9' (row 0 first), the rest Floor. A '#' is a Wall, a '*'
  // a Diamond, '.' or ' ' Floor.
  void setMap(const std::vector<std::string>& rows, int left = 0, int top = 0);
  void fillGrid(int code);

  // Adds an actor of class T at (x, y) to the end of the list and returns it.
  template <typename T>
  std::shared_ptr<T> add(int x, int y) {
    auto actor = makeActor<T>(game);
    actor->x = x;
    actor->y = y;
    game.actors.addLast(actor);
    return actor;
  }

  // The actors of the list, in order.
  std::vector<ActorPtr> listed();
};

// Pixel centre of tile [column, row].
inline int centre(int cell) { return 8 * cell + 4; }

}  // namespace zw::test
