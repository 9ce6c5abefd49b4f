// The browser clocks.
#include "platform/web/web_clock.h"

#include <emscripten/emscripten.h>

namespace zw {

std::int32_t WebClock::milliSecs() {
  // Whole milliseconds, wrapping like a 32-bit counter.
  auto elapsed = static_cast<std::uint64_t>(emscripten_get_now());
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(elapsed));
}

void SteppedClock::idle() {
  // A tick is due once more than kTickSpacing milliseconds have passed.
  if (takeStep_ && takeStep_()) {
    now_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(now_) + kTickSpacing + 1);
  }
}

}  // namespace zw
