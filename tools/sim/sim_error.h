// The one kind of failure the simulator reports: a problem with its input or output, told in one
// line on standard error before it exits with status 2.
#pragma once

#include <stdexcept>

namespace zw::sim {

class SimError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kExitBadInput = 2;

}  // namespace zw::sim
