// A picture loaded from a PNG file and cut into equal cells, the way the sprite sheets are used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zw {

class Image {
 public:
  // An image of `cellCount` transparent cells, for runs that draw nowhere.
  static std::unique_ptr<Image> blank(int cellWidth, int cellHeight, int cellCount);

  Image(int width, int height, std::vector<std::uint8_t> rgba, int cellWidth, int cellHeight,
        int firstCell, int cellCount);

  int width() const { return width_; }
  int height() const { return height_; }
  int cellWidth() const { return cellWidth_; }
  int cellHeight() const { return cellHeight_; }
  int cellCount() const { return cellCount_; }
  bool hasCell(int cell) const { return cell >= 0 && cell < cellCount_; }
  // Top-left pixel of a cell; cells run row-major, cells per row = width / cell width.
  int cellX(int cell) const;
  int cellY(int cell) const;
  // Where row `y` of a cell starts in rgba(), in bytes; the row's pixels follow on from there.
  std::size_t cellRowStart(int cell, int y) const;
  // Straight (not premultiplied) RGBA, row-major, 4 bytes a pixel.
  const std::vector<std::uint8_t>& rgba() const { return rgba_; }
  // Expires when this image is gone, so a renderer that keeps textures per image can tell a new
  // picture from an old one that lived at the same address.
  std::weak_ptr<const void> lifetime() const { return lifetime_; }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
  int cellWidth_;
  int cellHeight_;
  int firstCell_;
  int cellCount_;
  std::shared_ptr<const void> lifetime_ = std::make_shared<const char>(0);
};

// Cuts decoded pixels (straight RGBA, row-major) into cells. Throws std::runtime_error when the
// layout is invalid, the pixels do not fill width x height, or there are fewer than
// firstCell + cellCount cells.
std::unique_ptr<Image> cutIntoCells(int width, int height, std::vector<std::uint8_t> rgba,
                                    int cellWidth, int cellHeight, int firstCell, int cellCount);

// Largest PNG side the game accepts; anything bigger is refused before any pixels are read.
inline constexpr int kMaxImageSide = 4096;

// Loads a PNG and cuts it into cells of cellWidth x cellHeight. Throws ResourceError naming the
// file when it cannot be read or decoded, or holds fewer than firstCell + cellCount cells.
// Pixels come out as the file stores them, without gamma or colour conversion; 16-bit channels
// keep their high byte. In a file with neither an alpha channel nor a transparency chunk, pure
// black pixels (all colour samples 0) become transparent. Backslashes in the path work as
// slashes. The browser build has no PNG decoder: its loader reads the pixels this one
// produced, saved at build time as raw RGBA (platform/raw_rgba.h).
std::unique_ptr<Image> loadAnimImage(const std::string& path, int cellWidth, int cellHeight,
                                     int firstCell, int cellCount);

// A whole decoded picture (a PNG, or its raw RGBA copy) in the form an Image keeps it: straight
// RGBA, row-major.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Decodes a PNG held in memory exactly as loadAnimImage decodes a file (same conversion, same
// transparency, same size limit). Throws ResourceError saying why it cannot.
Picture decodePng(std::span<const std::uint8_t> bytes);

}  // namespace zw
