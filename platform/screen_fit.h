// Where the game's picture goes in a window of any size: scaled up by a whole factor for sharp
// pixels, then fitted with its shape kept and black bars beside or above it.
#pragma once

namespace zw {

struct ScreenFit {
  int factor = 1;  // whole factor of the sharp upscale: the largest that fits, at least 1
  // Where the picture lands on the output, in output pixels; the rest of the output is bars.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const ScreenFit&, const ScreenFit&) = default;
};

// Fits a picture of pictureWidth x pictureHeight into an output of outputWidth x outputHeight
// pixels. The picture is as large as the output allows with its shape kept, centred; when the
// output allows a whole factor exactly, the rectangle is exactly that factor times the picture.
ScreenFit fitScreen(int outputWidth, int outputHeight, int pictureWidth, int pictureHeight);

// The whole factor a window for the picture opens at: the largest whose window takes at most
// nine tenths of the desktop's usable width and height, and never below 1.
int openingScale(int usableWidth, int usableHeight, int pictureWidth, int pictureHeight);

}  // namespace zw
