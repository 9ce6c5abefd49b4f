// A canvas's frame drawn in memory, for SDL's software renderer. Each call is drawn by our own
// code where that gives SDL's pixels exactly, and by SDL on that part of the frame otherwise. The
// calls of a frame that starts by covering the picture are kept until the frame is shown; compared
// with the calls of the frame before, they tell what changed, and only that is drawn again and
// shown anew (the title screen changes a line and a picture a frame).
#pragma once

#include <SDL.h>

#include <string_view>

#include "platform/canvas.h"
#include "platform/sdl/changed_areas.h"
#include "platform/sdl/frame_calls.h"
#include "platform/sdl/memory_frame.h"
#include "platform/sdl/stretched_cells.h"
#include "platform/sdl/tinted_cells.h"
#include "platform/sdl/tinted_tile_layer.h"

namespace zw {

class FrameDrawing {
 public:
  // How SDL draws a call, in the call's state, on the renderer's target, for the calls the frame
  // cannot draw itself.
  class BySdl {
   public:
    virtual void drawCall(const FrameCall& call, std::string_view text) = 0;
    virtual void drawLayer(const TileLayer& layer, const TileWindow& window,
                           const FrameCall& state) = 0;
    // The texture of a sheet cell with the call's tint and alpha, for stretching; none when SDL
    // cannot give one.
    virtual SDL_Texture* cellTexture(const FrameCall& call) = 0;

   protected:
    ~BySdl() = default;
  };

  // For `renderer`'s target of `width` x `height` pixels of `format`.
  FrameDrawing(SDL_Renderer* renderer, Uint32 format, int width, int height, BySdl& sdl);

  // Whether the frame can be drawn in memory at all.
  bool usable() { return frame_.pixels() != nullptr; }
  // Starts again from what the target shows.
  void forget();

  void clear();
  // A rectangle, image or text call in the state it holds; the text is a text call's.
  void draw(FrameCall call, std::string_view text = {});
  // A tile layer, drawn at once: its tiles may change before the frame is shown.
  void drawLayer(const TileLayer& layer, const TileWindow& window, const FrameCall& state);

  // Draws what is kept of the frame.
  void finish();
  // Finishes the frame and brings the target up to date with it.
  void publish();
  // The parts of the frame that changed since this was last asked.
  const ChangedAreas& changedSinceShown() const { return unshown_; }
  void shown() { unshown_.clear(); }

 private:
  const SDL_Rect& whole() const { return whole_; }
  // Draws `call` where it meets `clip`.
  void execute(const FrameCall& call, std::string_view text, const SDL_Rect& clip);
  bool imageInMemory(const FrameCall& call, const SDL_Rect& clip);
  void textInMemory(const FrameCall& call, std::string_view text, const SDL_Rect& clip);
  // Has SDL draw on `area` of the frame: the area goes to the target, SDL draws, it comes back.
  // SDL may draw on the target beyond it, as far as `reach`: the target is not the frame there
  // until it gets the frame again.
  template <typename Draw>
  void drawBySdl(const SDL_Rect& area, const SDL_Rect& reach, Draw draw);
  void changed(const SDL_Rect& area);
  // Draws the kept calls at once, as they come.
  void drawKeptCalls();

  SDL_Renderer* renderer_;
  BySdl& sdl_;
  SDL_Rect whole_;
  MemoryFrame frame_;
  TintedCells tintedCells_{frame_.packing()};
  StretchedCells stretchedCells_;
  TintedTileLayer tintedLayer_{frame_, tintedCells_};
  FrameCalls kept_;        // this frame's calls, not drawn yet
  FrameCalls shownCalls_;  // the calls whose pixels the frame holds, when shownCallsHeld_
  bool shownCallsHeld_ = false;
  bool keeping_ = false;  // calls are kept: the frame started by covering the picture
  ChangedAreas redraw_;
  ChangedAreas unpublished_;  // changed since the target last got the frame
  ChangedAreas unshown_;
};

}  // namespace zw
