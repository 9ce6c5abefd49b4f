// A canvas that keeps the drawing state and passes each drawing call on to another canvas while
// one is set, drawing nothing otherwise: the simulator draws only the frames it saves, a fast
// replay only the frames it shows.
#pragma once

#include <string_view>

#include "platform/canvas.h"

namespace zw {

class RelayCanvas : public Canvas {
 public:
  explicit RelayCanvas(Canvas* target = nullptr) : target_(target) {}

  // Draws on `target` from now on; none: nowhere.
  void relayTo(Canvas* target) { target_ = target; }

  void cls() override {
    if (target_) target_->cls();
  }
  void flip() override {
    if (target_) target_->flip();
  }
  void drawRect(float x, float y, float width, float height) override {
    if (Canvas* target = inStep()) target->drawRect(x, y, width, height);
  }
  void drawImage(const Image& image, float x, float y, int cell) override {
    if (Canvas* target = inStep()) target->drawImage(image, x, y, cell);
  }
  void drawImageRect(const Image& image, float x, float y, float width, float height,
                     int cell) override {
    if (Canvas* target = inStep()) target->drawImageRect(image, x, y, width, height, cell);
  }
  void drawText(std::string_view text, float x, float y) override {
    if (Canvas* target = inStep()) target->drawText(text, x, y);
  }
  // Passed on whole: going through the tiles one by one would cost every tick, pictured or not.
  void drawTileLayer(const TileLayer& layer, const TileWindow& window) override {
    if (Canvas* target = inStep()) target->drawTileLayer(layer, window);
  }

 private:
  // The target with the drawing state made the same as this canvas's, if there is one.
  Canvas* inStep() {
    if (!target_) return nullptr;
    const Rgb color = getColor();
    target_->setColor(color.red, color.green, color.blue);
    target_->setAlpha(alpha());
    target_->setScale(scaleX(), scaleY());
    target_->setBlend(blend());
    return target_;
  }

  Canvas* target_;
};

}  // namespace zw
