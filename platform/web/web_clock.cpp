// The browser clocks. emscripten_sleep yields to the browser (the build uses ASYNCIFY, which
// lets the game's nested loops pause there and carry on later).
#include "platform/web/web_clock.h"

#include <emscripten/emscripten.h>

namespace zw {

std::int32_t WebClock::milliSecs() {
  // Whole milliseconds, wrapping like a 32-bit counter.
  auto elapsed = static_cast<std::uint64_t>(emscripten_get_now());
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(elapsed));
}

void WebClock::idle() { emscripten_sleep(1); }

void SteppedClock::idle() {
  // A tick is due once more than kTickSpacing milliseconds have passed.
  if (takeStep_ && takeStep_()) {
    now_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(now_) + kTickSpacing + 1);
    return;
  }
  // Nothing to do until the test sends more steps (or the player presses Escape).
  emscripten_sleep(5);
}

}  // namespace zw
