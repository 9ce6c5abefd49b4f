// The SDL window, its events and its clock.
#include "platform/sdl/window.h"

#include <SDL.h>

#include <cstdio>

#include "platform/resource_error.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/sdl_canvas.h"

namespace zw {

Window::VideoSubsystem::VideoSubsystem() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Probing for a Wayland compositor that is not there prints noise of its own; only look for
  // one when the session names it.
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw ResourceError(std::string("no display available (") + SDL_GetError() + ")");
  }
  // Without a display SDL falls back to drivers that show nothing; unless one was asked for
  // by name, that means there is no screen to play on.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  bool invisible =
      driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  if (invisible && !(requested && SDL_strcasecmp(requested, driver) == 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw ResourceError("no display available (set DISPLAY, or run under Xvfb)");
  }
}

Window::VideoSubsystem::~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

std::unique_ptr<Window> Window::open(int width, int height) {
  try {
    return std::unique_ptr<Window>(new Window(width, height));
  } catch (const ResourceError& e) {
    throw ResourceError(std::string("cannot open the game window: ") + e.what());
  }
}

Window::Window(int width, int height) {
  // The game sets no window title.
  window_.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_SHOWN));
  if (!window_) throw ResourceError(std::string("cannot open a window (") + SDL_GetError() + ")");
  // No vertical-blank wait: frames are presented the moment they are ready.
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) {
    throw ResourceError(std::string("cannot draw into the window (") + SDL_GetError() + ")");
  }
  // On high-density screens the drawable may be larger than the window: draw in window pixels.
  SDL_RenderSetLogicalSize(renderer_.get(), width, height);
  canvas_ = std::make_unique<SdlCanvas>(renderer_.get(), width, height);
}

Window::~Window() = default;

Canvas& Window::canvas() { return *canvas_; }

void Window::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_KEYDOWN:
        if (auto key = gameKeyFor(event.key.keysym.sym); key && !event.key.repeat)
          keys_.press(*key);
        break;
      case SDL_KEYUP:
        if (auto key = gameKeyFor(event.key.keysym.sym)) keys_.release(*key);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          keys_.forgetAll();
        }
        break;
      default:
        // Requests to close the window (SDL_QUIT, the close button) are ignored on purpose:
        // only Escape on the title screen ends the game.
        break;
    }
  }
}

bool Window::WindowKeyboard::keyDown(Key key) {
  window_.pumpEvents();
  return window_.keys_.down(key);
}

int Window::WindowKeyboard::keyHit(Key key) {
  window_.pumpEvents();
  return window_.keys_.takeHits(key);
}

int Window::WindowKeyboard::pendingHits(Key key) const { return window_.keys_.pendingHits(key); }

std::int32_t Window::SystemClock::milliSecs() {
  // The 32-bit tick count read as signed, as the game's clock is defined.
  return static_cast<std::int32_t>(SDL_GetTicks());
}

void Window::SystemClock::idle() { SDL_Delay(1); }

void reportFatal(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  // SDL can show the box before its video is started (the data is looked for before the window
  // opens); without a display it gives up quietly.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zwackel", message.c_str(), nullptr);
}

}  // namespace zw
