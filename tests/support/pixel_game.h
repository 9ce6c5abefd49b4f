// A game drawn by the real renderer into memory, for tests that look at the pixels a player
// would see.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/startup.h"
#include "platform/sdl/sdl_canvas.h"
#include "rules/game.h"
#include "support/colour.h"

namespace zw::test {

// An image of `cellCount` cells of cellWidth x cellHeight in one row; cell n is filled with the
// opaque colour colours[n], the cells beyond the list stay transparent.
std::unique_ptr<Image> solidCells(int cellWidth, int cellHeight, int cellCount,
                                  const std::vector<Colour>& colours);

// The canvas's faster ways of drawing, each checked against SDL drawing every call, tile by tile.
inline constexpr SdlCanvas::Drawing kFasterDrawings[] = {SdlCanvas::Drawing::GridPicture,
                                                         SdlCanvas::Drawing::InMemory};
inline std::string drawingName(SdlCanvas::Drawing way) {
  return way == SdlCanvas::Drawing::GridPicture ? "GridPicture" : "InMemory";
}

struct PixelGame {
  PixelGame();

  OffscreenTarget target{600, 600};
  ScriptedKeyboard keyboard;
  ScriptedClock clock;
  ScriptedRandom random;
  SilentSound sound;
  SpriteSheets sheets = blankSpriteSheets();
  Game game{{target.canvas(), keyboard, clock, random, sound}};

  Colour at(int x, int y) { return colourOfPixel(target.pixel(x, y)); }
  // The first pixel of the rectangle [left, right) x [top, bottom) that is not black, if any.
  bool findLit(int left, int top, int right, int bottom, int* x, int* y);
  void useTiles(std::unique_ptr<Image> tiles);
};

}  // namespace zw::test
