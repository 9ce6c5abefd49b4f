// The program's icon: the Zwackel itself, the first frame of its sprite, enlarged by whole
// factors only, so that every pixel of the art stays a sharp square at every icon size.
#include "painters.h"

namespace art {

Picture paintIcon(int size) {
  const Picture figure = paintZwackelFrame(0);
  const int factor = size / kSpriteCell;
  Picture icon(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) icon.set(x, y, figure.get(x / factor, y / factor));
  }
  return icon;
}

}  // namespace art
