// The built-in font's glyphs drawn into a frame in memory, from their bits.
#pragma once

#include <cstdint>

#include "platform/font.h"
#include "platform/sdl/memory_frame.h"

namespace zw {

// Draws the glyph of `code` (one the font has) with its top-left corner at (x, y), each font
// pixel a `scale` x `scale` square of `ink`, as SDL draws the font's white-on-clear texture
// tinted with that colour, pixel for pixel: an inked pixel takes the tint, a blank one leaves what
// is there. The glyph must lie wholly inside the frame; only its pixels inside `clip` are drawn.
void drawGlyph(MemoryFrame& frame, unsigned char code, int x, int y, int scale, std::uint32_t ink,
               const SDL_Rect& clip);

}  // namespace zw
