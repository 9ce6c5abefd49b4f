// Presenting the picture: handed over as one texture, a sharp whole-factor upscale, then a smooth
// fit with bars.
#include "platform/sdl/screen.h"

#include <algorithm>
#include <string>

#include "platform/resource_error.h"
#include "platform/screen_fit.h"

namespace zw {

// The picture's own canvas: drawing goes into the picture, presenting goes through the screen.
class Screen::PictureCanvas final : public SdlCanvas {
 public:
  PictureCanvas(Screen& screen, SDL_Renderer* drawer, int width, int height, Uint32 format)
      : SdlCanvas(drawer, width, height, format), screen_(screen) {}
  void flip() override { screen_.present(); }
  void flipAtRefresh() override { screen_.presentAtRefresh(); }

 private:
  Screen& screen_;
};

namespace {

// The picture's pixels: the format the game's frames are drawn and checked in, on every renderer.
constexpr Uint32 kPictureFormat = SDL_PIXELFORMAT_RGBA32;

// The format the output's renderer takes without converting, and that a window shows as it is,
// so that handing the picture over is a plain reordering of bytes.
Uint32 shownFormatFor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return SDL_PIXELFORMAT_ARGB8888;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  const Uint32 windowFormat = window ? SDL_GetWindowPixelFormat(window) : 0;
  for (const Uint32 wanted : {windowFormat, Uint32(SDL_PIXELFORMAT_ARGB8888), kPictureFormat}) {
    if (SDL_BITSPERPIXEL(wanted) != 32 && SDL_BITSPERPIXEL(wanted) != 24) continue;
    if (SDL_BYTESPERPIXEL(wanted) != 4) continue;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
      if (info.texture_formats[i] == wanted) return wanted;
    }
  }
  return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

BackBuffer backBufferOf(SDL_Renderer* renderer) {
  // The software renderer draws straight into the window's surface (or a surface in memory),
  // which nothing else writes to.
  SDL_RendererInfo info;
  const bool software = SDL_GetRendererInfo(renderer, &info) == 0 &&
                        (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                        SDL_strcmp(info.name, "software") == 0;
  return software ? BackBuffer::Kept : BackBuffer::Undefined;
}

Screen::Screen(SDL_Renderer* renderer, int width, int height)
    : Screen(renderer, width, height, backBufferOf(renderer)) {}

Screen::Screen(SDL_Renderer* renderer, int width, int height, BackBuffer backBuffer)
    : renderer_(renderer),
      width_(width),
      height_(height),
      backBuffer_(backBuffer),
      picture_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPictureFormat)),
      shownFormat_(shownFormatFor(renderer)) {
  if (!picture_) throw ResourceError(std::string("cannot make a picture: ") + SDL_GetError());
  drawer_.reset(SDL_CreateSoftwareRenderer(picture_.get()));
  if (!drawer_) throw ResourceError(std::string("cannot draw a picture: ") + SDL_GetError());
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    maxTextureSide_ = std::min(info.max_texture_width, info.max_texture_height);
  }
  SDL_SetRenderDrawColor(drawer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(drawer_.get());
  canvas_ = std::make_unique<PictureCanvas>(*this, drawer_.get(), width, height, kPictureFormat);
}

Screen::~Screen() = default;

void Screen::setRefreshRate(int hertz) { refreshMs_ = hertz > 0 ? 1000u / unsigned(hertz) : 16u; }

SDL_Texture* Screen::upscaled(int factor) {
  if (factor != upscaledFactor_ || !upscaled_) {
    upscaled_.reset(SDL_CreateTexture(renderer_, shownFormat_, SDL_TEXTUREACCESS_TARGET,
                                      width_ * factor, height_ * factor));
    upscaledFactor_ = factor;
    // Copied as it is: the output shows its colours whatever alpha they hold.
    if (upscaled_) SDL_SetTextureBlendMode(upscaled_.get(), SDL_BLENDMODE_NONE);
  }
  return upscaled_.get();
}

void Screen::present() {
  show();
  if (afterFrame_) afterFrame_();
}

void Screen::presentAtRefresh() {
  show();
  const std::uint64_t due = lastRefresh_ + refreshMs_;
  const std::uint64_t now = SDL_GetTicks64();
  if (now < due) SDL_Delay(std::uint32_t(due - now));
  lastRefresh_ = SDL_GetTicks64();
  if (afterFrame_) afterFrame_();
}

std::string Screen::rendererName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "";
}

void Screen::outputSize(int* width, int* height) {
  SDL_GetRendererOutputSize(renderer_, width, height);
}

void Screen::texturesLost() {
  shown_.reset();
  upscaled_.reset();
  for (LayerPicture& layer : layers_) layer.texture.reset();
  handOverAll_ = true;
  repaint();
}

SDL_Texture* Screen::layerTexture(LayerPicture& layer) {
  if (layer.texture || layer.rgba.empty()) return layer.texture.get();
  layer.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                        SDL_TEXTUREACCESS_STATIC, width_, height_));
  // Without a texture the layer is not shown; the game goes on as without one.
  if (!layer.texture) return nullptr;
  SDL_UpdateTexture(layer.texture.get(), nullptr, layer.rgba.data(), width_ * 4);
  SDL_SetTextureBlendMode(layer.texture.get(), SDL_BLENDMODE_BLEND);
  return layer.texture.get();
}

