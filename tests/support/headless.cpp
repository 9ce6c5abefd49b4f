// Every test runs without a screen or a sound device, however the test binary is started; a
// driver named in the environment still wins.
#include <cstdlib>

namespace {

struct Headless {
  Headless() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
};

const Headless headless;

}  // namespace
