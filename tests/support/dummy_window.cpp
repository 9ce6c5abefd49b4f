// The dummy-driver window and its synthetic events.
#include "support/dummy_window.h"

#include "platform/resource_error.h"

namespace zw::test {

void DummyWindowTest::SetUp() { reopen(atScale(1)); }

void DummyWindowTest::reopen(const WindowOptions& options) {
  // The old window is closed before the new one opens, so two never exist together, and the
  // pointer stays empty if opening throws.
  window.reset();
  try {
    window = Window::open(options);
  } catch (const ResourceError& error) {
    // The skip also returns from this function, so the event queue is left alone. When it happens
    // in SetUp, googletest does not run the test body.
    GTEST_SKIP() << "no window on this video driver: " << error.what();
  }
  // Whatever the last test left in the queue is not this test's.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

WindowOptions DummyWindowTest::atScale(int scale) {
  WindowOptions options;
  options.scale = scale;
  return options;
}

void DummyWindowTest::push(SDL_Event event) {
  // SDL returns 1 only for an event that was really queued; 0 means an event filter dropped it,
  // and a negative value is an error.
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void DummyWindowTest::pushKey(Uint32 type, SDL_Scancode place, SDL_Keycode printed, Uint16 mod,
                              bool repeat) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.scancode = place;
  event.key.keysym.sym = printed != SDLK_UNKNOWN ? printed : SDL_SCANCODE_TO_KEYCODE(place);
  event.key.keysym.mod = mod;
  push(event);
}

void DummyWindowTest::pushWindowEvent(SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = Uint8(what);
  push(event);
}

}  // namespace zw::test
