// Key and focus events through emscripten's html5.h, touches through a function the page's
// overlay calls, gamepads through the Gamepad API. A key callback that returns true makes it
// cancel the browser's own action for the event (scrolling on Space and the arrows, ...): that
// happens for the game's keys only, and never for combinations with Ctrl, Alt or Meta, which stay
// the browser's shortcuts.
#include "platform/web/web_keyboard.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <span>

#include "platform/web/key_codes.h"

namespace zw {

namespace {

const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

// The controls the page's touch overlay presses, while a keyboard listens.
PageControls* touchedControls = nullptr;

// What the page script writes for each pad: connected, in the standard layout, its first
// kStandardButtons buttons as the standard layout numbers them, then the left stick's two axes.
constexpr int kStandardButtons = 17;
constexpr int kPadValues = 2 + kStandardButtons + 2;
constexpr int kMaxPads = 4;

// clang-format off
// The overlay names its buttons by the browser key each stands for; it learns their numbers here.
EM_JS(void, offerTouchCodes, (const char* codes), {
  window.zwackelGameCodes = UTF8ToString(codes).split(" ");
});

EM_JS(void, withdrawTouchCodes, (), { window.zwackelGameCodes = undefined; });

// Fills `values` for up to `maxPads` pads and returns how many of them it filled. Until the page
// has heard of a pad (the browser tells it once one is plugged in or first pressed), the
// browser is not asked: that is work in every frame a page without a pad need not do. Where the
// Gamepad API is missing or forbidden (a frame of another page may not use it), there are none.
EM_JS(int, readPadsOnPage, (float* values, int maxPads, int buttons), {
  if (window.zwackelPadConnected === false) return 0;
  let pads;
  try {
    pads = navigator.getGamepads ? navigator.getGamepads() : [];
  } catch (e) {
    return 0;
  }
  const count = Math.min(pads.length, maxPads);
  const perPad = 2 + buttons + 2;
  for (let i = 0; i < count; ++i) {
    const pad = pads[i];
    const at = (values >> 2) + i * perPad;
    HEAPF32.fill(0, at, at + perPad);
    if (!pad || !pad.connected) continue;
    HEAPF32[at] = 1;
    HEAPF32[at + 1] = pad.mapping === "standard" ? 1 : 0;
    for (let b = 0; b < buttons; ++b) {
      HEAPF32[at + 2 + b] = pad.buttons[b] && pad.buttons[b].pressed ? 1 : 0;
    }
    HEAPF32[at + 2 + buttons] = pad.axes[0] || 0;
    HEAPF32[at + 3 + buttons] = pad.axes[1] || 0;
  }
  return count;
});
// clang-format on

EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* event, void* controls) {
  if (event->ctrlKey || event->altKey || event->metaKey) return EM_FALSE;
  return static_cast<PageControls*>(controls)->keyDown(event->code) ? EM_TRUE : EM_FALSE;
}

EM_BOOL onKeyUp(int, const EmscriptenKeyboardEvent* event, void* controls) {
  return static_cast<PageControls*>(controls)->keyUp(event->code) ? EM_TRUE : EM_FALSE;
}

// A key held while the page loses the focus never sends its key-up; the page forgets every key
// then and, during a game, counts one Escape so that the game waits on the title screen, as the
// desktop game does. Regaining the focus changes nothing: no key event arrives while away, and
// the Escape may still wait for the game's next tick (a hidden page gets no frames).
EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void* controls) {
  static_cast<PageControls*>(controls)->focusLost();
  return EM_FALSE;
}

EM_BOOL onVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* controls) {
  if (event->hidden) static_cast<PageControls*>(controls)->focusLost();
  return EM_FALSE;
}

}  // namespace

WebKeyboard::WebKeyboard(PagePads::OtherButton padButton)
    : pads_(controls_.controls(), std::move(padButton)) {
  emscripten_set_keydown_callback(kWindow, &controls_, EM_TRUE, &onKeyDown);
  emscripten_set_keyup_callback(kWindow, &controls_, EM_TRUE, &onKeyUp);
  emscripten_set_blur_callback(kWindow, &controls_, EM_TRUE, &onBlur);
  emscripten_set_visibilitychange_callback(&controls_, EM_TRUE, &onVisibilityChange);
  touchedControls = &controls_;
  offerTouchCodes(gameCodeList().c_str());
}

WebKeyboard::~WebKeyboard() {
  emscripten_set_keydown_callback(kWindow, nullptr, EM_TRUE, nullptr);
  emscripten_set_keyup_callback(kWindow, nullptr, EM_TRUE, nullptr);
  emscripten_set_blur_callback(kWindow, nullptr, EM_TRUE, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
  touchedControls = nullptr;
  withdrawTouchCodes();
}

void WebKeyboard::readGamepads() {
  std::array<float, std::size_t(kPadValues) * kMaxPads> values{};
  std::array<PadReading, kMaxPads> pads{};
  const auto count = std::size_t(readPadsOnPage(values.data(), kMaxPads, kStandardButtons));
  for (std::size_t i = 0; i < count && i < pads.size(); ++i) {
    const float* at = &values[i * kPadValues];
    pads[i].connected = at[0] != 0;
    pads[i].standardLayout = at[1] != 0;
    for (int index = 0; index < kStandardButtons; ++index) {
      if (auto button = padButtonAtStandardIndex(index)) {
        pads[i].buttons[std::size_t(*button)] = at[2 + index] != 0;
      }
    }
    pads[i].stickX = at[2 + kStandardButtons];
    pads[i].stickY = at[3 + kStandardButtons];
  }
  pads_.read(std::span<const PadReading>(pads.data(), std::min(count, pads.size())));
}

}  // namespace zw

// Called by the touch overlay when a finger starts or stops holding the browser key number
// `code` (of window.zwackelGameCodes).
extern "C" EMSCRIPTEN_KEEPALIVE void zwackel_touch(int code, int down) {
  if (zw::touchedControls) zw::touchedControls->touch(code, down != 0);
}
