// The game's picture shown on a renderer's output of any size. The picture is drawn on the
// processor, by SDL's software renderer in memory, the same way whichever renderer shows it, and
// handed to that renderer as one texture, changed only where the picture changed. Presenting
// scales it up by the largest whole factor that fits (sharp pixels), then fits that smoothly into
// the output with black bars, so a window that allows a whole factor exactly shows every game
// pixel as a sharp square.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/screen_fit.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_ptrs.h"

namespace zw {

// What an output holds after it was presented. SDL leaves it undefined; only the software
// renderer's window surface (or a surface in memory) is known to keep the frame.
enum class BackBuffer {
  Undefined,  // every frame is copied whole onto a cleared output
  Kept,       // only what changed is copied, and an unchanged frame is not presented again
};
// What SDL's renderer does with its back buffer, as far as is known.
BackBuffer backBufferOf(SDL_Renderer* renderer);

// Pictures of the picture's size (RGBA, with transparency) laid over it, in this order.
enum class Layer {
  Hint,    // comes and goes by itself: "F1: Hilfe" in fullscreen
  Notice,  // for a few seconds after something happened: where a screenshot went, in fullscreen
  Card,    // opened by the player: the help card
};

class Screen {
 public:
  // Shows the picture through `renderer`, which must outlive the screen, treating its back
  // buffer as backBufferOf() says, or as given (tests). Throws ResourceError when the picture
  // cannot be made in memory.
  Screen(SDL_Renderer* renderer, int width, int height);
  Screen(SDL_Renderer* renderer, int width, int height, BackBuffer backBuffer);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Draws into the picture; its flip() presents, its flipAtRefresh() presents at the display's
  // refresh.
  SdlCanvas& canvas() { return *canvas_; }

  // Shows the picture on the output at once.
  void present();
  // Shows the picture and returns one refresh interval after the previous such frame: the title
  // screen is paced by the display's rate, without waiting for its vertical blank (switching
  // that wait on and off costs some renderers all their textures).
  void presentAtRefresh();

  // Called after every frame, shown or not (the window lets go of keys tapped during it).
  void afterEachFrame(std::function<void()> listener) { afterFrame_ = std::move(listener); }
  // Called with every frame on the output, right before it is presented: then readOutput()
  // gives what is about to be shown, on any renderer (for tests).
  void beforePresenting(std::function<void()> listener) { beforePresent_ = std::move(listener); }

  // While hidden (a minimised window), presenting shows nothing; the picture is still drawn.
  void setHidden(bool hidden) {
    hidden_ = hidden;
    if (!hidden) repaint();
  }
  // The output lost what it showed (a window uncovered, resized or switched to fullscreen): the
  // next frame is shown whole.
  void repaint() { outputHeld_ = false; }
  // The renderer threw away its textures' contents (SDL_RENDER_TARGETS_RESET) or the textures
  // themselves (SDL_RENDER_DEVICE_RESET): they are made again, and the next frame is handed over
  // and shown whole.
  void texturesLost();
  // Lays `rgba` (the picture's size, with transparency) over the game's picture every time it
  // is shown, or takes the layer away (empty); the next frame is shown whole either way.
  void setLayer(Layer layer, const std::vector<std::uint8_t>& rgba);

  // The display's refresh rate; 0 when unknown, which counts as 60 Hz.
  void setRefreshRate(int hertz);

  // The name of the renderer that shows the picture ("software", "opengl", "direct3d", ...).
  std::string rendererName() const;

  // The size of the output in pixels (a window's drawable size).
  void outputSize(int* width, int* height);

  // RGBA (0xRRGGBBAA) of one pixel of the output as last presented: for tests, on outputs whose
  // back buffer is kept.
  std::uint32_t shownPixel(int x, int y);
  // The whole output as RGBA bytes, row by row: while beforePresenting's listener runs, what is
  // about to be shown.
  std::vector<std::uint8_t> readOutput();

 private:
  class PictureCanvas;
  struct LayerPicture {
    std::vector<std::uint8_t> rgba;  // kept, to make the texture again when it is lost
    SdlTexturePtr texture;
  };
  // The texture the output shows the picture from, made when missing.
  SDL_Texture* shownTexture();
  // Copies `area` of the picture into the shown texture.
  void handOver(const SDL_Rect& area);
  SDL_Texture* layerTexture(LayerPicture& layer);
  void show();
  void presentOutput();
  SDL_Texture* upscaled(int factor);

  SDL_Renderer* renderer_;
  int width_;
  int height_;
  BackBuffer backBuffer_;
  int maxTextureSide_ = 0;  // 0: the renderer names no limit
  // The picture in memory, and the software renderer that draws on it.
  SdlSurfacePtr picture_;
  SdlRendererPtr drawer_;
  std::unique_ptr<SdlCanvas> canvas_;
  // On the output's renderer.
  Uint32 shownFormat_;
  SdlTexturePtr shown_;
  bool handOverAll_ = true;  // the shown texture does not hold the picture yet
  SdlTexturePtr upscaled_;
  int upscaledFactor_ = 0;
  std::array<LayerPicture, 3> layers_;
  bool hidden_ = false;
  // The output shows the frame as last shown, placed at heldFit_ on an output of that size.
  bool outputHeld_ = false;
  ScreenFit heldFit_;
  int heldWidth_ = 0;
  int heldHeight_ = 0;
  std::uint32_t refreshMs_ = 16;
  std::uint64_t lastRefresh_ = 0;
  std::function<void()> afterFrame_;
  std::function<void()> beforePresent_;
};

}  // namespace zw
