// Key and focus events through emscripten's html5.h. A callback that returns true makes it cancel
// the browser's own action for the event (scrolling on Space and the arrows, ...): that happens
// for the game's keys only, and never for combinations with Ctrl, Alt or Meta, which stay the
// browser's shortcuts.
#include "platform/web/web_keyboard.h"

#include <emscripten/html5.h>

namespace zw {

namespace {

const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* event, void* codes) {
  if (event->ctrlKey || event->altKey || event->metaKey) return EM_FALSE;
  // Auto-repeat sends more key-downs; CodeKeys counts a held key once anyway.
  return static_cast<CodeKeys*>(codes)->down(event->code) ? EM_TRUE : EM_FALSE;
}

EM_BOOL onKeyUp(int, const EmscriptenKeyboardEvent* event, void* codes) {
  return static_cast<CodeKeys*>(codes)->up(event->code) ? EM_TRUE : EM_FALSE;
}

// A key held while the page loses the focus never sends its key-up; the page forgets every key
// then and, during a game, counts one Escape so that the game waits on the title screen, as the
// desktop game does. Regaining the focus changes nothing: no key event arrives while away, and
// the Escape may still wait for the game's next tick (a hidden page gets no frames).
EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void* codes) {
  static_cast<CodeKeys*>(codes)->focusLost();
  return EM_FALSE;
}

EM_BOOL onVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* codes) {
  if (event->hidden) static_cast<CodeKeys*>(codes)->focusLost();
  return EM_FALSE;
}

}  // namespace

WebKeyboard::WebKeyboard() {
  emscripten_set_keydown_callback(kWindow, &codes_, EM_TRUE, &onKeyDown);
  emscripten_set_keyup_callback(kWindow, &codes_, EM_TRUE, &onKeyUp);
  emscripten_set_blur_callback(kWindow, &codes_, EM_TRUE, &onBlur);
  emscripten_set_visibilitychange_callback(&codes_, EM_TRUE, &onVisibilityChange);
}

WebKeyboard::~WebKeyboard() {
  emscripten_set_keydown_callback(kWindow, nullptr, EM_TRUE, nullptr);
  emscripten_set_keyup_callback(kWindow, nullptr, EM_TRUE, nullptr);
  emscripten_set_blur_callback(kWindow, nullptr, EM_TRUE, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
}

}  // namespace zw
