// The game's picture shown on a renderer's output of any size. The picture is drawn at its own
// size into a texture; presenting scales it up by the largest whole factor that fits (sharp
// pixels), then fits that smoothly into the output with black bars, so a window that allows a
// whole factor exactly shows every game pixel as a sharp square.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/screen_fit.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_ptrs.h"

namespace zw {

class Screen {
 public:
  // Draws with `renderer`, which must outlive the screen and stays aimed at the picture between
  // presents. Throws ResourceError when the renderer cannot draw into a texture.
  Screen(SDL_Renderer* renderer, int width, int height);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Draws into the picture; its flip() presents, its flipAtRefresh() presents at the display's
  // refresh.
  SdlCanvas& canvas() { return *canvas_; }

  // Shows the picture on the output at once.
  void present();
  // Shows the picture at the display's next refresh and returns after it. Where presenting
  // cannot wait for one (no vertical-blank wait, a hidden window), it waits out the rest of one
  // refresh interval since the previous such frame instead.
  void presentAtRefresh();

  // Called after every frame, shown or not (the window lets go of keys tapped during it).
  void afterEachFrame(std::function<void()> listener) { afterFrame_ = std::move(listener); }

  // While hidden (a minimised window), presenting shows nothing; the picture is still drawn.
  void setHidden(bool hidden) {
    hidden_ = hidden;
    if (!hidden) repaint();
  }
  // The output lost what it showed (a window uncovered, resized or switched to fullscreen): the
  // next frame is shown whole.
  void repaint() { outputHeld_ = false; }
  // Lays a picture of the picture's size (RGBA, with transparency) over the game's picture every
  // time it is shown, or takes it away (empty); the next frame is shown whole either way.
  void setOverlay(const std::vector<std::uint8_t>& rgba);
  // Lays a picture the same way under the overlay, or takes it away (empty): a hint over the
  // game's picture that comes and goes by itself, where the overlay is a card the player opened.
  void setHint(const std::vector<std::uint8_t>& rgba);

  // The display's refresh rate; 0 when unknown, which counts as 60 Hz.
  void setRefreshRate(int hertz);

  // The size of the output in pixels (a window's drawable size).
  void outputSize(int* width, int* height);

  // RGBA (0xRRGGBBAA) of one pixel of the output as last presented: for tests, on renderers
  // that keep their output after presenting (the software renderer).
  std::uint32_t shownPixel(int x, int y);

 private:
  class PictureCanvas;
  // A texture of `rgba` (the picture's size, with transparency) to lay over the picture; none
  // for an empty one or when the renderer cannot make it.
  SdlTexturePtr makeLayer(const std::vector<std::uint8_t>& rgba);
  void show(bool atRefresh);
  void setVsync(bool on);
  SDL_Texture* upscaled(int factor);

  SDL_Renderer* renderer_;
  int width_;
  int height_;
  int maxTextureSide_ = 0;  // 0: the renderer names no limit
  SdlTexturePtr picture_;
  SdlTexturePtr upscaled_;
  SdlTexturePtr overlay_;
  SdlTexturePtr hint_;
  int upscaledFactor_ = 0;
  std::unique_ptr<SdlCanvas> canvas_;
  bool hidden_ = false;
  // The output shows the frame as last shown, placed at heldFit_ on an output of that size.
  bool outputHeld_ = false;
  ScreenFit heldFit_;
  int heldWidth_ = 0;
  int heldHeight_ = 0;
  bool vsync_ = false;
  std::uint32_t refreshMs_ = 16;
  std::uint64_t lastRefresh_ = 0;
  std::function<void()> afterFrame_;
};

}  // namespace zw
