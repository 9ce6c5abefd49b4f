// The game window over SDL2: opening it, its renderer, and the events it delivers (keys,
// focus changes; requests to close are ignored).
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/sdl/sdl_canvas.h"

namespace zw {

class Window {
 public:
  // Opens a window of width x height drawable pixels with a back buffer, presenting without
  // waiting for the vertical blank. Returns none, with `error` set, when no window can be opened
  // (for instance without a display).
  static std::unique_ptr<Window> open(int width, int height, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SdlCanvas& canvas() { return *canvas_; }
  Keyboard& keyboard() { return keyboard_; }
  Clock& clock() { return clock_; }

  // Reads every pending event into the key state.
  void pumpEvents();

 private:
  class WindowKeyboard : public Keyboard {
   public:
    explicit WindowKeyboard(Window& window) : window_(window) {}
    bool keyDown(Key key) override;
    int keyHit(Key key) override;
    int pendingHits(Key key) const override;

   private:
    Window& window_;
  };
  class SystemClock : public Clock {
   public:
    std::int32_t milliSecs() override;
    void idle() override;
  };

  Window() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
  KeyState keys_;
  WindowKeyboard keyboard_{*this};
  SystemClock clock_;
};

// The game's key for an SDL key, or none for keys the game does not know.
std::optional<Key> gameKeyFor(SDL_Keycode key);

// Shows an error in a message box when a display exists; always writes it to standard error.
void reportFatal(const std::string& message);

}  // namespace zw
