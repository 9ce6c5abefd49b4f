// A canvas over WebGL on the page's <canvas id="canvas">. Quads are collected and drawn in as few
// calls as possible; each sheet is uploaded once, with a border around every cell so that a
// smoothed (stretched) cell never samples its neighbours, as the desktop's per-cell textures.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"
#include "platform/image.h"

namespace zw {

// One GL texture name, deleted with its owner.
class GlTexture {
 public:
  GlTexture() = default;
  explicit GlTexture(unsigned name) : name_(name) {}
  ~GlTexture();
  GlTexture(GlTexture&& other) noexcept : name_(other.name_) { other.name_ = 0; }
  GlTexture& operator=(GlTexture&& other) noexcept;
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  unsigned name() const { return name_; }

 private:
  unsigned name_ = 0;
};

class WebCanvas : public Canvas {
 public:
  // Takes the page's canvas at width x height pixels. Throws ResourceError when the browser
  // offers no WebGL.
  WebCanvas(int width, int height);
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  void cls() override;
  // Draws what is left of the frame; the browser shows it once the animation frame the game
  // runs in returns.
  void flip() override;
  void drawRect(float x, float y, float width, float height) override;
  void drawImage(const Image& image, float x, float y, int cell) override;
  void drawImageRect(const Image& image, float x, float y, float width, float height,
                     int cell) override;
  void drawText(std::string_view text, float x, float y) override;

  int framesPresented() const { return frames_; }
  // Every cell of `image` as the graphics card holds it, read back from there and put together
  // at the cells' places (straight RGBA, image.width() x image.height(); pixels outside the
  // cells stay 0), from the sharp or the smoothed texture. For the test that the browser draws
  // the desktop loader's pixels.
  std::vector<std::uint8_t> uploadedPixels(const Image& image, bool smoothed);

 private:
  // An image's cells, each with a one-pixel border that repeats its edge, in two textures: one
  // sampled pixel for pixel, one smoothed.
  struct Atlas {
    std::weak_ptr<const void> image;  // expired: the image this was made from is gone
    GlTexture sharp;
    GlTexture smooth;
    int cellsPerRow = 0;
    int width = 0;
    int height = 0;
  };
  struct Vertex {
    float x, y, u, v;
    std::uint8_t red, green, blue, alpha;
  };

  Atlas& atlasFor(const Image& image);
  void drawCell(const Image& image, const Atlas& atlas, int cell, bool smoothed, float x, float y,
                float width, float height);
  void addQuad(unsigned texture, float x, float y, float width, float height, float u0, float v0,
               float u1, float v1);
  void flush();

  int context_ = 0;
  unsigned program_ = 0;
  unsigned buffer_ = 0;
  // The font's glyphs for codes 32 to 127, then one white cell for filled rectangles.
  std::unique_ptr<Image> fontImage_;
  // Keyed by image address; remade when another image takes over that address.
  std::unordered_map<const Image*, Atlas> atlases_;
  std::vector<Vertex> batch_;
  unsigned batchTexture_ = 0;
  // cls only marks the frame for clearing: a game-loop pass that draws nothing must not touch
  // the page's canvas, or the browser would show the cleared frame.
  bool clearPending_ = false;
  int frames_ = 0;
};

}  // namespace zw
