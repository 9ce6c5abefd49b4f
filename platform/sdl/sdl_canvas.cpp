// Drawing over an SDL renderer. Each cell of an image becomes a texture of its own when first
// drawn. In memory, the calls go to the frame drawing, which has SDL draw what it cannot.
#include "platform/sdl/sdl_canvas.h"

#include <string>

#include "platform/font.h"
#include "platform/image.h"
#include "platform/resource_error.h"

namespace zw {

// The frame gets a reference to this canvas while the canvas is still being built, so that it can
// call back later through drawCall(), drawLayer() and cellTexture().
SdlCanvas::SdlCanvas(SDL_Renderer* renderer, int width, int height, Uint32 format)
    : renderer_(renderer),
      width_(width),
      height_(height),
      frame_(renderer, format, width, height, *this) {
  // Set once for the renderer: without blending, the alpha that sdlRect() passes with its colour
  // would have no effect.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // A graphics card copies a whole layer with the tint for next to nothing. The software
  // renderer spends its time on SDL's work around each call and on blending pixel by pixel,
  // most of all with a tint; a frame drawn in our own code costs it a fraction of that.
  SDL_RendererInfo info;
  // A renderer that cannot be queried counts as not accelerated and is drawn in memory.
  const bool accelerated =
      SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  setDrawing(accelerated ? Drawing::GridPicture : Drawing::InMemory);
}

// The order matters: finishDrawing() looks at drawing_, so it has to run while that still names
// the old way, or what was drawn in memory would not reach the target before the frame forgets it.
void SdlCanvas::setDrawing(Drawing way) {
  if (way == drawing_) return;
  finishDrawing();
  // The frame starts again from what the target shows; without a frame, SDL draws everything.
  frame_.forget();
  // The fallback comes after the early return, so a canvas that fell back to SDL tries the frame
  // again each time in-memory drawing is asked for.
  if (way == Drawing::InMemory && !frame_.usable()) way = Drawing::BySdl;
  drawing_ = way;
}

// Has to run before anything reads or presents the target, since drawings in memory are not on it
// until then. With the other two ways SDL has already been given every call.
void SdlCanvas::finishDrawing() {
  if (drawing_ == Drawing::InMemory) frame_.publish();
}

// Null means that the changes are not known, not that there are none: Screen::show() then hands
// over the whole picture.
const ChangedAreas* SdlCanvas::frameChanges() const {
  return drawing_ == Drawing::InMemory ? &frame_.changedSinceShown() : nullptr;
}

void SdlCanvas::frameShown() { frame_.shown(); }

// Takes down the drawing state at the time of the call, so that the call can be drawn later with
// it. The size stays unscaled, with the scale beside it; image and cell are left for the caller to
// fill in.
FrameCall SdlCanvas::callOf(FrameCall::Kind kind, float x, float y, float width,
                            float height) const {
  FrameCall call;
  call.kind = kind;
  call.color = drawColor();
  call.alpha = alpha();
  call.scaleX = scaleX();
  call.scaleY = scaleY();
  call.x = x;
  call.y = y;
  call.width = width;
  call.height = height;
  return call;
}

// Puts a call's colour, alpha and scale in force for as long as it lives and restores the canvas's
// own on every way out. It ends by setting drawingForFrame_ to false, not to its earlier value, so
// two of these must not be nested.
class SdlCanvas::StateOfCall {
 public:
  StateOfCall(SdlCanvas& canvas, const FrameCall& call)
      : canvas_(canvas),
        color_(canvas.getColor()),
        alpha_(canvas.alpha()),
        scaleX_(canvas.scaleX()),
        scaleY_(canvas.scaleY()) {
    canvas.setColor(call.color.red, call.color.green, call.color.blue);
    canvas.setAlpha(call.alpha);
    canvas.setScale(call.scaleX, call.scaleY);
    canvas.drawingForFrame_ = true;
  }
  ~StateOfCall() {
    canvas_.setColor(color_.red, color_.green, color_.blue);
    canvas_.setAlpha(alpha_);
    canvas_.setScale(scaleX_, scaleY_);
    canvas_.drawingForFrame_ = false;
  }
  StateOfCall(const StateOfCall&) = delete;
  StateOfCall& operator=(const StateOfCall&) = delete;

