// PNG loading with libpng's simplified API, which reports errors without jumping across C++
// frames.
#include "platform/image.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/printable.h"
#include "platform/resource_error.h"
#include "platform/text_file.h"

namespace zw {

namespace {

// Frees libpng's decoding state however the load ends.
struct PngReader {
  PngReader() {
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
  }
  ~PngReader() { png_image_free(&png); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  std::string message() const { return png.message[0] ? png.message : "not a PNG file"; }

  png_image png;
};

std::vector<std::uint8_t> decodePng(std::FILE* file, int& width, int& height, bool& hasAlpha) {
  PngReader reader;
  png_image& png = reader.png;
  if (!png_image_begin_read_from_stdio(&png, file)) {
    throw std::runtime_error("not a readable PNG image (" + reader.message() + ")");
  }
  if (png.width > unsigned(kMaxImageSide) || png.height > unsigned(kMaxImageSide)) {
    throw std::runtime_error("image larger than " + std::to_string(kMaxImageSide) + " x " +
                             std::to_string(kMaxImageSide) + " pixels");
  }
  hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  png.format = PNG_FORMAT_RGBA;
  width = int(png.width);
  height = int(png.height);
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
    throw std::runtime_error("broken PNG image (" + reader.message() + ")");
  }
  return pixels;
}

std::unique_ptr<Image> loadCells(const std::string& native, int cellWidth, int cellHeight,
                                 int firstCell, int cellCount) {
  if (cellWidth <= 0 || cellHeight <= 0 || firstCell < 0 || cellCount <= 0) {
    throw std::runtime_error("invalid cell layout");
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(native.c_str(), "rb"),
                                                       &std::fclose);
  if (!file) {
    const int reason = errno;
    throw std::runtime_error(std::strerror(reason));
  }
  int width = 0, height = 0;
  bool hasAlpha = false;
  std::vector<std::uint8_t> pixels = decodePng(file.get(), width, height, hasAlpha);

  int cells = (width / cellWidth) * (height / cellHeight);
  if (cells < firstCell + cellCount) {
    throw std::runtime_error("holds " + std::to_string(cells) + " cells of " +
                             std::to_string(cellWidth) + " x " + std::to_string(cellHeight) +
                             ", needs " + std::to_string(firstCell + cellCount));
  }
  if (!hasAlpha) {
    // Without an alpha channel, pure black is the see-through colour.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
      if (pixels[i] == 0 && pixels[i + 1] == 0 && pixels[i + 2] == 0) pixels[i + 3] = 0;
    }
  }
  return std::make_unique<Image>(width, height, std::move(pixels), cellWidth, cellHeight, firstCell,
                                 cellCount);
}

}  // namespace

std::unique_ptr<Image> loadAnimImage(const std::string& path, int cellWidth, int cellHeight,
                                     int firstCell, int cellCount) {
  const std::string native = platformPath(path);
  try {
    return loadCells(native, cellWidth, cellHeight, firstCell, cellCount);
  } catch (const std::runtime_error& e) {
    throw ResourceError("cannot load " + printable(native) + ": " + e.what());
  }
}

}  // namespace zw
