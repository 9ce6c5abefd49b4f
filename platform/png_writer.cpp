// The PNG file's writing and its rename into place.
#include "platform/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace zw {

namespace fs = std::filesystem;

void writePng(const fs::path& path, const std::vector<std::uint8_t>& rgba, int width, int height) {
  // libpng receives only a pointer to the pixels, so the length is checked here: 640 x 480 needs
  // exactly 1,228,800 bytes.
  if (rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
    throw PngWriteError("the picture is not " + std::to_string(width) + " x " +
                        std::to_string(height) + " pixels");
  }
  fs::path temporary = path;
  // Appends to the whole name, so shot.png is written as shot.png.new in the same directory.
  temporary += ".new";
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(width);
  png.height = png_uint_32(height);
  png.format = PNG_FORMAT_RGBA;
  std::error_code error;
  // Cleared so that a nonzero value afterwards dates from this write, not from an earlier call.
  errno = 0;
  // The second zero is the row stride: rows are packed, width * 4 bytes apart.
  if (!png_image_write_to_file(&png, temporary.string().c_str(), 0, rgba.data(), 0, nullptr)) {
    // libpng's message says what failed; the system's reason, where there is one, why.
    const std::string why = std::string(png.message) +
                            (errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : "");
    png_image_free(&png);
    fs::remove(temporary, error);
    throw PngWriteError(why);
  }
  // Replaces a file already at `path`.
  fs::rename(temporary, path, error);
  if (error) {
    fs::remove(temporary, error);
    throw PngWriteError(error.message());
  }
}

}  // namespace zw
