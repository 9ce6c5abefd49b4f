// An image cut into cells: everything of Image that needs no decoder, shared by every platform.
#include <stdexcept>
#include <string>

#include "platform/image.h"

namespace zw {

// Numbers the cells of a sheet row by row and turns a cell number into a place in its pixels.
// cutIntoCells checks the layout before it builds an Image; the constructor takes its arguments as
// given, so cellX and cellY rely on a cell width from 1 up to the image width.
std::unique_ptr<Image> Image::blank(int cellWidth, int cellHeight, int cellCount) {
  std::vector<std::uint8_t> pixels(std::size_t(cellWidth) * cellHeight * cellCount * 4, 0);
  return std::make_unique<Image>(cellWidth * cellCount, cellHeight, std::move(pixels), cellWidth,
                                 cellHeight, 0, cellCount);
}

Image::Image(int width, int height, std::vector<std::uint8_t> rgba, int cellWidth, int cellHeight,
             int firstCell, int cellCount)
    : width_(width),
      height_(height),
      rgba_(std::move(rgba)),
      cellWidth_(cellWidth),
      cellHeight_(cellHeight),
      firstCell_(firstCell),
      cellCount_(cellCount) {}

int Image::cellX(int cell) const {
  int perRow = width_ / cellWidth_;
  // With width 128, cells 32 wide and firstCell 3, cell 2 is sheet cell 5: column 5 % 4 = 1, so x
  // = 32.
  return ((firstCell_ + cell) % perRow) * cellWidth_;
}

int Image::cellY(int cell) const {
  int perRow = width_ / cellWidth_;
  return ((firstCell_ + cell) / perRow) * cellHeight_;
}

std::size_t Image::cellRowStart(int cell, int y) const {
  return (std::size_t(cellY(cell) + y) * std::size_t(width_) + std::size_t(cellX(cell))) * 4;
}

std::unique_ptr<Image> cutIntoCells(int width, int height, std::vector<std::uint8_t> rgba,
                                    int cellWidth, int cellHeight, int firstCell, int cellCount) {
  if (cellWidth <= 0 || cellHeight <= 0 || firstCell < 0 || cellCount <= 0) {
    throw std::runtime_error("invalid cell layout");
  }
  if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
    throw std::runtime_error("pixel data does not match its size");
  }
  // Partial cells at the right and bottom edges don't count: 70 x 40 pixels hold 2 x 1 cells of 32
  // x 32. A cell wider than the image gives 0 and is refused below, which keeps perRow above 0.
  int cells = (width / cellWidth) * (height / cellHeight);
  if (cells < firstCell + cellCount) {
    throw std::runtime_error("holds " + std::to_string(cells) + " cells of " +
                             std::to_string(cellWidth) + " x " + std::to_string(cellHeight) +
                             ", needs " + std::to_string(firstCell + cellCount));
  }
  return std::make_unique<Image>(width, height, std::move(rgba), cellWidth, cellHeight, firstCell,
                                 cellCount);
}

}  // namespace zw