void Screen::setLayer(Layer which, const std::vector<std::uint8_t>& rgba) {
  repaint();
  LayerPicture& layer = layers_[std::size_t(which)];
  layer.texture.reset();
  const bool fits = rgba.size() == std::size_t(width_) * std::size_t(height_) * 4;
  layer.rgba = fits ? rgba : std::vector<std::uint8_t>{};
}

SDL_Texture* Screen::shownTexture() {
  if (shown_) return shown_.get();
  shown_.reset(SDL_CreateTexture(renderer_, shownFormat_, SDL_TEXTUREACCESS_STREAMING, width_,
                                 height_));
  if (!shown_) return nullptr;
  SDL_SetTextureBlendMode(shown_.get(), SDL_BLENDMODE_NONE);
  handOverAll_ = true;
  return shown_.get();
}

void Screen::handOver(const SDL_Rect& area) {
  const auto* from = static_cast<const std::uint8_t*>(picture_->pixels) +
                     std::ptrdiff_t(area.y) * picture_->pitch + std::ptrdiff_t(area.x) * 4;
  void* to = nullptr;
  int pitch = 0;
  // Every locked pixel is written: what a locked texture held before is undefined.
  if (SDL_LockTexture(shown_.get(), &area, &to, &pitch) != 0) return;
  SDL_ConvertPixels(area.w, area.h, kPictureFormat, from, picture_->pitch, shownFormat_, to, pitch);
  SDL_UnlockTexture(shown_.get());
}

void Screen::presentOutput() {
  if (beforePresent_) beforePresent_();
  SDL_RenderPresent(renderer_);
}

void Screen::show() {
  if (hidden_) return;
  canvas_->finishDrawing();
  SDL_RenderFlush(drawer_.get());
  SDL_Texture* const shown = shownTexture();
  if (!shown) return;
  // The parts of the picture that changed since it was last handed over; all of it where the
  // canvas does not know.
  const ChangedAreas* changes = canvas_->frameChanges();
  const bool whole = handOverAll_ || !changes || changes->all();
  if (whole) {
    handOver({0, 0, width_, height_});
  } else {
    for (const SDL_Rect& area : changes->rects()) handOver(area);
  }
  handOverAll_ = false;

  int outputWidth = 0, outputHeight = 0;
  outputSize(&outputWidth, &outputHeight);
  const ScreenFit fit = fitScreen(outputWidth, outputHeight, width_, height_);
  int factor = fit.factor;
  if (maxTextureSide_ > 0) factor = std::max(1, std::min(factor, maxTextureSide_ / width_));
  const bool sameSize = fit.width == width_ * factor && fit.height == height_ * factor;
  const bool layered = std::any_of(layers_.begin(), layers_.end(),
                                   [](const LayerPicture& layer) { return !layer.rgba.empty(); });

  // Where the output still shows the last frame, pixel for pixel, only what changed since is
  // copied, and an unchanged frame is not presented again.
  const bool held = backBuffer_ == BackBuffer::Kept && outputHeld_ && fit == heldFit_ &&
                    outputWidth == heldWidth_ && outputHeight == heldHeight_;
  if (held && !whole && factor == 1 && sameSize && !layered) {
    if (!changes->empty()) {
      for (const SDL_Rect& area : changes->rects()) {
        const SDL_Rect where{fit.x + area.x, fit.y + area.y, area.w, area.h};
        SDL_RenderCopy(renderer_, shown, &area, &where);
      }
      presentOutput();
    }
    canvas_->frameShown();
    return;
  }

  SDL_Texture* source = shown;
  if (factor > 1) {
    // Each game pixel becomes a factor x factor square.
    if (SDL_Texture* bigger = upscaled(factor)) {
      SDL_SetTextureScaleMode(shown, SDL_ScaleModeNearest);
      SDL_SetRenderTarget(renderer_, bigger);
      SDL_RenderCopy(renderer_, shown, nullptr, nullptr);
      SDL_SetRenderTarget(renderer_, nullptr);
      source = bigger;
    }
  }
  // The rest of the way is smooth; a copy at its own size needs no smoothing.
  int sourceWidth = 0, sourceHeight = 0;
  SDL_QueryTexture(source, nullptr, nullptr, &sourceWidth, &sourceHeight);
  const bool unstretched = fit.width == sourceWidth && fit.height == sourceHeight;
  SDL_SetTextureScaleMode(source, unstretched ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect where{fit.x, fit.y, fit.width, fit.height};
  SDL_RenderCopy(renderer_, source, nullptr, &where);
  for (LayerPicture& layer : layers_) {
    SDL_Texture* texture = layerTexture(layer);
    if (!texture) continue;
    // Sharp at a whole factor, like the picture under it; smooth in between.
    const bool sharp = fit.width % width_ == 0 && fit.height % height_ == 0;
    SDL_SetTextureScaleMode(texture, sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer_, texture, nullptr, &where);
  }
  presentOutput();
  canvas_->frameShown();
  outputHeld_ = true;
  heldFit_ = fit;
  heldWidth_ = outputWidth;
  heldHeight_ = outputHeight;
}

std::uint32_t Screen::shownPixel(int x, int y) {
  std::uint8_t p[4] = {};
  const SDL_Rect one{x, y, 1, 1};
  SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, p, 4);
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
         p[3];
}

std::vector<std::uint8_t> Screen::readOutput() {
  int width = 0, height = 0;
  outputSize(&width, &height);
  std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
  return pixels;
}

}  // namespace zw
