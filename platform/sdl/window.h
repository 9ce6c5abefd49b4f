// The game window over SDL2: opening it, its renderer, and the events it delivers (keys,
// focus changes; requests to close are ignored). Nothing of SDL shows through this header.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/sdl/sdl_ptrs.h"

namespace zw {

class SdlCanvas;

class Window {
 public:
  // Opens a window of width x height drawable pixels with a back buffer, presenting without
  // waiting for the vertical blank. Throws ResourceError when no window can be opened (for
  // instance without a display).
  static std::unique_ptr<Window> open(int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Canvas& canvas();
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
  // Starts SDL's video and ends it again after everything else of the window is gone.
  struct VideoSubsystem {
    VideoSubsystem();
    ~VideoSubsystem();
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
  };
  Window(int width, int height);

  VideoSubsystem video_;
  SdlWindowPtr window_;
  SdlRendererPtr renderer_;
  std::unique_ptr<SdlCanvas> canvas_;
  KeyState keys_;
  WindowKeyboard keyboard_{*this};
  SystemClock clock_;
};

// Shows an error in a message box when a display exists; always writes it to standard error.
void reportFatal(const std::string& message);

}  // namespace zw
