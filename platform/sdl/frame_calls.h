// The drawing calls of a frame as a canvas keeps them until the frame is shown: with the calls of
// the frame before, they tell which parts of the picture can have changed.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace zw {

class Image;

// One call with the drawing state it was made in.
struct FrameCall {
  enum class Kind : std::uint8_t { Clear, Rect, Image, Text };
  Kind kind = Kind::Clear;
  Rgb color;  // as drawn: clamped
  float alpha = 1.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float x = 0;
  float y = 0;
  float width = 0;  // a rectangle's or an image's, before the scale
  float height = 0;
  const Image* image = nullptr;
  std::weak_ptr<const void> lifetime;  // the image's: another image may come to live at its address
  int cell = 0;
  std::size_t textStart = 0;  // in the list's text
  std::size_t textLength = 0;
  SDL_Rect area{};  // the pixels it may change, inside the frame
};

class FrameCalls {
 public:
  void clear() {
    calls_.clear();
    text_.clear();
  }
  void add(const FrameCall& call) { calls_.push_back(call); }
  // Keeps a call's text with the list; the call's textStart and textLength say where.
  void keepText(FrameCall& call, std::string_view text) {
    call.textStart = text_.size();
    call.textLength = text.size();
    text_.append(text);
  }

  const std::vector<FrameCall>& calls() const { return calls_; }
  bool empty() const { return calls_.empty(); }
  std::string_view textOf(const FrameCall& call) const {
    return std::string_view(text_).substr(call.textStart, call.textLength);
  }
  // Whether the first call covers the whole frame with opaque pixels, so that what the calls
  // draw does not depend on what the frame held before.
  bool coversTheFrame(int width, int height) const;
  // Whether call `i` of this list draws what call `i` of `other` drew: the same call, in the same
  // state, on the same image.
  bool sameAs(std::size_t i, const FrameCalls& other) const;

  void swap(FrameCalls& other) {
    calls_.swap(other.calls_);
    text_.swap(other.text_);
  }

 private:
  std::vector<FrameCall> calls_;
  std::string text_;
};

}  // namespace zw
