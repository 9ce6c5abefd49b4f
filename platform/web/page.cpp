// Calls into the page's own script, which defines the zwackel... functions and values.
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

// The hook is looked up at each call, and a page that does not define it is left alone.
EM_JS(void, firstFrameOnPage, (), {
  if (window.zwackelFirstFrame) window.zwackelFirstFrame();
});

EM_JS(void, setSceneOnPage, (const char* scene, int paused), {
  document.body.dataset.scene = UTF8ToString(scene);
  document.body.dataset.paused = paused ? "yes" : "no";
});

// UTF8ToString makes a JavaScript string of the text, so the pointer need only last for the call.
EM_JS(void, setHelpLinesOnPage, (const char* lines), {
  if (window.zwackelSetHelpLines) window.zwackelSetHelpLines(UTF8ToString(lines));
});

// A value the page has not set counts as false, giving 0.
EM_JS(int, helpShownOnPage, (), { return window.zwackelHelpShown ? 1 : 0; });

// `shown` has three meanings: negative flips the current state, 0 closes, above 0 opens. With the
// card open, -1 passes false to the page.
EM_JS(void, showHelpOnPage, (int shown), {
  if (window.zwackelShowHelp) window.zwackelShowHelp(shown < 0 ? !window.zwackelHelpShown : shown > 0);
});

EM_JS(int, steadyColoursOnPage, (), { return window.zwackelSteadyColours ? 1 : 0; });

EM_JS(int, soundOffOnPage, (), { return window.zwackelSoundOff ? 1 : 0; });

// The comparison hands the page a real boolean instead of a number.
EM_JS(void, rememberSoundOnPage, (int off), {
  if (window.zwackelRememberSound) window.zwackelRememberSound(off !== 0);
});

// The console gets the message first, so it is reported even on a page without the hook.
EM_JS(void, showMessageOnPage, (const char* message), {
  const text = UTF8ToString(message);
  console.error(text);
  if (window.zwackelShowMessage) window.zwackelShowMessage(text);
});
// clang-format on

}  // namespace

void setPagePhase(const char* phase) { setPhaseOnPage(phase); }

void firstFrameShown() { firstFrameOnPage(); }

void setPageScene(const char* scene, bool pausedGame) { setSceneOnPage(scene, pausedGame); }

void setHelpCardLines(const std::string& lines) { setHelpLinesOnPage(lines.c_str()); }

bool helpCardShown() { return helpShownOnPage() != 0; }

// The page's own flag decides which way to flip, so no copy is kept here that could disagree after
// the page itself opens or closes the card.
void toggleHelpCard() { showHelpOnPage(-1); }

// Asks for closed outright, so a card already closed is not opened, as a toggle would do.
void closeHelpCard() { showHelpOnPage(0); }

bool steadyColoursChosen() { return steadyColoursOnPage() != 0; }

bool soundOffChosen() { return soundOffOnPage() != 0; }

void rememberSoundOff(bool off) { rememberSoundOnPage(off ? 1 : 0); }

// Shown in place of the canvas, and written to the browser's console.
void reportFatal(const std::string& message) { showMessageOnPage(message.c_str()); }

}  // namespace zw
