// Fuzz target: the simulator's option parser, the arguments separated by zero bytes.
#include <cstdlib>
#include <string>

#include "targets.h"
#include "tools/sim/options.h"
#include "tools/trace_format/input_error.h"

namespace zw::fuzz {

void parseSimOptionsInput(Input data) {
  const std::vector<std::string> args = argumentsOf(data);
  try {
    const sim::SimOptions options = sim::parseOptions(args);
    if (options.preset && (*options.preset < 1 || *options.preset > 5)) std::abort();
    if (options.persons && (*options.persons < 0 || *options.persons > sim::kMaxPopulation)) {
      std::abort();
    }
  } catch (const sim::InputError& error) {
    requireOneLine(error.what());
  }
}

}  // namespace zw::fuzz
