// The icon of a recorded game (.zwrec) in file managers: a sheet of paper with a folded corner,
// a few lines of text at its head (a recording is a text file) and the Zwackel below them, so
// that it reads as "a document of the game" beside the program's own icon.
#include <algorithm>

#include "painters.h"

namespace art {

namespace {

const Rgba kPaper{250, 248, 242, 255};
const Rgba kPaperShade{222, 218, 230, 255};  // the folded-down corner
const Rgba kEdge{88, 84, 104, 255};
const Rgba kTextLine{168, 164, 184, 255};

}  // namespace

Picture paintRecordingIcon(int size) {
  Picture icon(size, size);
  // Lengths in 32ths of the icon, so that every size has the same shape; the edge is one pixel
  // at 32 and grows with the icon.
  auto at = [size](int thirtySeconds) { return thirtySeconds * size / 32; };
  const int edge = std::max(1, size / 32);
  const int left = at(5), right = at(27), top = at(1), bottom = at(31), fold = at(7);

  // The sheet: its edge, then the paper inside it, without the corner beyond the fold.
  for (int y = top; y < bottom; ++y) {
    const int cut = std::max(0, fold - (y - top));  // the corner's diagonal
    icon.fillRect(left, y, right - left - cut, 1, kEdge);
    if (y >= top + edge && y < bottom - edge) {
      const int inset = cut > 0 ? cut + edge : edge;
      icon.fillRect(left + edge, y, right - left - edge - inset, 1, kPaper);
    }
  }
  // The folded-down corner: a triangle below the diagonal, outlined like the sheet.
  for (int d = 0; d < fold; ++d) {
    const int y = top + d;
    icon.fillRect(right - fold + edge, y, std::max(0, d + 1 - edge), 1, kPaperShade);
    icon.fillRect(right - fold, y, edge, 1, kEdge);
    icon.fillRect(right - fold + d, y, edge, 1, kEdge);
  }
  icon.fillRect(right - fold, top + fold - edge, fold, edge, kEdge);

  // Three lines of text at the head of the page, the first one short like a heading.
  for (int line = 0; line < 3; ++line) {
    const int width = line == 0 ? at(8) : at(13);
    icon.fillRect(left + at(3), top + at(3) + line * at(3), width, edge, kTextLine);
  }

  // The Zwackel, enlarged by a whole factor so that its pixels stay sharp squares.
  const Picture figure = paintZwackelFrame(0);
  const int factor = std::max(1, size / 32);
  const int figureSize = kSpriteCell * factor;
  const int x0 = (left + right - figureSize) / 2;
  const int y0 = bottom - edge - figureSize - at(1);
  for (int y = 0; y < figureSize; ++y) {
    for (int x = 0; x < figureSize; ++x) {
      const Rgba colour = figure.get(x / factor, y / factor);
      icon.blend(x0 + x, y0 + y, colour, 1.0);
    }
  }
  return icon;
}

}  // namespace art
