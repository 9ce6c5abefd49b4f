// Saving a picture as a PNG file (screenshots), through libpng's simplified writing API, which
// reports its failures by return value.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace zw {

class PngWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes `rgba` (width x height, row after row, 4 bytes a pixel) as the PNG file `path`, first
// under a temporary name beside it, so that the file appears whole or not at all. Throws
// PngWriteError with the reason.
void writePng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, int width,
              int height);

}  // namespace zw
