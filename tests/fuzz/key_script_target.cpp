// Fuzz target: a key script read line by line until it ends or is refused.
#include <cstdlib>
#include <string>

#include "targets.h"
#include "tools/trace_format/input_error.h"
#include "tools/trace_format/key_script.h"

namespace zw::fuzz {

void parseKeyScriptInput(Input data) {
  sim::KeyScript script = sim::parseKeyScript(std::string(data.begin(), data.end()), "fuzz.keys");
  try {
    while (!script.atEnd()) {
      const sim::KeyLine line = script.next();
      if (line.spacePresses < 0) std::abort();
    }
    // Past the end every tick holds nothing.
    if (!(script.next() == sim::KeyLine{})) std::abort();
  } catch (const sim::InputError& error) {
    // A refusal names the line and shows no raw control byte.
    for (const char* c = error.what(); *c; ++c) {
      if (*c == '\n' || *c == '\x1b') std::abort();
    }
  }
}

}  // namespace zw::fuzz
