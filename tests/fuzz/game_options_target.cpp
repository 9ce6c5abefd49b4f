// Fuzz target: the game's command line, the arguments separated by zero bytes.
#include <cstdlib>
#include <string>

#include "game/command_line.h"
#include "targets.h"

namespace zw::fuzz {

void parseGameOptionsInput(Input data) {
  const std::vector<std::string> args = argumentsOf(data);
  try {
    const GameOptions options = parseCommandLine(args);
    if (options.dataFolder && options.dataFolder->empty()) std::abort();
    if (options.scale && (*options.scale < 1 || *options.scale > kMaxScale)) std::abort();
  } catch (const UsageError& error) {
    requireOneLine(error.what());
  }
}

}  // namespace zw::fuzz
