// Calls into the page's own script, which defines zwackelShowMessage.
#include "platform/web/page.h"

#include <emscripten/emscripten.h>

namespace zw {

namespace {

// JavaScript, which clang-format would break apart.
// clang-format off
EM_JS(void, setPhaseOnPage, (const char* phase), {
  document.body.dataset.phase = UTF8ToString(phase);
});

EM_JS(void, showMessageOnPage, (const char* message), {
  const text = UTF8ToString(message);
  console.error(text);
  if (window.zwackelShowMessage) window.zwackelShowMessage(text);
});

// -1 when the address has no usable seed: it must be written as plain decimal digits.
EM_JS(double, seedOnPage, (), {
  const text = new URLSearchParams(location.search).get("seed");
  const seed = Number(text);
  return text !== null && String(seed) === text && Number.isInteger(seed) && seed >= 0 &&
         seed <= 4294967295 ? seed : -1;
});
// clang-format on

}  // namespace

void setPagePhase(const char* phase) { setPhaseOnPage(phase); }

void reportFatal(const std::string& message) { showMessageOnPage(message.c_str()); }

std::optional<std::uint32_t> testSeedFromAddress() {
  double seed = seedOnPage();
  if (seed < 0) return std::nullopt;
  return static_cast<std::uint32_t>(seed);
}

}  // namespace zw
