// One cell of an image enlarged by a whole factor, each pixel a sharp square: the window's icon is
// the Zwackel's first frame drawn this way, the same art as the installed icons.
#pragma once

#include <cstdint>
#include <vector>

namespace zw {

class Image;

// Straight RGBA, row-major, (cell width x factor) by (cell height x factor) pixels; empty for a
// cell the image does not have or a factor below 1.
std::vector<std::uint8_t> enlargedCell(const Image& image, int cell, int factor);

}  // namespace zw
