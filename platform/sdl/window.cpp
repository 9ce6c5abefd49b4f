// The SDL window, its events and its clock.
#include "platform/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/enlarged_cell.h"
#include "platform/image.h"
#include "platform/resource_error.h"
#include "platform/screen_fit.h"
#include "platform/sdl/gamepads.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/screen.h"

namespace zw {

Window::VideoSubsystem::VideoSubsystem() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
#ifndef _WIN32
  // Probing for a Wayland compositor that is not there prints noise of its own; only look for
  // one when the session names it.
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
#endif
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

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
  try {
    return std::unique_ptr<Window>(new Window(options));
  } catch (const ResourceError& e) {
    throw ResourceError(std::string("cannot open the game window: ") + e.what());
  }
}

namespace {

// Renderers draw into texture targets (the upscaled picture).
constexpr Uint32 kTargets = SDL_RENDERER_TARGETTEXTURE;

// What OpenGL's current context names as its renderer (GL_RENDERER); empty without one.
std::string currentOpenGlRenderer() {
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER
  return name ? reinterpret_cast<const char*>(name) : "";
}

// What OpenGL names as its renderer in a hidden window of its own: what draws on this machine.
std::string openGlRendererOfTheMachine() {
  SdlWindowPtr probe(SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
  if (!probe) return "";
  SDL_GLContext context = SDL_GL_CreateContext(probe.get());
  if (!context) return "";
  std::string name = currentOpenGlRenderer();
  SDL_GL_DeleteContext(context);
  return name;
}

// Whether OpenGL names a software rasterizer: where there is no graphics card (a virtual X
// server, many virtual machines) OpenGL and Direct3D are drawn on the processor, and for a 2D
// picture like the game's, drawn in memory anyway, SDL's own software renderer then needs a
// fraction of the processor time (most of all where a compatibility layer's Direct3D polls for
// work between frames).
bool isRasterizer(const std::string& openGlRenderer) {
  for (const char* rasterizer : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer",
                                 "GDI Generic", "Basic Render Driver"}) {
    if (openGlRenderer.find(rasterizer) != std::string::npos) return true;
  }
  return false;
}

bool isOpenGl(const char* rendererName) { return SDL_strncmp(rendererName, "opengl", 6) == 0; }

// Whether SDL's first choice of an accelerated renderer is an OpenGL one.
bool firstChoiceIsOpenGl() {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) != 0) continue;
    if ((info.flags & SDL_RENDERER_ACCELERATED) != 0) return isOpenGl(info.name);
  }
  return false;
}

SdlRendererPtr softwareRenderer(SDL_Window* window) {
  // Straight into the window's image, without a detour through an accelerated renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SdlRendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | kTargets));
}

SdlRendererPtr makeRenderer(SDL_Window* window) {
  // A renderer asked for by name (SDL_RENDER_DRIVER) is kept whatever it draws on.
  const bool named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  // Direct3D tells no rasterizer apart (a compatibility layer's names a graphics card it
  // imitates): OpenGL is asked first, in a window of its own, before Direct3D takes this one
  // (and leaves something of itself on it).
  if (!named && !firstChoiceIsOpenGl() && isRasterizer(openGlRendererOfTheMachine())) {
    return softwareRenderer(window);
  }
  SdlRendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | kTargets));
  SDL_RendererInfo info;
  if (renderer && !named && SDL_GetRendererInfo(renderer.get(), &info) == 0 &&
      isOpenGl(info.name) && isRasterizer(currentOpenGlRenderer())) {
    renderer.reset();
  }
  return renderer ? std::move(renderer) : softwareRenderer(window);
}

// The largest whole multiple of the picture that sits comfortably on the first display.
int scaleForDesktop(const WindowOptions& options) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return openingScale(usable.w, usable.h, options.pictureWidth, options.pictureHeight);
}

