// The drawing surface the game draws on: a drawing state (colour, alpha, scale) and the drawing
// calls. The window's renderer, the headless test renderer and the simulator's discarding canvas
// all implement it, so the game draws the same way everywhere.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/tile_layer.h"

namespace zw {

class Image;

struct Rgb {
  int red = 255;
  int green = 255;
  int blue = 255;
  bool operator==(const Rgb&) const = default;
};

inline constexpr int kAlphaBlend = 3;

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Components are kept as given; they are clamped to 0..255 only when drawing.
  void setColor(int red, int green, int blue) { color_ = {red, green, blue}; }
  Rgb getColor() const { return color_; }
  // Clamped to 0..1; drawing uses the 8-bit alpha trunc(alpha x 255).
  void setAlpha(float alpha);
  float alpha() const { return alpha_; }
  std::uint8_t alpha8() const { return static_cast<std::uint8_t>(alpha_ * 255.0f); }
  // Scales what is drawn about the drawing point (its top-left corner).
  void setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
  }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // Only alpha blending exists; the game selects it once at start-up.
  void setBlend(int mode) { blend_ = mode; }
  int blend() const { return blend_; }

  // The colour clamped to what drawing uses.
  Rgb drawColor() const;

  virtual void cls() = 0;
  // Presents the frame at once, without waiting for the display.
  virtual void flip() = 0;
  // Presents the frame at the display's next refresh and returns after it: for a screen that
  // need not be drawn faster than the display can show it. Without a display, the same as flip.
  virtual void flipAtRefresh() { flip(); }
  virtual void drawRect(float x, float y, float width, float height) = 0;
  virtual void drawImage(const Image& image, float x, float y, int cell) = 0;
  virtual void drawImageRect(const Image& image, float x, float y, float width, float height,
                             int cell) = 0;
  virtual void drawText(std::string_view text, float x, float y) = 0;
  // Draws the window of a tile layer, each tile by drawImage in the current state. A canvas may
  // draw it in one go instead, provided every pixel comes out the same.
  virtual void drawTileLayer(const TileLayer& layer, const TileWindow& window);

 private:
  Rgb color_;
  float alpha_ = 1.0f;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  int blend_ = kAlphaBlend;
};

// Keeps the drawing state and throws every picture away: for the simulator and for tests that
// only care about game rules.
class NullCanvas : public Canvas {
 public:
  void cls() override {}
  void flip() override { ++flips; }
  void drawRect(float, float, float, float) override {}
  void drawImage(const Image&, float, float, int) override {}
  void drawImageRect(const Image&, float, float, float, float, int) override {}
  void drawText(std::string_view, float, float) override {}
  void drawTileLayer(const TileLayer&, const TileWindow&) override {}

  int flips = 0;
};

}  // namespace zw
