// Calls into the page's own script, which defines zwackelShowMessage.
#include "platform/web/page.h"

#include <emscripten/emscripten.h>

#include "platform/fatal_error.h"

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
// clang-format on

}  // namespace

void setPagePhase(const char* phase) { setPhaseOnPage(phase); }

// Shown in place of the canvas, and written to the browser's console.
void reportFatal(const std::string& message) { showMessageOnPage(message.c_str()); }

}  // namespace zw