// The size to open at: a scale asked for, the size remembered (within the desktop), or the
// largest scale that fits.
void openingSize(const WindowOptions& options, int* width, int* height) {
  SDL_Rect usable;
  if (!options.scale && options.width && options.height &&
      SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    *width = std::clamp(*options.width, 1, std::max(1, usable.w));
    *height = std::clamp(*options.height, 1, std::max(1, usable.h));
    return;
  }
  const int scale = options.scale ? *options.scale : scaleForDesktop(options);
  *width = options.pictureWidth * scale;
  *height = options.pictureHeight * scale;
}

}  // namespace

Window::Window(const WindowOptions& options) {
  int width = 0, height = 0;
  openingSize(options, &width, &height);
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow("Zwackel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                 height, flags));
  if (!window_) throw ResourceError(std::string("cannot open a window (") + SDL_GetError() + ")");
  // Without waiting for the vertical blank, once and for all: game frames are presented the
  // moment they are ready, and the title screen is paced by the refresh interval
  // (Screen::presentAtRefresh).
  renderer_ = makeRenderer(window_.get());
  if (!renderer_) {
    throw ResourceError(std::string("cannot draw into the window (") + SDL_GetError() + ")");
  }
  screen_ = std::make_unique<Screen>(renderer_.get(), options.pictureWidth, options.pictureHeight);
  screen_->afterEachFrame([this] { controls_.frameShown(); });
  followDisplay();
  gamepads_ = std::make_unique<Gamepads>(controls_, [this](SDL_GameControllerButton button) {
    if (int(button) == int(kHelpButton)) commands_.push_back(WindowCommand::Help);
  });
}

Window::~Window() = default;

Canvas& Window::canvas() { return screen_->canvas(); }

// Frames wait for the refresh of the display the window is on.
void Window::followDisplay() {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_.get());
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) {
    screen_->setRefreshRate(mode.refresh_rate);
  }
}

void Window::setIcon(const Image& image, int cell) {
  const int factor = image.cellWidth() > 0 ? std::max(1, 64 / image.cellWidth()) : 1;
  std::vector<std::uint8_t> pixels = enlargedCell(image, cell, factor);
  if (pixels.empty()) return;
  const int width = image.cellWidth() * factor, height = image.cellHeight() * factor;
  SdlSurfacePtr icon(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_RGBA32));
  // A desktop without icons simply shows none.
  if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::toggleFullscreen() {
  SDL_SetWindowFullscreen(window_.get(), fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  screen_->repaint();
}

bool Window::fullscreen() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::size(int* width, int* height) const {
  SDL_GetWindowSize(window_.get(), width, height);
}

void Window::pixelSize(int* width, int* height) const { screen_->outputSize(width, height); }

void Window::resize(int width, int height) {
  SDL_SetWindowSize(window_.get(), width, height);
  screen_->repaint();
}

std::vector<WindowCommand> Window::takeCommands() {
  pumpEvents();
  std::vector<WindowCommand> taken;
  taken.swap(commands_);
  return taken;
}

void Window::showCard(const std::vector<std::uint8_t>& rgba) {
  cardShown_ = !rgba.empty();
  screen_->setLayer(Layer::Card, rgba);
  // Presses go to the card: Escape closes it, and nothing reaches the game's key state. Keys
  // already held still let go when released.
  controls_.interceptPresses(cardShown_ ? std::function<bool(Key)>([this](Key key) {
    if (key == Key::Escape) commands_.push_back(WindowCommand::Help);
    return true;
  })
                                        : std::function<bool(Key)>());
}

void Window::setStandIn(TitleStandIn& standIn, std::vector<std::uint8_t> rgba) {
  standIn.rgba = std::move(rgba);
  standIn.shown = false;
  screen_->setLayer(standIn.layer, {});
}

void Window::showStandIn(TitleStandIn& standIn, bool wanted) {
  const bool shown = wanted && fullscreen() && !standIn.rgba.empty();
  if (shown == standIn.shown) return;
  standIn.shown = shown;
  screen_->setLayer(standIn.layer, shown ? standIn.rgba : std::vector<std::uint8_t>{});
}

void Window::keyEvent(const SDL_Event& event) {
  const SDL_KeyboardEvent& key = event.key;
  const Control control{kKeyboardDevice, int(key.keysym.scancode)};
  if (event.type == SDL_KEYUP) {
    controls_.release(control);
    return;
  }
  if (key.repeat) return;
  if (togglesFullscreen(key.keysym)) {
    // Not a press of Enter: Alt+Enter on the title screen must not start a game.
    toggleFullscreen();
  } else if (key.keysym.scancode == SDL_SCANCODE_F1) {
    commands_.push_back(WindowCommand::Help);
  } else if (key.keysym.scancode == SDL_SCANCODE_F12) {
    commands_.push_back(WindowCommand::Screenshot);
  } else if (cardShown_ && key.keysym.scancode == SDL_SCANCODE_R) {
    commands_.push_back(WindowCommand::SteadyColours);
  } else if (auto gameKey = gameKeyFor(key.keysym.scancode)) {
    controls_.press(control, *gameKey);
  }
}

void Window::windowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      controls_.forget();
      keys_.focusLost();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      controls_.forget();
      keys_.focusGained();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      screen_->setHidden(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      screen_->setHidden(false);
      break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      followDisplay();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Each frame fits the window as it is then; the next is shown whole.
      screen_->repaint();
      break;
    default:
      // Requests to close the window are ignored on purpose: only Escape on the title screen
      // ends the game.
      break;
  }
}

