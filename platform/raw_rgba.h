// Decoded pictures saved as raw RGBA: a one-line text header ("zwackel-rgba WIDTH HEIGHT") and
// the pixels. The build decodes the sheets with the desktop's PNG loader and saves them this way,
// so a platform without a decoder (the browser) draws exactly the desktop's pixels.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zw {

class Image;

// Where the raw copy of a sheet goes: the same path with ".rgba" in place of ".png".
std::string rawRgbaPath(std::string_view pngPath);

// Saves the whole picture of `image`; throws ResourceError naming the file when it cannot.
void writeRawRgba(const std::string& path, const Image& image);

// Reads a file written by writeRawRgba and cuts it into cells, as loadAnimImage does. Throws
// ResourceError naming the file when it cannot be read, is not such a file, or holds fewer than
// firstCell + cellCount cells.
std::unique_ptr<Image> loadRawRgba(const std::string& path, int cellWidth, int cellHeight,
                                   int firstCell, int cellCount);

}  // namespace zw
