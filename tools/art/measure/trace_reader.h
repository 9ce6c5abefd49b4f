// What the art measures need from a zwackel-sim trace: where every actor stood and what each
// tile held at the end of chosen ticks of the first game, and the day's light then.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace art::measure {

struct ActorAt {
  int id = 0;
  std::string actorClass;  // "Player", "Zwackel", "Sparkle", ...
  int kind = 0;
  int x = 0;
  int y = 0;
  int animFrame = 0;
};

// The tile codes of the whole map, [column][row] as the game indexes them.
struct TileGrid {
  static constexpr int kSide = 201;
  std::vector<std::string> rows;  // rows[row][column], one digit a tile
  int at(int column, int row) const;
};

struct TickState {
  std::uint64_t tick = 0;
  float clock = 0;
  float daylight = 0;
  int focusId = 0;
  std::vector<ActorAt> actors;  // in list order, the order they are drawn
  TileGrid tiles;               // at the end of the tick
  const ActorAt* find(const std::string& actorClass) const;
  const ActorAt* focus() const;
};

// Reads the trace at `path` and keeps the state at the end of each tick in `ticks`. Throws
// std::runtime_error when the file cannot be read, is not a trace, or lacks one of the ticks.
std::map<std::uint64_t, TickState> readTicks(const std::string& path,
                                             const std::vector<std::uint64_t>& ticks);

}  // namespace art::measure
