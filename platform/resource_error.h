// The one way the platform layer reports failure: something the game cannot run without (a file,
// the display) is missing or broken. The message names it and says why.
#pragma once

#include <stdexcept>

namespace zw {

class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zw
