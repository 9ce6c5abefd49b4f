// A real game window on SDL's dummy video driver (a 1024 x 768 desktop that shows nothing), and
// synthetic SDL events to feed it, as a player's keyboard and window manager would.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/sdl/window.h"

namespace zw::test {

class DummyWindowTest : public ::testing::Test {
 protected:
  // Opens a 600 x 600 window (1x); a test that needs other options reopens it.
  void SetUp() override;
  // Closes the window, if any, and opens one with `options`; skips the test when the video
  // driver has no windows.
  void reopen(const WindowOptions& options);

  static WindowOptions atScale(int scale);
  static void push(SDL_Event event);
  // A key event for the key at `place`; `printed` is what the layout prints on it (by default
  // what a US layout does), `mod` the modifier keys held.
  static void pushKey(Uint32 type, SDL_Scancode place, SDL_Keycode printed = SDLK_UNKNOWN,
                      Uint16 mod = KMOD_NONE, bool repeat = false);
  static void pushWindowEvent(SDL_WindowEventID what);

  Keyboard& keyboard() { return window->keyboard(); }
  // A frame in which the game reads the keys, then presents: keys tapped during it let go.
  void frame() {
    window->pumpEvents();
    window->canvas().flip();
  }

  std::unique_ptr<Window> window;
};

}  // namespace zw::test
