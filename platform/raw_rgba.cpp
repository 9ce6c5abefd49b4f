// Writing and reading raw RGBA pictures.
#include "platform/raw_rgba.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/image.h"
#include "platform/printable.h"
#include "platform/resource_error.h"

namespace zw {

namespace {

// Stores a decoded picture as a text header followed by its bytes, and turns such a file back into
// cells. Reading checks the header, then the size, then the exact byte count, and only then are
// the cells cut. Failed file operations and rejected contents reach the caller as a ResourceError
// carrying the path.
constexpr const char* kMagic = "zwackel-rgba";

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File open(const std::string& path, const char* mode) {
  return File(std::fopen(path.c_str(), mode), &std::fclose);
}

}  // namespace

std::string rawRgbaPath(std::string_view pngPath) {
  std::string path(pngPath);
  constexpr std::string_view kPng = ".png";
  // The match is exact and case-sensitive: "a.png" gives "a.rgba", but "a.PNG" gives "a.PNG.rgba".
  if (path.size() >= kPng.size() &&
      path.compare(path.size() - kPng.size(), kPng.size(), kPng) == 0) {
    path.resize(path.size() - kPng.size());
  }
  return path + ".rgba";
}

void writeRawRgba(const std::string& path, const Image& image) {
  File file = open(path, "wb");
  bool written = false;
  if (file) {
    const std::vector<std::uint8_t>& pixels = image.rgba();
    written = std::fprintf(file.get(), "%s %d %d\n", kMagic, image.width(), image.height()) > 0 &&
              std::fwrite(pixels.data(), 1, pixels.size(), file.get()) == pixels.size();
    // Closing flushes buffered bytes, so its result counts too. It stands before the && so that a
    // failed write still closes the file, and release() keeps the deleter from closing it twice.
    written = std::fclose(file.release()) == 0 && written;
  }
  if (!written) {
    const int reason = errno;
    throw ResourceError("cannot write " + printable(path) + ": " + std::strerror(reason));
  }
}

namespace {

Picture readRawRgba(const std::string& path) {
  File file = open(path, "rb");
  if (!file) {
    const int reason = errno;
    throw std::runtime_error(std::strerror(reason));
  }
  Picture raw;
  char magic[16] = {};
  // %15s leaves room for the terminator in magic. The newline is read separately because
  // whitespace in the format would also swallow leading pixel bytes that look like blanks.
  if (std::fscanf(file.get(), "%15s %d %d", magic, &raw.width, &raw.height) != 3 ||
      std::strcmp(magic, kMagic) != 0 || std::fgetc(file.get()) != '\n') {
    throw std::runtime_error("not a raw RGBA picture");
  }
  if (raw.width <= 0 || raw.height <= 0 || raw.width > kMaxImageSide ||
      raw.height > kMaxImageSide) {
    throw std::runtime_error("picture size out of range");
  }
  raw.rgba.resize(std::size_t(raw.width) * std::size_t(raw.height) * 4);
  // One byte too many is refused just like one too few.
  if (std::fread(raw.rgba.data(), 1, raw.rgba.size(), file.get()) != raw.rgba.size() ||
      std::fgetc(file.get()) != EOF) {
    throw std::runtime_error("pixel data does not match the picture size");
  }
  return raw;
}

}  // namespace

std::unique_ptr<Image> loadRawRgba(const std::string& path, int cellWidth, int cellHeight,
                                   int firstCell, int cellCount) {
  try {
    Picture raw = readRawRgba(path);
    return cutIntoCells(raw.width, raw.height, std::move(raw.rgba), cellWidth, cellHeight,
                        firstCell, cellCount);
  } catch (const std::runtime_error& e) {
    throw ResourceError("cannot load " + printable(path) + ": " + e.what());
  }
}

}  // namespace zw
