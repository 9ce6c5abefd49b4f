// Presenting the picture: a sharp whole-factor upscale, then a smooth fit with bars.
#include "platform/sdl/screen.h"

#include <algorithm>
#include <string>

#include "platform/resource_error.h"
#include "platform/screen_fit.h"

namespace zw {

// The picture's own canvas: drawing goes into the picture, presenting goes through the screen.
class Screen::PictureCanvas final : public SdlCanvas {
 public:
  PictureCanvas(Screen& screen, SDL_Renderer* renderer, int width, int height, Uint32 format)
      : SdlCanvas(renderer, width, height, format), screen_(screen) {}
  void flip() override { screen_.present(); }
  void flipAtRefresh() override { screen_.presentAtRefresh(); }
  // An opaque rectangle covers what is under it: blending would give the same pixels, and is
  // far slower on a renderer that draws on the processor (the title's backdrop, every frame).
  void drawRect(float x, float y, float width, float height) override {
    if (alpha8() == 255) SDL_SetRenderDrawBlendMode(screen_.renderer_, SDL_BLENDMODE_NONE);
    SdlCanvas::drawRect(x, y, width, height);
    SDL_SetRenderDrawBlendMode(screen_.renderer_, SDL_BLENDMODE_BLEND);
  }

 private:
  Screen& screen_;
};

namespace {

// The output's own pixel format where it has one of 32 bits, so that showing the picture is a
// plain copy on renderers that draw on the processor.
Uint32 pictureFormat(SDL_Renderer* renderer) {
  const Uint32 fallback = SDL_PIXELFORMAT_ARGB8888;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (!window) return fallback;
  const Uint32 format = SDL_GetWindowPixelFormat(window);
  return format == SDL_PIXELFORMAT_RGB888 ? format : fallback;
}

SdlTexturePtr makeTarget(SDL_Renderer* renderer, int width, int height) {
  SdlTexturePtr texture(SDL_CreateTexture(renderer, pictureFormat(renderer),
                                          SDL_TEXTUREACCESS_TARGET, width, height));
  if (!texture) {
    throw ResourceError(std::string("cannot draw into a texture (") + SDL_GetError() + ")");
  }
  // Copied as it is: whatever alpha the picture holds, the output shows its colours.
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  return texture;
}

}  // namespace

Screen::Screen(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer),
      width_(width),
      height_(height),
      picture_(makeTarget(renderer, width, height)) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    maxTextureSide_ = std::min(info.max_texture_width, info.max_texture_height);
  }
  SDL_SetRenderTarget(renderer_, picture_.get());
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  canvas_ =
      std::make_unique<PictureCanvas>(*this, renderer_, width, height, pictureFormat(renderer_));
}

Screen::~Screen() = default;

void Screen::setRefreshRate(int hertz) { refreshMs_ = hertz > 0 ? 1000u / unsigned(hertz) : 16u; }

SDL_Texture* Screen::upscaled(int factor) {
  if (factor != upscaledFactor_) {
    upscaled_ = makeTarget(renderer_, width_ * factor, height_ * factor);
    upscaledFactor_ = factor;
  }
  return upscaled_.get();
}

void Screen::present() {
  show(false);
  if (afterFrame_) afterFrame_();
}

void Screen::presentAtRefresh() {
  show(true);
  const std::uint64_t due = lastRefresh_ + refreshMs_;
  const std::uint64_t now = SDL_GetTicks64();
  if (now < due) SDL_Delay(std::uint32_t(due - now));
  lastRefresh_ = SDL_GetTicks64();
  if (afterFrame_) afterFrame_();
}

void Screen::setVsync(bool on) {
  if (on == vsync_) return;
  // Renderers that cannot wait for the display refuse; waiting out the interval covers them.
  SDL_RenderSetVSync(renderer_, on ? 1 : 0);
  vsync_ = on;
}

void Screen::outputSize(int* width, int* height) {
  // While a texture is the target, the renderer reports the texture's size.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_GetRendererOutputSize(renderer_, width, height);
  SDL_SetRenderTarget(renderer_, picture_.get());
}

