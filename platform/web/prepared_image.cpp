// loadAnimImage for the browser, which has no PNG decoder: it reads the raw RGBA copy that the
// build made of each sheet with the desktop loader (tools/export_sheets.cpp), so the pixels are
// the desktop's, black made see-through included.
#include "platform/image.h"
#include "platform/raw_rgba.h"
#include "platform/text_file.h"

namespace zw {

std::unique_ptr<Image> loadAnimImage(const std::string& path, int cellWidth, int cellHeight,
                                     int firstCell, int cellCount) {
  return loadRawRgba(rawRgbaPath(platformPath(path)), cellWidth, cellHeight, firstCell, cellCount);
}

}  // namespace zw
