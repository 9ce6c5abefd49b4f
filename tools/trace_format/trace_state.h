// The "state" object of a trace record: the game's values and every actor the game can still
// reach, in the list or not.
#pragma once

#include <string>

namespace zw {
struct Game;
class Actor;
}  // namespace zw

namespace zw::sim {

// [id, class, kind, x, y, animFrame, reach, contact, heading, diamonds, stepsLeft, speed]
void appendActor(std::string& out, const Actor& actor);

void appendState(std::string& out, const Game& game);

}  // namespace zw::sim
