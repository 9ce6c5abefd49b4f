// The trace: one JSON object per line, a "reset" record after every world reset and a "tick"
// record after every tick, each carrying the random draws made since the record before.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game/run_observer.h"
#include "platform/random.h"
#include "world/tile_grid.h"

namespace zw {
struct Game;
}

namespace zw::sim {

// As an observer of a run it writes a reset record for every new game and a tick record for
// every tick, counting both itself; the start-up world is game 0 (writeReset).
class TraceWriter : public RunObserver {
 public:
  // Writes to `out`, which stays owned by the caller.
  explicit TraceWriter(std::FILE* out) : out_(out) {}

  void newGameStarted(const Game& game, std::uint32_t seed) override;
  void tickStarting(const Game& game) override { startTick(game); }
  void tickEnded(const Game& game) override;

  // The generator records its draws here for the next record.
  std::vector<RandomDraw>* drawLog() { return &draws_; }

  void writeReset(const Game& game, int gameNumber);
  // Remembers the grid as the tick starts, for the changed cells of its record.
  void startTick(const Game& game);
  void writeTick(const Game& game, int gameNumber, std::uint64_t tick);

  // True once writing to the output has failed.
  bool failed() const { return std::ferror(out_) != 0; }

 private:
  void appendGrid(const Game& game);
  void appendSettings(const Game& game);
  void appendChangedTiles(const Game& game);
  void appendDraws();
  void emitLine();

  std::FILE* out_;
  std::string line_;
  std::vector<RandomDraw> draws_;
  TileGrid tilesAtTickStart_{0, 0};
  int games_ = 0;
  std::uint64_t ticks_ = 0;
};

}  // namespace zw::sim
