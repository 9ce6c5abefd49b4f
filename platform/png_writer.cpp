// The PNG file's encoding in memory and its writing.
#include "platform/png_writer.h"

#include <png.h>

#include <cstring>

namespace zw {

namespace fs = std::filesystem;

std::string encodePng(const std::vector<std::uint8_t>& rgba, int width, int height) {
  // The signs are tested before the casts, which would turn a negative side into a huge one.
  // libpng gets only a pointer, so the size must match exactly: 320 x 200 needs 256000 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
    throw PngWriteError("the picture is not " + std::to_string(width) + " x " +
                        std::to_string(height) + " pixels");
  }
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(width);
  png.height = png_uint_32(height);
  png.format = PNG_FORMAT_RGBA;
  // Room for the largest file the picture can make, so that it is encoded once.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  // `size` goes in as the buffer's room and comes back as the bytes written. The first 0 concerns
  // 16-bit input only; the second, the row stride, means rows packed without gaps.
  if (png_image_write_to_memory(&png, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) {
    bytes.resize(size);
    return bytes;
  }
  const std::string why = png.message;
  png_image_free(&png);
  throw PngWriteError(why);
}

void writePng(const fs::path& path, const std::vector<std::uint8_t>& rgba, int width, int height) {
  // Encoded before the path is touched, so a picture that cannot be encoded leaves an existing
  // file as it was.
  const std::string bytes = encodePng(rgba, width, height);
  try {
    writeFileAtomically(path, bytes);
  } catch (const AtomicWriteError& e) {
    throw PngWriteError(e.what());
  }
}

fs::path writePngUnderFreeName(const NameSeries& names, const std::vector<std::uint8_t>& rgba,
                               int width, int height) {
  // Encoding first means a failure here uses up no name.
  const std::string bytes = encodePng(rgba, width, height);
  try {
    return writeFileUnderFreeName(names, bytes);
  } catch (const AtomicWriteError& e) {
    throw PngWriteError(e.what());
  }
}

}  // namespace zw
