// Fuzz target: the game's command line, the arguments separated by zero bytes.
#include <cstdlib>
#include <string>
#include <vector>

#include "game/command_line.h"
#include "targets.h"

namespace zw::fuzz {

void parseGameOptionsInput(Input data) {
  std::vector<std::string> args;
  if (!data.empty()) args.emplace_back();
  for (std::uint8_t byte : data) {
    if (byte == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(byte);
    }
  }
  try {
    const GameOptions options = parseCommandLine(args);
    if (options.dataFolder && options.dataFolder->empty()) std::abort();
    if (options.scale && (*options.scale < 1 || *options.scale > kMaxScale)) std::abort();
  } catch (const UsageError& error) {
    // The message is one line whatever the arguments held.
    for (const char* c = error.what(); *c; ++c) {
      if (static_cast<unsigned char>(*c) < 0x20) std::abort();
    }
  }
}

}  // namespace zw::fuzz
