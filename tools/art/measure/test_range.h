// The scenes the art is measured in, played by zwackel-sim on a map of their own: the Player's
// small walled room at the start, a thick block of wall below it, and a field of diamonds around
// the Zwackel beside it; no villagers, so nothing walks into the picture. Each run saves the
// frames of chosen ticks and a trace that says where everything stood.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace art::measure {

// Ticks of the first day: the day clock grows by 0.2 a tick.
inline constexpr std::uint64_t kNoon = 450;             // clock 90, tint (255, 255, 255)
inline constexpr std::uint64_t kDusk = 850;             // clock 170, tint (69, 44, 150)
inline constexpr std::uint64_t kDarkest = 900;          // clock 180, tint (0, 0, 128)
inline constexpr std::uint64_t kBrightestNight = 1200;  // clock 240, tint (0, 0, 238)

// The room's walls, in tiles: the Player starts in the middle, on [5, 5].
inline constexpr int kRoomFirst = 1;
inline constexpr int kRoomLast = 9;

enum class Side { North, South, West, East };
const char* sideName(Side side);

struct RunResult {
  std::map<std::uint64_t, std::filesystem::path> shots;
  std::filesystem::path trace;
};

class TestRange {
 public:
  // Runs `sim` with the sheets of `dataFolder`, keeping every file in `workFolder`. Throws
  // std::runtime_error when a run fails.
  TestRange(std::filesystem::path sim, std::filesystem::path dataFolder,
            std::filesystem::path workFolder);

  // The Player stands still in the middle of its room all day.
  RunResult standStill();
  // The Player walks against the room's wall on `side` and stays there.
  RunResult pressAgainst(Side side);

 private:
  // Plays `ticks` ticks of the first game with the key script `keys`; pictures of the measured
  // ticks that the run reaches.
  RunResult run(const std::string& name, const std::string& keys, std::uint64_t ticks);
  void writeMap();

  std::filesystem::path sim_;
  std::filesystem::path data_;
  std::filesystem::path work_;
  std::filesystem::path map_;
};

}  // namespace art::measure