void Window::setTitle(const std::string& title) {
  SDL_SetWindowTitle(window_.get(), title.c_str());
}

std::string Window::title() const { return SDL_GetWindowTitle(window_.get()); }

void Window::pumpEvents() {
  SDL_PumpEvents();
  lastPumped_ = SDL_GetTicks64();
  takeEvents();
}

void Window::pumpEventsForKeys() {
  // Asking the display and the gamepads for new events costs system calls, and the game asks
  // about keys several times a pass: they are asked at most once a millisecond. Events already
  // read, and those SDL has been handed, are taken at every call.
  if (SDL_GetTicks64() != lastPumped_) {
    pumpEvents();
  } else {
    takeEvents();
  }
}

void Window::takeEvents() {
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    switch (event.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        keyEvent(event);
        break;
      case SDL_WINDOWEVENT:
        windowEvent(event);
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // Direct3D 9 does this when the window changes size or the display was lost, for one.
        screen_->texturesLost();
        break;
      default:
        // Gamepads take theirs; requests to quit (SDL_QUIT) are ignored like the close button.
        gamepads_->handle(event);
        break;
    }
  }
}

bool Window::WindowKeyboard::keyDown(Key key) {
  window_.pumpEventsForKeys();
  return window_.keys_.down(key);
}

int Window::WindowKeyboard::keyHit(Key key) {
  window_.pumpEventsForKeys();
  return window_.keys_.takeHits(key);
}

int Window::WindowKeyboard::pendingHits(Key key) const { return window_.keys_.pendingHits(key); }

void Window::WindowKeyboard::setFocusLossKey(std::optional<Key> key) {
  window_.keys_.setFocusLossKey(key);
}

std::int32_t Window::SystemClock::milliSecs() {
  // The 32-bit tick count read as signed, as the game's clock is defined.
  return static_cast<std::int32_t>(SDL_GetTicks());
}

void Window::SystemClock::idle() { SDL_Delay(1); }

void Window::SystemClock::idleUntil(std::int32_t due) {
  // Waking a thousand times a second to find the tick not yet due costs more processor time than
  // the ticks themselves. SDL's delay lasts at least as long as asked, so the tick is due on
  // waking. A due time further off than a tick's spacing cannot be meant: then a millisecond.
  const auto wait = static_cast<std::int32_t>(static_cast<std::uint32_t>(due) -
                                              static_cast<std::uint32_t>(milliSecs()));
  if (wait <= 0) return;
  SDL_Delay(wait > std::int32_t(kTickSpacing) + 1 ? 1 : std::uint32_t(wait));
}

}  // namespace zw
