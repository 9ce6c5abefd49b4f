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

EM_JS(void, setHelpLinesOnPage, (const char* lines), {
  if (window.zwackelSetHelpLines) window.zwackelSetHelpLines(UTF8ToString(lines));
});

EM_JS(int, helpShownOnPage, (), { return window.zwackelHelpShown ? 1 : 0; });

EM_JS(int, steadyColoursOnPage, (), { return window.zwackelSteadyColours ? 1 : 0; });

EM_JS(void, showMessageOnPage, (const char* message), {
  const text = UTF8ToString(message);
  console.error(text);
  if (window.zwackelShowMessage) window.zwackelShowMessage(text);
});
// clang-format on

}  // namespace

void setPagePhase(const char* phase) { setPhaseOnPage(phase); }

void setHelpCardLines(const std::string& lines) { setHelpLinesOnPage(lines.c_str()); }

bool helpCardShown() { return helpShownOnPage() != 0; }

bool steadyColoursChosen() { return steadyColoursOnPage() != 0; }

// Shown in place of the canvas, and written to the browser's console.
void reportFatal(const std::string& message) { showMessageOnPage(message.c_str()); }

}  // namespace zw
