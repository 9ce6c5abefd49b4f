// Fuzz target: the simulator's option parser, the arguments separated by zero bytes.
#include <cstdlib>
#include <string>
#include <vector>

#include "targets.h"
#include "tools/sim/options.h"
#include "tools/sim/sim_error.h"

namespace zw::fuzz {

void parseSimOptionsInput(Input data) {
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
    const sim::SimOptions options = sim::parseOptions(args);
    if (options.preset && (*options.preset < 1 || *options.preset > 5)) std::abort();
    if (options.persons && (*options.persons < 0 || *options.persons > sim::kMaxPopulation)) {
      std::abort();
    }
  } catch (const sim::SimError& error) {
    for (const char* c = error.what(); *c; ++c) {
      if (static_cast<unsigned char>(*c) < 0x20) std::abort();
    }
  }
}

}  // namespace zw::fuzz