SdlTexturePtr Screen::makeLayer(const std::vector<std::uint8_t>& rgba) {
  if (rgba.size() != std::size_t(width_) * std::size_t(height_) * 4) return nullptr;
  SdlTexturePtr layer(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        width_, height_));
  // Without a texture the layer is not shown; the game goes on as without one.
  if (!layer) return nullptr;
  SDL_UpdateTexture(layer.get(), nullptr, rgba.data(), width_ * 4);
  SDL_SetTextureBlendMode(layer.get(), SDL_BLENDMODE_BLEND);
  return layer;
}

void Screen::setOverlay(const std::vector<std::uint8_t>& rgba) {
  repaint();
  overlay_ = makeLayer(rgba);
}

void Screen::setHint(const std::vector<std::uint8_t>& rgba) {
  repaint();
  hint_ = makeLayer(rgba);
}

void Screen::show(bool atRefresh) {
  if (hidden_) return;
  // A frame drawn in memory is shown from there, without a copy into the picture first.
  SDL_Texture* const frame = canvas_->frameTexture();
  SDL_Texture* const picture = frame ? frame : picture_.get();
  int outputWidth = 0, outputHeight = 0;
  outputSize(&outputWidth, &outputHeight);
  const ScreenFit fit = fitScreen(outputWidth, outputHeight, width_, height_);
  int factor = fit.factor;
  if (maxTextureSide_ > 0) factor = std::max(1, std::min(factor, maxTextureSide_ / width_));
  const bool sameSize = fit.width == width_ * factor && fit.height == height_ * factor;

  // While the output still shows the last frame, pixel for pixel, only what changed since is
  // copied, and an unchanged frame is not presented again.
  const ChangedAreas* changes = canvas_->frameChanges();
  const bool held =
      outputHeld_ && fit == heldFit_ && outputWidth == heldWidth_ && outputHeight == heldHeight_;
  if (changes && !changes->all() && held && factor == 1 && sameSize && !overlay_ && !hint_) {
    if (!changes->empty()) {
      SDL_SetRenderTarget(renderer_, nullptr);
      for (const SDL_Rect& area : changes->rects()) {
        const SDL_Rect where{fit.x + area.x, fit.y + area.y, area.w, area.h};
        SDL_RenderCopy(renderer_, picture, &area, &where);
      }
      setVsync(atRefresh);
      SDL_RenderPresent(renderer_);
      SDL_SetRenderTarget(renderer_, picture_.get());
    }
    canvas_->frameShown();
    return;
  }

  SDL_Texture* shown = picture;
  if (factor > 1) {
    // Each game pixel becomes a factor x factor square.
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
    shown = upscaled(factor);
    SDL_SetRenderTarget(renderer_, shown);
    SDL_RenderCopy(renderer_, picture, nullptr, nullptr);
  }
  // The rest of the way is smooth; a copy at its own size needs no smoothing.
  SDL_SetTextureScaleMode(shown, sameSize ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_SetRenderTarget(renderer_, nullptr);
  // Only bars need clearing: where the picture lands, it covers every pixel.
  if (fit.x != 0 || fit.y != 0 || fit.width != outputWidth || fit.height != outputHeight) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  const SDL_Rect where{fit.x, fit.y, fit.width, fit.height};
  SDL_RenderCopy(renderer_, shown, nullptr, &where);
  for (SDL_Texture* layer : {hint_.get(), overlay_.get()}) {
    if (!layer) continue;
    // Sharp at a whole factor, like the picture under it; smooth in between.
    const bool whole = fit.width % width_ == 0 && fit.height % height_ == 0;
    SDL_SetTextureScaleMode(layer, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer_, layer, nullptr, &where);
  }
  setVsync(atRefresh);
  SDL_RenderPresent(renderer_);
  SDL_SetRenderTarget(renderer_, picture_.get());
  canvas_->frameShown();
  outputHeld_ = true;
  heldFit_ = fit;
  heldWidth_ = outputWidth;
  heldHeight_ = outputHeight;
}

std::uint32_t Screen::shownPixel(int x, int y) {
  SDL_SetRenderTarget(renderer_, nullptr);
  std::uint8_t p[4] = {};
  const SDL_Rect one{x, y, 1, 1};
  SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, p, 4);
  SDL_SetRenderTarget(renderer_, picture_.get());
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
         p[3];
}

}  // namespace zw
