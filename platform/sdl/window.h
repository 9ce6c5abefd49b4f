// The game window over SDL2: opening it at a size that suits the desktop, showing the game's
// picture scaled to fit, switching to fullscreen and back, and turning the events it delivers
// (keys, gamepads, focus and visibility changes) into the game's key state. Requests to close
// it are ignored. Nothing of SDL shows through this header.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/key_controls.h"
#include "platform/keyboard.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/sdl_ptrs.h"

union SDL_Event;

namespace zw {

class Gamepads;
class Image;

// What the player asks of the program rather than of the game; none of it is a game key.
enum class WindowCommand {
  Help,           // F1 or a gamepad's Y (Triangle) button; Escape too while a card is shown
  Screenshot,     // F12
  SteadyColours,  // R, while a card is shown
};

struct WindowOptions {
  int pictureWidth = 600;  // the game's picture, drawn at this size whatever the window's
  int pictureHeight = 600;
  // The window opens at this whole multiple of the picture; none: at `size`, or else the largest
  // multiple that fits comfortably on the desktop.
  std::optional<int> scale;
  // The size (in screen coordinates) to open at without a scale, as the player left the window
  // last time; no larger than the desktop's usable area.
  std::optional<int> width, height;
  bool fullscreen = false;  // start in fullscreen at the desktop's resolution
};

class Window {
 public:
  // Opens the window, with a back buffer the size of the picture. Throws ResourceError when no
  // window can be opened (for instance without a display).
  static std::unique_ptr<Window> open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Canvas& canvas();
  // The window's title: how to open the help, whether the sound is off, what a replay plays.
  void setTitle(const std::string& title);
  std::string title() const;
  Keyboard& keyboard() { return keyboard_; }
  Clock& clock() { return clock_; }
  // How the picture reaches the window (for tests that look at what it shows).
  Screen& screen() { return *screen_; }

  // Asks the display and the gamepads for new events and reads every pending event into the key
  // state.
  void pumpEvents();

  // Shows `cell` of `image`, enlarged by a whole factor to about 64 pixels, as the window's icon.
  void setIcon(const Image& image, int cell);

  // Between a window and fullscreen at the desktop's resolution (Alt+Enter and F11 do this).
  void toggleFullscreen();
  bool fullscreen() const;
  // The window's size in screen coordinates, and the size of what it shows in pixels (larger on
  // high-density displays).
  void size(int* width, int* height) const;
  void pixelSize(int* width, int* height) const;
  // Sets the window's size in screen coordinates, as a player dragging its edge would.
  void resize(int width, int height);

  // The commands given since the last call, in order.
  std::vector<WindowCommand> takeCommands();
  // Lays a picture (RGBA, the picture's size, with transparency) over the game's picture, or
  // takes it away (empty). While one lies there, keys and gamepad buttons count as no game key:
  // Escape gives WindowCommand::Help and R WindowCommand::SteadyColours instead.
  void showCard(const std::vector<std::uint8_t>& rgba);
  bool cardShown() const { return cardShown_; }
  // Pictures (RGBA, the picture's size, with transparency) that stand in for the window's title
  // where that cannot be seen: the hint that F1 opens the help, and over it a notice of what just
  // happened. show...(true) lays one over the game's picture while the window is in fullscreen,
  // show...(false) takes it away. They take no keys.
  void setTitleHint(std::vector<std::uint8_t> rgba) { setStandIn(titleHint_, std::move(rgba)); }
  void showTitleHint(bool wanted) { showStandIn(titleHint_, wanted); }
  void setNotice(std::vector<std::uint8_t> rgba) { setStandIn(notice_, std::move(rgba)); }
  void showNotice(bool wanted) { showStandIn(notice_, wanted); }

 private:
  class WindowKeyboard : public Keyboard {
   public:
    explicit WindowKeyboard(Window& window) : window_(window) {}
    bool keyDown(Key key) override;
    int keyHit(Key key) override;
    int pendingHits(Key key) const override;
    void setFocusLossKey(std::optional<Key> key) override;

   private:
    Window& window_;
  };
  class SystemClock : public Clock {
   public:
    std::int32_t milliSecs() override;
    void idle() override;
    void idleUntil(std::int32_t due) override;
  };
  // Starts SDL's video and ends it again after everything else of the window is gone.
  struct VideoSubsystem {
    VideoSubsystem();
    ~VideoSubsystem();
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
  };
  explicit Window(const WindowOptions& options);
  // What asking about keys does: pumpEvents(), but asking the display at most once a millisecond.
  void pumpEventsForKeys();
  // Reads the events SDL holds into the key state.
  void takeEvents();
  void keyEvent(const SDL_Event& event);
  void windowEvent(const SDL_Event& event);
  void followDisplay();
  // A picture standing in for the title, and whether it lies over the game's picture now.
  struct TitleStandIn {
    Layer layer;
    std::vector<std::uint8_t> rgba;
    bool shown = false;
  };
  void setStandIn(TitleStandIn& standIn, std::vector<std::uint8_t> rgba);
  void showStandIn(TitleStandIn& standIn, bool wanted);

  VideoSubsystem video_;
  SdlWindowPtr window_;
  SdlRendererPtr renderer_;
  std::unique_ptr<Screen> screen_;
  KeyState keys_;
  KeyControls controls_{keys_};
  std::unique_ptr<Gamepads> gamepads_;
  WindowKeyboard keyboard_{*this};
  SystemClock clock_;
  std::uint64_t lastPumped_ = 0;  // SDL's milliseconds
  std::vector<WindowCommand> commands_;
  bool cardShown_ = false;
  TitleStandIn titleHint_{Layer::Hint, {}};
  TitleStandIn notice_{Layer::Notice, {}};
};

}  // namespace zw
