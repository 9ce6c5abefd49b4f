// The simulator's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "actors/contact_grid.h"

namespace zw::sim {

inline constexpr int kMaxPopulation = 1'000'000;

// One picture to save as a PNG: the frame of a tick, or the title screen as the program first
// shows it.
struct Shot {
  std::optional<std::uint32_t> tick;  // none: the title screen
  std::string path;
};

struct SimOptions {
  std::optional<std::string> mapPath;     // none: map.txt of the data folder
  std::optional<std::string> dataFolder;  // first place the data folder is looked for
  std::optional<int> preset;              // 1 to 5
  std::uint32_t seed = 1;
  std::uint32_t ticks = 1000;
  std::optional<std::string> keysPath;
  std::optional<int> persons;
  std::optional<int> quopplers;
  std::optional<std::string> playPath;    // a recording to replay instead of a scripted run
  std::optional<std::string> tracePath;   // "-" is standard output
  std::optional<std::string> soundsPath;  // the sounds the game asks for; "-" is standard output
  std::vector<Shot> shots;                // every --shot, in the order given
  bool quiet = false;
  bool showHelp = false;  // --help: the usage text, and nothing run
  ContactSearch contacts = ContactSearch::Grid;

  bool traceToStdout() const { return tracePath && *tracePath == "-"; }
  bool soundsToStdout() const { return soundsPath && *soundsPath == "-"; }
};

// What --help prints: every option with its value and meaning.
const char* usageText();

// Reads the arguments after the program name; throws InputError naming the first bad one. A shot
// of a tick beyond --ticks is refused too, as it would never be taken.
SimOptions parseOptions(const std::vector<std::string>& args);

}  // namespace zw::sim
