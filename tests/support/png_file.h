// PNG files written by tests, in whatever channel layout a test needs.
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zw::test {

// Writes width x height `pixels` (channels as `format` says, e.g. PNG_FORMAT_RGB) to `path`,
// creating its folder; a colour-mapped format takes `colormap` as its palette. Throws when the
// file cannot be written.
void writePng(const std::string& path, int width, int height, png_uint_32 format,
              const std::vector<std::uint8_t>& pixels,
              const std::vector<std::uint8_t>& colormap = {});

}  // namespace zw::test
