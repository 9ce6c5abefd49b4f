// PNG files written by tests, in whatever channel layout, bit depth and chunk set a test needs.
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

// How a picture is stored by writePngAs: any colour type and bit depth PNG allows.
struct PngLayout {
  int colourType = PNG_COLOR_TYPE_RGB;  // PNG_COLOR_TYPE_...
  int bitDepth = 8;                     // 1, 2, 4, 8 or 16, as the colour type allows
  // A tRNS chunk: palette entries get the picture's alpha; grey and RGB files name pure black
  // as their transparent colour.
  bool transparency = false;
  bool interlaced = false;          // Adam7
  std::vector<std::string> chunks;  // any of "gAMA", "sRGB", "iCCP", "cHRM", written before IDAT
};

// Writes width x height pixels given as RGBA samples at 16 bits (v * 257 stands for the 8-bit
// value v) in `layout`. Each stored sample must fit the layout's bit depth exactly, and a grey
// file needs equal red, green and blue; alpha is stored only by layouts with an alpha channel or
// palette transparency. Throws when the picture does not fit or the file cannot be written.
void writePngAs(const std::string& path, int width, int height,
                const std::vector<std::uint16_t>& rgba16, const PngLayout& layout);

}  // namespace zw::test
