// A canvas over an SDL renderer: the window's renderer in the game, a software renderer on a
// surface in headless tests.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"
#include "platform/sdl/changed_areas.h"
#include "platform/sdl/frame_calls.h"
#include "platform/sdl/frame_drawing.h"
#include "platform/sdl/sdl_ptrs.h"

namespace zw {

class SdlCanvas : public Canvas, private FrameDrawing::BySdl {
 public:
  // Draws with `renderer` onto its current target, `width` x `height` pixels of `format`; the
  // renderer must outlive the canvas.
  SdlCanvas(SDL_Renderer* renderer, int width, int height, Uint32 format);
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  void cls() override;
  void flip() override;
  void drawRect(float x, float y, float width, float height) override;
  void drawImage(const Image& image, float x, float y, int cell) override;
  void drawImageRect(const Image& image, float x, float y, float width, float height,
                     int cell) override;
  void drawText(std::string_view text, float x, float y) override;
  // Draws the layer in the way set below; the pixels come out as drawn tile by tile.
  void drawTileLayer(const TileLayer& layer, const TileWindow& window) override;
  enum class Drawing {
    BySdl,        // every call drawn by SDL, layers tile by tile: the reference the others match
    GridPicture,  // by SDL, but each layer is one texture of the whole grid, changed only where
                  // tiles change, copied with the tint as colour modulation: what suits a
                  // graphics card (the default there)
    InMemory,     // the frame drawn in memory (platform/sdl/frame_drawing.h): what suits the
                  // software renderer (the default there)
  };
  // Where a way cannot give the same pixels (a stretched or see-through layer, say), the layer is
  // drawn tile by tile; in memory, whatever cannot be drawn there exactly is drawn by SDL.
  void setDrawing(Drawing way);

  // Brings the renderer's target up to date with everything drawn, for presenting or reading it.
  void finishDrawing();
  // In memory: the parts of the frame that changed since it was last shown; none otherwise.
  const ChangedAreas* frameChanges() const;
  void frameShown();
  // The back buffer as RGBA bytes, row-major (for tests and screenshots).
  std::vector<std::uint8_t> readPixels();
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  SDL_Texture* cellTexture(const Image& image, int cell);
  SDL_Texture* fontTexture();
  // Whether the canvas's scale leaves what it draws unstretched.
  bool unscaled() const { return scaleX() == 1.0f && scaleY() == 1.0f; }
  void applyState(SDL_Texture* texture);
  struct LayerPicture;
  // The picture of a layer whose sheet cells are the tiles' size, with the window's tiles up to
  // date, or none when it cannot be had.
  SDL_Texture* layerTexture(const TileLayer& layer, int firstColumn, int endColumn, int firstRow,
                            int endRow);
  LayerPicture& pictureFor(const TileLayer& layer);
  bool drawLayerPicture(const TileLayer& layer, const TileWindow& window, const TileWindow& tiles);

  // The same calls, drawn by SDL.
  void sdlRect(float x, float y, float width, float height);
  void sdlImageRect(const Image& image, float x, float y, float width, float height, int cell);
  void sdlText(std::string_view text, float x, float y);
  // Whether calls go to the frame in memory: they do not while SDL draws one for it.
  bool inMemory() const { return drawing_ == Drawing::InMemory && !drawingForFrame_; }
  // A call of `kind` in the canvas's drawing state.
  FrameCall callOf(FrameCall::Kind kind, float x, float y, float width, float height) const;
  // FrameDrawing::BySdl: SDL draws a call for the frame, in the call's state.
  void drawCall(const FrameCall& call, std::string_view text) override;
  void drawLayer(const TileLayer& layer, const TileWindow& window, const FrameCall& state) override;
  SDL_Texture* cellTexture(const FrameCall& call) override;
  // Gives the canvas a call's drawing state while it lives, and its own back afterwards.
  class StateOfCall;

  SDL_Renderer* renderer_;
  int width_;
  int height_;
  // A texture for each cell, so smoothing a stretched cell never samples its neighbours.
  struct CachedImage {
    std::weak_ptr<const void> image;  // expired: the image these cells were made from is gone
    std::vector<SdlTexturePtr> cells;
  };
  // Keyed by image address; remade when another image takes over that address.
  std::unordered_map<const Image*, CachedImage> textures_;
  SdlTexturePtr font_;
  // One picture per layer, told apart by the layer's choice of sheet cells.
  struct LayerPicture {
    int (*sheetCell)(int code) = nullptr;
    const Image* sheetAddress = nullptr;
    std::weak_ptr<const void> sheet;  // expired: the sheet this was drawn from is gone
    int columns = 0;
    int rows = 0;
    SdlTexturePtr texture;   // none: the renderer cannot hold it; draw tile by tile
    std::vector<int> shown;  // the sheet cell in the picture for each tile; -2: not drawn yet
  };
  std::vector<LayerPicture> layers_;
  std::vector<std::uint8_t> clearTile_;  // transparent pixels for a tile that shows nothing
  FrameDrawing frame_;
  Drawing drawing_ = Drawing::BySdl;
  bool drawingForFrame_ = false;  // SDL is drawing a call for the frame in memory
};

// A headless drawing target: an SDL software renderer on a memory surface. Needs no video
// driver at all.
class OffscreenTarget {
 public:
  // Throws ResourceError when SDL cannot make the surface or its renderer.
  OffscreenTarget(int width, int height);

  SdlCanvas& canvas() { return *canvas_; }
  // RGBA of one pixel of the back buffer.
  std::uint32_t pixel(int x, int y);

 private:
  SdlSurfacePtr surface_;
  SdlRendererPtr renderer_;
  std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace zw
