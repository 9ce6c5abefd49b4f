// The SDL window, its events and its clock.
#include "platform/sdl/window.h"

#include <cstdio>

namespace zw {

std::unique_ptr<Window> Window::open(int width, int height, std::string* error) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Probing for a Wayland compositor that is not there prints noise of its own; only look for
  // one when the session names it.
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = std::string("no display available (") + SDL_GetError() + ")";
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing; unless one was asked for
  // by name, that means there is no screen to play on.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  bool invisible =
      driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  if (invisible && !(requested && SDL_strcasecmp(requested, driver) == 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (error) *error = "no display available (set DISPLAY, or run under Xvfb)";
    return nullptr;
  }
  std::unique_ptr<Window> window(new Window);
  // The game sets no window title.
  window->window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, SDL_WINDOW_SHOWN);
  if (!window->window_) {
    if (error) *error = std::string("cannot open a window (") + SDL_GetError() + ")";
    return nullptr;
  }
  // No vertical-blank wait: frames are presented the moment they are ready.
  window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_ACCELERATED);
  if (!window->renderer_) {
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!window->renderer_) {
    if (error) *error = std::string("cannot draw into the window (") + SDL_GetError() + ")";
    return nullptr;
  }
  // On high-density screens the drawable may be larger than the window: draw in window pixels.
  SDL_RenderSetLogicalSize(window->renderer_, width, height);
  window->canvas_ = std::make_unique<SdlCanvas>(window->renderer_, width, height);
  return window;
}

Window::~Window() {
  canvas_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::optional<Key> gameKeyFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_1: return Key::Digit1;
    case SDLK_2: return Key::Digit2;
    case SDLK_3: return Key::Digit3;
    case SDLK_4: return Key::Digit4;
    case SDLK_5: return Key::Digit5;
    case SDLK_w: return Key::W;
    case SDLK_a: return Key::A;
    case SDLK_s: return Key::S;
    case SDLK_d: return Key::D;
    default: return std::nullopt;
  }
}

void Window::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_KEYDOWN:
        if (auto key = gameKeyFor(event.key.keysym.sym); key && !event.key.repeat) keys_.press(*key);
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
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zwackel", message.c_str(), nullptr);
  }
}

}  // namespace zw
