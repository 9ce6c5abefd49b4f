// A canvas that passes drawing on to another one, or drops it: a fast replay runs every tick but
// shows only some of the frames.
#pragma once

#include "platform/canvas.h"

namespace zw {

class FrameSkipCanvas : public Canvas {
 public:
  explicit FrameSkipCanvas(Canvas& shown) : shown_(shown) {}

  // Whether what is drawn from now on reaches the shown canvas.
  void showFrames(bool show) { show_ = show; }

  void cls() override {
    if (show_) shown_.cls();
  }
  void flip() override {
    if (show_) shown_.flip();
  }
  void drawRect(float x, float y, float width, float height) override {
    if (show_) synced().drawRect(x, y, width, height);
  }
  void drawImage(const Image& image, float x, float y, int cell) override {
    if (show_) synced().drawImage(image, x, y, cell);
  }
  void drawImageRect(const Image& image, float x, float y, float width, float height,
                     int cell) override {
    if (show_) synced().drawImageRect(image, x, y, width, height, cell);
  }
  void drawText(std::string_view text, float x, float y) override {
    if (show_) synced().drawText(text, x, y);
  }

 private:
  // The drawing state lives here; the shown canvas gets it before each drawing call.
  Canvas& synced() {
    Rgb color = getColor();
    shown_.setColor(color.red, color.green, color.blue);
    shown_.setAlpha(alpha());
    shown_.setScale(scaleX(), scaleY());
    shown_.setBlend(blend());
    return shown_;
  }

  Canvas& shown_;
  bool show_ = true;
};

}  // namespace zw
