// Test PNGs through libpng's simplified writer.
#include "support/png_file.h"

#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace zw::test {

void writePng(const std::string& path, int width, int height, png_uint_32 format,
              const std::vector<std::uint8_t>& pixels, const std::vector<std::uint8_t>& colormap) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(width);
  png.height = png_uint_32(height);
  png.format = format;
  if (!colormap.empty()) {
    png.colormap_entries = png_uint_32(colormap.size() / PNG_IMAGE_SAMPLE_CHANNELS(format));
  }
  if (!png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0,
                               colormap.empty() ? nullptr : colormap.data())) {
    throw std::runtime_error("cannot write " + path + ": " + png.message);
  }
}

}  // namespace zw::test
