// Drawing a frame in memory: the calls kept until the frame is shown, what changed, and each call
// drawn by our own code or by SDL.
#include "platform/sdl/frame_drawing.h"

#include <algorithm>
#include <cmath>

#include "platform/font.h"
#include "platform/image.h"
#include "platform/sdl/frame_text.h"

namespace zw {

namespace {

std::uint8_t alpha8(const FrameCall& call) { return std::uint8_t(call.alpha * 255.0f); }

// The pixels a call from (left, top) to (right, bottom) may change, inside `frame`: a pixel more
// on each side, for SDL's rounding and for rectangles it widens to one pixel.
SDL_Rect around(float left, float top, float right, float bottom, const SDL_Rect& frame) {
  const int x0 = std::max(frame.x, int(std::floor(std::min(left, right))) - 1);
  const int y0 = std::max(frame.y, int(std::floor(std::min(top, bottom))) - 1);
  const int x1 = std::min(frame.x + frame.w, int(std::ceil(std::max(left, right))) + 2);
  const int y1 = std::min(frame.y + frame.h, int(std::ceil(std::max(top, bottom))) + 2);
  return x0 < x1 && y0 < y1 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
}

// SDL fills whole pixels from the corner's truncated coordinates; opaque, it fills with the
// colour itself. None when SDL would not draw it that way.
bool opaqueRect(const FrameCall& call, SDL_Rect* rect) {
  const float w = call.width * call.scaleX, h = call.height * call.scaleY;
  if (alpha8(call) != 255 || int(w) < 1 || int(h) < 1) return false;
  *rect = {int(call.x), int(call.y), int(w), int(h)};
  return true;
}

// The whole scale of a call that draws text in memory, or 0 when SDL has to draw it.
int wholeScale(const FrameCall& call) {
  const auto scale = int(call.scaleX);
  return scale >= 1 && float(scale) == call.scaleX && call.scaleY == call.scaleX ? scale : 0;
}

}  // namespace

FrameDrawing::FrameDrawing(SDL_Renderer* renderer, Uint32 format, int width, int height, BySdl& sdl)
    : renderer_(renderer),
      sdl_(sdl),
      whole_{0, 0, width, height},
      frame_(renderer, format, width, height),
      stretchedCells_(renderer, frame_.packing()),
      redraw_(width, height),
      unpublished_(width, height),
      unshown_(width, height) {}

void FrameDrawing::forget() {
  kept_.clear();
  keeping_ = false;
  shownCallsHeld_ = false;
  frame_.forget();
  unpublished_.clear();
  unshown_.addAll();
}

void FrameDrawing::changed(const SDL_Rect& area) {
  unpublished_.add(area);
  unshown_.add(area);
}

void FrameDrawing::clear() {
  // Nothing drawn before shows through: the frame starts here.
  kept_.clear();
  keeping_ = true;
  FrameCall call;
  call.kind = FrameCall::Kind::Clear;
  call.area = whole_;
  kept_.add(call);
}

void FrameDrawing::draw(FrameCall call, std::string_view text) {
  switch (call.kind) {
    case FrameCall::Kind::Clear:
      clear();
      return;
    case FrameCall::Kind::Rect: {
      SDL_Rect rect;
      if (opaqueRect(call, &rect)) {
        SDL_IntersectRect(&rect, &whole_, &call.area);
        // An opaque rectangle over the whole picture starts a frame, as clearing does.
        if (SDL_RectEquals(&call.area, &whole_)) {
          kept_.clear();
          keeping_ = true;
        }
      } else {
        call.area = around(call.x, call.y, call.x + call.width * call.scaleX,
                           call.y + call.height * call.scaleY, whole_);
      }
      break;
    }
    case FrameCall::Kind::Image:
      call.area = around(call.x, call.y, call.x + call.width * call.scaleX,
                         call.y + call.height * call.scaleY, whole_);
      break;
    case FrameCall::Kind::Text: {
      float length = 0;
      const float advance = font::kGlyphWidth * call.scaleX;
      for (char ch : text) length += font::glyph(static_cast<unsigned char>(ch)) ? advance : 0.0f;
      call.area = around(call.x, call.y, call.x + length, call.y + font::kGlyphHeight * call.scaleY,
                         whole_);
      break;
    }
  }
  if (SDL_RectEmpty(&call.area)) return;  // nothing of it lands in the frame
  if (!keeping_) {
    shownCallsHeld_ = false;
    execute(call, text, whole_);
    return;
  }
  if (call.image) call.lifetime = call.image->lifetime();
  kept_.keepText(call, text);
  kept_.add(call);
}

void FrameDrawing::drawKeptCalls() {
  for (const FrameCall& call : kept_.calls()) execute(call, kept_.textOf(call), whole_);
  kept_.clear();
  keeping_ = false;
  shownCallsHeld_ = false;
}

void FrameDrawing::drawLayer(const TileLayer& layer, const TileWindow& window,
                             const FrameCall& state) {
  drawKeptCalls();
  const TileWindow tiles = insideGrid(window, layer);
  if (tiles.firstColumn >= tiles.endColumn || tiles.firstRow >= tiles.endRow) return;
  const int size = layer.cellSize;
  const int cellWidth = layer.sheet->cellWidth(), cellHeight = layer.sheet->cellHeight();
  const SDL_Rect area = around(
      float(window.left + size * tiles.firstColumn), float(window.top + size * tiles.firstRow),
      float(window.left + size * (tiles.endColumn - 1)) + float(cellWidth) * state.scaleX,
      float(window.top + size * (tiles.endRow - 1)) + float(cellHeight) * state.scaleY, whole_);
  if (SDL_RectEmpty(&area) || alpha8(state) == 0) return;  // no tile would change a pixel
  changed(area);
  // A stretched tile covers more than its own square, and cells of another size than the
  // tiles would overlap or leave gaps; then only drawing each one will do.
  const bool cellsFitTiles =
      state.scaleX == 1.0f && state.scaleY == 1.0f && cellWidth == size && cellHeight == size;
  if (cellsFitTiles && alpha8(state) == 255 && tintedLayer_.draw(layer, tiles, state.color)) {
    return;
  }
  drawBySdl(area, area, [&] { sdl_.drawLayer(layer, window, state); });
}

void FrameDrawing::finish() {
  if (!keeping_) return;
  // Where each call is the one of the frame before, in the same place in the list, every pixel
  // met only by such calls came out as before: only the areas of the others are drawn again.
  redraw_.clear();
  if (shownCallsHeld_) {
    const std::size_t calls = std::max(kept_.calls().size(), shownCalls_.calls().size());
    for (std::size_t i = 0; i < calls && !redraw_.all(); ++i) {
      if (kept_.sameAs(i, shownCalls_)) continue;
      if (i < kept_.calls().size()) redraw_.add(kept_.calls()[i].area);
      if (i < shownCalls_.calls().size()) redraw_.add(shownCalls_.calls()[i].area);
    }
  } else {
    redraw_.addAll();
  }
  for (const SDL_Rect& area : redraw_.rects()) {
    for (const FrameCall& call : kept_.calls()) execute(call, kept_.textOf(call), area);
  }
  shownCalls_.swap(kept_);
  kept_.clear();
  shownCallsHeld_ = true;
  keeping_ = false;
}

void FrameDrawing::publish() {
  finish();
  for (const SDL_Rect& area : unpublished_.rects()) frame_.publish(area);
  unpublished_.clear();
}

template <typename Draw>
void FrameDrawing::drawBySdl(const SDL_Rect& area, const SDL_Rect& reach, Draw draw) {
  frame_.publish(area);
  draw();
  frame_.takeBack(area);
  unpublished_.add(reach);
}

void FrameDrawing::execute(const FrameCall& call, std::string_view text, const SDL_Rect& clip) {
  SDL_Rect where;
  if (!SDL_IntersectRect(&call.area, &clip, &where)) return;
  changed(where);
  switch (call.kind) {
    case FrameCall::Kind::Clear:
      frame_.fill(where, frame_.packing().opaque(0, 0, 0));
      return;
    case FrameCall::Kind::Rect: {
      SDL_Rect rect, inside;
      if (!opaqueRect(call, &rect)) {
        drawBySdl(where, call.area, [&] { sdl_.drawCall(call, text); });
      } else if (SDL_IntersectRect(&rect, &where, &inside)) {
        frame_.fill(inside,
                    frame_.packing().opaque(unsigned(call.color.red), unsigned(call.color.green),
                                            unsigned(call.color.blue)));
      }
      return;
    }
    case FrameCall::Kind::Image:
      if (!imageInMemory(call, where)) {
        drawBySdl(where, call.area, [&] { sdl_.drawCall(call, text); });
      }
      return;
    case FrameCall::Kind::Text:
      textInMemory(call, text, where);
      return;
  }
}

bool FrameDrawing::imageInMemory(const FrameCall& call, const SDL_Rect& clip) {
  // SDL copies to whole pixels from the truncated corner and size; a cell copied at its own
  // size is not stretched.
  const Image& image = *call.image;
  const int left = int(call.x), top = int(call.y);
  const int width = int(call.width * call.scaleX), height = int(call.height * call.scaleY);
  if (alpha8(call) == 0) return true;  // every way SDL blends leaves the target as it is
  if (alpha8(call) != 255 || width <= 0 || height <= 0) return false;
  const TintedCell* tinted = nullptr;
  if (width == image.cellWidth() && height == image.cellHeight()) {
    tinted = tintedCells_.find(image, call.cell, call.color);
  } else if (left >= 0 && top >= 0 && left + width <= whole_.w && top + height <= whole_.h) {
    // Stretched wholly inside the frame: as SDL stretches it anywhere.
    SDL_Texture* texture = sdl_.cellTexture(call);
    if (!texture) return false;
    tinted = stretchedCells_.find(image, call.cell, texture, width, height, call.color);
  }
  if (!tinted) return false;
  drawTintedCell(frame_, *tinted, left, top, clip);
  return true;
}

void FrameDrawing::textInMemory(const FrameCall& call, std::string_view text,
                                const SDL_Rect& clip) {
  // In memory: each glyph at a whole scale, opaque, wholly inside the frame; SDL draws the rest.
  const int scale = wholeScale(call);
  if (alpha8(call) == 0) return;  // as for images
  if (alpha8(call) != 255 || scale == 0) {
    drawBySdl(clip, call.area, [&] { sdl_.drawCall(call, text); });
    return;
  }
  const std::uint32_t ink = frame_.packing().opaque(
      unsigned(call.color.red), unsigned(call.color.green), unsigned(call.color.blue));
  const int width = font::kGlyphWidth * scale, height = font::kGlyphHeight * scale;
  const float advance = font::kGlyphWidth * call.scaleX;
  float pen = call.x;
  for (const char& ch : text) {
    // Bytes without a glyph are not drawn and take no space.
    if (!font::glyph(static_cast<unsigned char>(ch))) continue;
    // SDL draws from the truncated corner, as for any copy.
    const SDL_Rect box{int(pen), int(call.y), width, height};
    SDL_Rect inside;
    if (box.x >= 0 && box.y >= 0 && box.x + width <= whole_.w && box.y + height <= whole_.h) {
      if (SDL_HasIntersection(&box, &clip)) {
        drawGlyph(frame_, static_cast<unsigned char>(ch), box.x, box.y, scale, ink, clip);
      }
    } else {
      const SDL_Rect area = around(pen, call.y, pen + advance, call.y + float(height), whole_);
      if (SDL_IntersectRect(&area, &clip, &inside)) {
        FrameCall glyphCall = call;
        glyphCall.x = pen;
        drawBySdl(inside, area, [&] { sdl_.drawCall(glyphCall, std::string_view(&ch, 1)); });
      }
    }
    pen += advance;
  }
}

}  // namespace zw
