// Saving a picture as a PNG file (screenshots), encoded in memory by libpng's simplified writing
// API and written as files replaced whole are (platform/atomic_file.h), so that a failure keeps
// the system's own reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/atomic_file.h"

namespace zw {

class PngWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The PNG file's bytes for `rgba` (width x height, row after row, 4 bytes a pixel). Throws
// PngWriteError with the reason.
std::string encodePng(const std::vector<std::uint8_t>& rgba, int width, int height);

// Writes the picture as the PNG file `path`, replacing it whole. Throws PngWriteError with the
// reason.
void writePng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, int width,
              int height);

// Writes the picture under the first free name of `names` (never over another file); returns
// the name taken. Throws PngWriteError with the reason.
std::filesystem::path writePngUnderFreeName(const NameSeries& names,
                                            const std::vector<std::uint8_t>& rgba, int width,
                                            int height);

}  // namespace zw
