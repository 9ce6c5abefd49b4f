// PNG loading with libpng's simplified API, which reports errors without jumping across C++
// frames, and the cutting of images into cells.
#include "platform/image.h"

#include <png.h>

#include <cerrno>
#include <cstring>

#include "platform/text_file.h"

namespace zw {

namespace {
std::uint64_t nextSerial() {
  static std::uint64_t made = 0;
  return ++made;
}
}  // namespace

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
      cellCount_(cellCount),
      serial_(nextSerial()) {}

int Image::cellX(int cell) const {
  int perRow = width_ / cellWidth_;
  return ((firstCell_ + cell) % perRow) * cellWidth_;
}

int Image::cellY(int cell) const {
  int perRow = width_ / cellWidth_;
  return ((firstCell_ + cell) / perRow) * cellHeight_;
}

namespace {

ImageLoad failure(std::string why) { return {nullptr, std::move(why)}; }

}  // namespace

ImageLoad loadAnimImage(const std::string& path, int cellWidth, int cellHeight, int firstCell,
                        int cellCount) {
  if (cellWidth <= 0 || cellHeight <= 0 || firstCell < 0 || cellCount <= 0) {
    return failure("invalid cell layout");
  }
  std::string native = platformPath(path);
  std::FILE* file = std::fopen(native.c_str(), "rb");
  if (!file) return failure(std::strerror(errno));

  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_stdio(&png, file)) {
    std::string why = png.message[0] ? png.message : "not a PNG file";
    png_image_free(&png);
    std::fclose(file);
    return failure("not a readable PNG image (" + why + ")");
  }
  if (png.width > unsigned(kMaxImageSide) || png.height > unsigned(kMaxImageSide)) {
    png_image_free(&png);
    std::fclose(file);
    return failure("image larger than " + std::to_string(kMaxImageSide) + " x " +
                   std::to_string(kMaxImageSide) + " pixels");
  }
  const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  png.format = PNG_FORMAT_RGBA;
  int width = int(png.width), height = int(png.height);
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
  bool decoded = png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr) != 0;
  std::string why = png.message;
  png_image_free(&png);
  std::fclose(file);
  if (!decoded) return failure("broken PNG image (" + why + ")");

  int cells = (width / cellWidth) * (height / cellHeight);
  if (cells < firstCell + cellCount) {
    return failure("holds " + std::to_string(cells) + " cells of " + std::to_string(cellWidth) +
                   " x " + std::to_string(cellHeight) + ", needs " +
                   std::to_string(firstCell + cellCount));
  }
  if (!hasAlpha) {
    // Without an alpha channel, pure black is the see-through colour.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
      if (pixels[i] == 0 && pixels[i + 1] == 0 && pixels[i + 2] == 0) pixels[i + 3] = 0;
    }
  }
  return {std::make_unique<Image>(width, height, std::move(pixels), cellWidth, cellHeight,
                                  firstCell, cellCount),
          {}};
}

}  // namespace zw
