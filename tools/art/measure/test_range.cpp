// The measuring scenes: their map, their key scripts and the simulator runs that play them.
#include "test_range.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "trace_reader.h"

namespace art::measure {

namespace {

namespace fs = std::filesystem;

// A seed whose Zwackel stands a little east of the room, in sight from the Player's start
// (no villagers: the Zwackel's place is the first draw of the game).
constexpr int kSeed = 27;
constexpr std::uint64_t kTicks = kBrightestNight;
// Holding a key this long brings the Player from the room's middle to any of its walls.
constexpr int kWalkTicks = 30;

// A path as one word of the shell's command line.
std::string quoted(const fs::path& path) {
  std::string out = "'";
  for (char c : path.string()) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  out += '\'';
  return out;
}

void writeText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

const char* sideName(Side side) {
  switch (side) {
    case Side::North:
      return "north";
    case Side::South:
      return "south";
    case Side::West:
      return "west";
    case Side::East:
      return "east";
  }
  return "?";
}

TestRange::TestRange(fs::path sim, fs::path dataFolder, fs::path workFolder)
    : sim_(std::move(sim)),
      data_(std::move(dataFolder)),
      work_(std::move(workFolder)),
      map_(work_ / "range.txt") {
  fs::create_directories(work_);
  writeMap();
}

// Floor everywhere but the room, the block of wall below it and the diamonds around the
// Zwackel; the field stays clear of the Zwackel's own tile, so it is seen whole, and of the room.
void TestRange::writeMap() {
  constexpr int kSide = TileGrid::kSide;
  std::vector<std::string> rows(kSide, std::string(kSide, '0'));
  for (int i = kRoomFirst; i <= kRoomLast; ++i) {
    for (int edge : {kRoomFirst, kRoomLast}) {
      rows[std::size_t(edge)][std::size_t(i)] = '1';
      rows[std::size_t(i)][std::size_t(edge)] = '1';
    }
  }
  for (int row = 12; row <= 17; ++row) {
    for (int column = 2; column <= 8; ++column) rows[std::size_t(row)][std::size_t(column)] = '1';
  }
  writeText(map_, "");  // a first tick on an empty map only finds the Zwackel
  const RunResult probe = run("probe", "", 1);
  const TickState start = readTicks(probe.trace.string(), {1}).at(1);
  const ActorAt* zwackel = start.find("Zwackel");
  if (!zwackel) throw std::runtime_error("no Zwackel in the first tick");
  const int zc = zwackel->x / 8, zr = zwackel->y / 8;
  if (zc - 7 <= kRoomLast + 1 || zc + 7 >= 40 || zr + 6 >= 40) {
    throw std::runtime_error("the Zwackel stands out of sight of the room");
  }
  for (int dr = -6; dr <= 6; ++dr) {
    for (int dc = -7; dc <= 7; ++dc) {
      const int row = zr + dr, column = zc + dc;
      const bool own = dr == 0 && dc == 0;
      if (row < 1 || own || (dc + 2 * dr + 30) % 3 == 0) continue;
      rows[std::size_t(row)][std::size_t(column)] = '2';
    }
  }
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  writeText(map_, text);
}

RunResult TestRange::standStill() { return run("still", "", kTicks); }

RunResult TestRange::pressAgainst(Side side) {
  const char* key = side == Side::North   ? "W"
                    : side == Side::South ? "S"
                    : side == Side::West  ? "A"
                                          : "D";
  std::string keys;
  for (int tick = 0; tick < kWalkTicks; ++tick) keys += std::string(key) + "\n";
  return run(sideName(side), keys, kTicks);
}

RunResult TestRange::run(const std::string& name, const std::string& keys, std::uint64_t ticks) {
  RunResult result;
  const fs::path keyFile = work_ / (name + ".keys");
  writeText(keyFile, keys);
  result.trace = work_ / (name + ".jsonl");
  std::string command = quoted(sim_) + " --quiet --data " + quoted(data_) + " --map " +
                        quoted(map_) + " --seed " + std::to_string(kSeed) +
                        " --persons 0 --quopplers 0 --ticks " + std::to_string(ticks) + " --keys " +
                        quoted(keyFile) + " --trace " + quoted(result.trace);
  for (std::uint64_t tick : {kNoon, kDusk, kDarkest, kBrightestNight}) {
    if (tick > ticks) continue;
    result.shots[tick] = work_ / (name + "-" + std::to_string(tick) + ".png");
    command += " --shot " + std::to_string(tick) + ":" + quoted(result.shots[tick]);
  }
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
  return result;
}

}  // namespace art::measure