 private:
  SdlCanvas& canvas_;
  Rgb color_;
  float alpha_;
  float scaleX_;
  float scaleY_;
};

// Draws by SDL what the frame hands back. An image call must carry an image and a cell that
// exists, as drawImageRect() has checked, because nothing on this path checks again. The text is
// used for text calls alone.
void SdlCanvas::drawCall(const FrameCall& call, std::string_view text) {
  const StateOfCall state(*this, call);
  switch (call.kind) {
    case FrameCall::Kind::Clear:
      cls();
      return;
    case FrameCall::Kind::Rect:
      sdlRect(call.x, call.y, call.width, call.height);
      return;
    case FrameCall::Kind::Image:
      sdlImageRect(*call.image, call.x, call.y, call.width, call.height, call.cell);
      return;
    case FrameCall::Kind::Text:
      sdlText(text, call.x, call.y);
      return;
  }
}

void SdlCanvas::drawLayer(const TileLayer& layer, const TileWindow& window,
                          const FrameCall& state) {
  const StateOfCall calls(*this, state);
  // The qualified name goes past this class's own drawTileLayer(), which hands layers to the frame
  // when drawing in memory.
  Canvas::drawTileLayer(layer, window);
}

// The tint and alpha are set on the texture itself, so they stay on it after the canvas has its
// own state back. They hold until the next applyState() on the same texture.
SDL_Texture* SdlCanvas::cellTexture(const FrameCall& call) {
  const StateOfCall state(*this, call);
  SDL_Texture* texture = cellTexture(*call.image, call.cell);
  if (texture) applyState(texture);
  return texture;
}

void SdlCanvas::cls() {
  if (inMemory()) {
    frame_.clear();
    return;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::flip() {
  finishDrawing();
  SDL_RenderPresent(renderer_);
}

void SdlCanvas::drawRect(float x, float y, float width, float height) {
  if (inMemory()) {
    frame_.draw(callOf(FrameCall::Kind::Rect, x, y, width, height));
    return;
  }
  sdlRect(x, y, width, height);
}

// The scale stretches the size but not the position: a width of 10 at x = 5 with scaleX 2 covers 5
// to 25.
void SdlCanvas::sdlRect(float x, float y, float width, float height) {
  Rgb c = drawColor();
  SDL_SetRenderDrawColor(renderer_, Uint8(c.red), Uint8(c.green), Uint8(c.blue), alpha8());
  SDL_FRect rect{x, y, width * scaleX(), height * scaleY()};
  SDL_RenderFillRectF(renderer_, &rect);
}

// The cell must exist, since it indexes the slots unchecked. A texture that could not be made
// leaves its slot empty, so the next draw tries again.
SDL_Texture* SdlCanvas::cellTexture(const Image& image, int cell) {
  CachedImage& cached = textures_[&image];
  if (cached.image.expired()) {
    // New, or the image these textures were made for is gone and another lives at its address.
    cached.image = image.lifetime();
    // Emptied first, because resizing alone would keep the old textures: going from 4 cells to 6
    // would leave the first four showing the former image.
    cached.cells.clear();
    cached.cells.resize(std::size_t(image.cellCount()));
  }
  SdlTexturePtr& slot = cached.cells[std::size_t(cell)];
  if (slot) return slot.get();
  slot.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                               image.cellWidth(), image.cellHeight()));
  SDL_Texture* texture = slot.get();
  if (texture) {
    // The pitch is that of the whole sheet, so each row of the cell is found one sheet row further
    // on: with a sheet 64 pixels wide and cells of 16, 64 bytes are copied out of every 256.
    SDL_UpdateTexture(texture, nullptr, image.rgba().data() + image.cellRowStart(cell, 0),
                      image.width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Stretched cells are smoothed; at scale 1 on whole pixels they stay pixel for pixel.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

// Needed before every copy, because a cached texture still carries the tint and alpha of whoever
// drew it last.
void SdlCanvas::applyState(SDL_Texture* texture) {
  Rgb c = drawColor();
  SDL_SetTextureColorMod(texture, Uint8(c.red), Uint8(c.green), Uint8(c.blue));
  SDL_SetTextureAlphaMod(texture, alpha8());
}

void SdlCanvas::drawImage(const Image& image, float x, float y, int cell) {
  drawImageRect(image, x, y, float(image.cellWidth()), float(image.cellHeight()), cell);
}

void SdlCanvas::drawImageRect(const Image& image, float x, float y, float width, float height,
                              int cell) {
  // Guards both ways below; neither the frame's call nor cellTexture() is given a cell the image
  // does not have.
  if (!image.hasCell(cell)) return;
  if (inMemory()) {
    FrameCall call = callOf(FrameCall::Kind::Image, x, y, width, height);
    call.image = &image;
    call.cell = cell;
    frame_.draw(call);
    return;
  }
  sdlImageRect(image, x, y, width, height, cell);
}

void SdlCanvas::sdlImageRect(const Image& image, float x, float y, float width, float height,
                             int cell) {
  SDL_Texture* texture = cellTexture(image, cell);
  if (!texture) return;
  applyState(texture);
  SDL_FRect target{x, y, width * scaleX(), height * scaleY()};
  SDL_RenderCopyF(renderer_, texture, nullptr, &target);
}

// Layers with the same sheetCell share one picture. If they differ in sheet or grid size,
// layerTexture() builds it anew each time they take turns.
SdlCanvas::LayerPicture& SdlCanvas::pictureFor(const TileLayer& layer) {
  for (LayerPicture& picture : layers_) {
    if (picture.sheetCell == layer.sheetCell) return picture;
  }
  layers_.emplace_back();
  layers_.back().sheetCell = layer.sheetCell;
  return layers_.back();
}

SDL_Texture* SdlCanvas::layerTexture(const TileLayer& layer, int firstColumn, int endColumn,
                                     int firstRow, int endRow) {
  const Image& sheet = *layer.sheet;
  const int size = layer.cellSize;
  LayerPicture& picture = pictureFor(layer);
  if (picture.sheetAddress != &sheet || picture.sheet.expired() ||
      picture.columns != layer.columns || picture.rows != layer.rows) {
    picture.sheetAddress = &sheet;
    picture.sheet = sheet.lifetime();
    picture.columns = layer.columns;
    picture.rows = layer.rows;
    // -2 stands for a tile never written. It differs from the -1 of an empty tile, so empty tiles
    // too are cleared once in the new texture, whose first contents are undefined.
    picture.shown.assign(std::size_t(layer.columns) * std::size_t(layer.rows), -2);
    picture.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STATIC, layer.columns * size,
                                            layer.rows * size));
    if (picture.texture) {
      // The same settings as a single cell's texture, so each pixel blends the same way.
      SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(picture.texture.get(), SDL_ScaleModeLinear);
    }
  }
  SDL_Texture* texture = picture.texture.get();
  // The sheet and grid size are already noted, so a texture that failed is not asked for again
  // until one of them changes; meanwhile the tiles are drawn singly.
  if (!texture) return nullptr;
  clearTile_.resize(std::size_t(size) * std::size_t(size) * 4, 0);
  // Only the tiles in view are brought up to date; the others wait until they come into view.
  for (int row = firstRow; row < endRow; ++row) {
    for (int column = firstColumn; column < endColumn; ++column) {
      const std::size_t tile = std::size_t(row) * std::size_t(layer.columns) + std::size_t(column);
      int cell = layer.sheetCell(layer.codes[tile]);
      // All codes without a cell become the same -1, so a change from one to another uploads
      // nothing.
      if (!sheet.hasCell(cell)) cell = -1;
      if (picture.shown[tile] == cell) continue;
      picture.shown[tile] = cell;
      const SDL_Rect area{column * size, row * size, size, size};
      if (cell < 0) {
        SDL_UpdateTexture(texture, &area, clearTile_.data(), size * 4);
      } else {
        SDL_UpdateTexture(texture, &area, sheet.rgba().data() + sheet.cellRowStart(cell, 0),
                          sheet.width() * 4);
      }
    }
  }
  return texture;
}

void SdlCanvas::drawTileLayer(const TileLayer& layer, const TileWindow& window) {
  if (inMemory()) {
    // A layer has no rectangle of its own: this call only carries the colour, alpha and scale.
    frame_.drawLayer(layer, window, callOf(FrameCall::Kind::Clear, 0, 0, 0, 0));
    return;
  }
  const TileWindow tiles = insideGrid(window, layer);
  if (tiles.firstColumn >= tiles.endColumn || tiles.firstRow >= tiles.endRow) return;
  // A stretched tile covers more than its own square, and cells of another size than the
  // tiles would overlap or leave gaps; then only drawing each one will do.
  const bool cellsFitTiles = unscaled() && layer.sheet->cellWidth() == layer.cellSize &&
                             layer.sheet->cellHeight() == layer.cellSize;
  // drawLayerPicture() does the drawing, so it must stay the last condition. When it fails, the
  // tiles are drawn one by one below.
  if (drawing_ == Drawing::GridPicture && cellsFitTiles && drawLayerPicture(layer, window, tiles)) {
    return;
  }
  Canvas::drawTileLayer(layer, window);
}

bool SdlCanvas::drawLayerPicture(const TileLayer& layer, const TileWindow& window,
                                 const TileWindow& tiles) {
  SDL_Texture* texture =
      layerTexture(layer, tiles.firstColumn, tiles.endColumn, tiles.firstRow, tiles.endRow);
  if (!texture) return false;
  applyState(texture);
  const int size = layer.cellSize;
  // The end column and row are not included. With tiles of 16, columns 2 to 5 give a source at x =
  // 32, 48 wide; with window.left at -40 it lands at x = -8.
  const SDL_Rect source{tiles.firstColumn * size, tiles.firstRow * size,
                        (tiles.endColumn - tiles.firstColumn) * size,
                        (tiles.endRow - tiles.firstRow) * size};
  const SDL_FRect target{float(window.left + source.x), float(window.top + source.y),
                         float(source.w), float(source.h)};
  return SDL_RenderCopyF(renderer_, texture, &source, &target) == 0;
}

// The glyphs are white on transparent, so that the colour set by applyState() becomes the colour
// of the text.
SDL_Texture* SdlCanvas::fontTexture() {
  if (font_) return font_.get();
  constexpr int glyphs = font::kLastCode - font::kFirstCode + 1;
  constexpr int w = glyphs * font::kGlyphWidth, h = font::kGlyphHeight;
  std::vector<std::uint8_t> pixels(std::size_t(w) * h * 4, 0);
  for (int code = font::kFirstCode; code <= font::kLastCode; ++code) {
    const font::Glyph* glyph = font::glyph(static_cast<unsigned char>(code));
    // A code without a glyph leaves its place in the strip empty; sdlText() finds each glyph by
    // its distance from kFirstCode, so the places must not close up.
    if (!glyph) continue;
    int left = (code - font::kFirstCode) * font::kGlyphWidth;
    for (int row = 0; row < h; ++row) {
      for (int col = 0; col < font::kGlyphWidth; ++col) {
        // The highest bit is the leftmost pixel: a row of 0x81 sets columns 0 and 7.
        if (((*glyph)[row] >> (7 - col)) & 1) {
          std::uint8_t* p = &pixels[(std::size_t(row) * w + left + col) * 4];
          p[0] = p[1] = p[2] = p[3] = 255;
        }
      }
    }
  }
  font_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h));
  if (font_) {
    SDL_UpdateTexture(font_.get(), nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(font_.get(), SDL_BLENDMODE_BLEND);
    // Big letters stay crisp pixel art.
    SDL_SetTextureScaleMode(font_.get(), SDL_ScaleModeNearest);
  }
  return font_.get();
}

void SdlCanvas::drawText(std::string_view text, float x, float y) {
  if (inMemory()) {
    frame_.draw(callOf(FrameCall::Kind::Text, x, y, 0, 0), text);
    return;
  }
  sdlText(text, x, y);
}

void SdlCanvas::sdlText(std::string_view text, float x, float y) {
  SDL_Texture* texture = fontTexture();
  if (!texture) return;
  applyState(texture);
  const float advance = font::kGlyphWidth * scaleX();
  float pen = x;
  for (char ch : text) {
    // A plain char may be signed, and bytes above 127 would then turn into negative codes.
    auto code = static_cast<unsigned char>(ch);
    // Bytes without a glyph are not drawn and take no space.
    if (!font::glyph(code)) continue;
    SDL_Rect source{(code - font::kFirstCode) * font::kGlyphWidth, 0, font::kGlyphWidth,
                    font::kGlyphHeight};
    SDL_FRect target{pen, y, advance, font::kGlyphHeight * scaleY()};
    SDL_RenderCopyF(renderer_, texture, &source, &target);
    pen += advance;
  }
}

// The rows come without padding, whatever the pitch of the target. If SDL cannot read the target,
// the result may stay all zeros.
std::vector<std::uint8_t> SdlCanvas::readPixels() {
  finishDrawing();
  std::vector<std::uint8_t> pixels(std::size_t(width_) * height_ * 4);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width_ * 4);
  return pixels;
}

OffscreenTarget::OffscreenTarget(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
  if (!surface_) throw ResourceError(std::string("cannot make a surface: ") + SDL_GetError());
  renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) throw ResourceError(std::string("cannot draw on a surface: ") + SDL_GetError());
  // The canvas is given the surface's own format, so the pixels drawn in memory match those of the
  // target.
  canvas_ = std::make_unique<SdlCanvas>(renderer_.get(), width, height, surface_->format->format);
}

// Reads the surface directly, so the frame has to be published first and then SDL's queued calls
// carried out, in that order. x and y must lie inside the surface. Opaque red, the bytes 255, 0,
// 0, 255, gives 0xFF0000FF.
std::uint32_t OffscreenTarget::pixel(int x, int y) {
  canvas_->finishDrawing();
  SDL_RenderFlush(renderer_.get());
  const auto* row =
      static_cast<const std::uint8_t*>(surface_->pixels) + std::ptrdiff_t(y) * surface_->pitch;
  const std::uint8_t* p = row + std::ptrdiff_t(x) * 4;
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
         p[3];
}

}  // namespace zw
