// The one kind of failure a headless run reports: a problem with its input (a key script, an
// option, a file) or its output, told in one line on standard error before it exits with status 2.
#pragma once

#include <stdexcept>

namespace zw::sim {

class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kExitBadInput = 2;

}  // namespace zw::sim
