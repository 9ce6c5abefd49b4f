// PNG loading (the decoding itself is png_reader.c, which keeps libpng's jumps out of C++
// frames) and the sheet's transparency rule.
#include "platform/image.h"

#include <cerrno>
#include <cstring>
#include <new>

#include "platform/png_reader.h"
#include "platform/printable.h"
#include "platform/resource_error.h"
#include "platform/text_file.h"

namespace zw {

namespace {

struct PngReaderDeleter {
  void operator()(ZwPngReader* reader) const { zwPngClose(reader); }
};
using PngReaderPtr = std::unique_ptr<ZwPngReader, PngReaderDeleter>;

// A 16-bit channel keeps its high byte, the way libpng's png_set_strip_16 would reduce it: a
// sheet saved at 16 bits from 8-bit values (v * 257) comes back exactly as those values. A pixel
// is pure black only when all three 16-bit colour samples are 0, so a near-black such as
// (0, 0, 5) stays visible. Works in place: pixel i moves from byte 8 i to byte 4 i.
void reduceTo8Bits(std::vector<std::uint8_t>& pixels, bool hasAlpha) {
  const std::size_t count = pixels.size() / 8;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* wide = &pixels[i * 8];
    const bool black = (wide[0] | wide[1] | wide[2] | wide[3] | wide[4] | wide[5]) == 0;
    const std::uint8_t alpha = !hasAlpha && black ? 0 : wide[6];
    const std::uint8_t red = wide[0], green = wide[2], blue = wide[4];
    std::uint8_t* narrow = &pixels[i * 4];
    narrow[0] = red;
    narrow[1] = green;
    narrow[2] = blue;
    narrow[3] = alpha;
  }
  pixels.resize(count * 4);
  pixels.shrink_to_fit();
}

void makeBlackTransparent(std::vector<std::uint8_t>& pixels) {
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    if (pixels[i] == 0 && pixels[i + 1] == 0 && pixels[i + 2] == 0) pixels[i + 3] = 0;
  }
}

Picture decode(ZwPngReader* reader) {
  if (!reader) throw std::bad_alloc();
  ZwPngHeader header{};
  switch (zwPngReadHeader(reader, unsigned(kMaxImageSide), &header)) {
    case ZW_PNG_OK:
      break;
    case ZW_PNG_TOO_LARGE:
      throw ResourceError("image larger than " + std::to_string(kMaxImageSide) + " x " +
                          std::to_string(kMaxImageSide) + " pixels");
    default:
      throw ResourceError(std::string("not a readable PNG image (") + zwPngMessage(reader) + ")");
  }
  Picture picture;
  picture.width = int(header.width);
  picture.height = int(header.height);
  picture.rgba.resize(std::size_t(header.width) * header.height * 4 *
                      std::size_t(header.bytesPerSample));
  if (zwPngReadPixels(reader, picture.rgba.data(), picture.rgba.size()) != ZW_PNG_OK) {
    throw ResourceError(std::string("broken PNG image (") + zwPngMessage(reader) + ")");
  }
  // Without alpha, pure black is the see-through colour; with it, black stays black.
  if (header.bytesPerSample == 2) {
    reduceTo8Bits(picture.rgba, header.hasAlpha != 0);
  } else if (!header.hasAlpha) {
    makeBlackTransparent(picture.rgba);
  }
  return picture;
}

std::unique_ptr<Image> loadCells(const std::string& native, int cellWidth, int cellHeight,
                                 int firstCell, int cellCount) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(native.c_str(), "rb"),
                                                       &std::fclose);
  if (!file) {
    const int reason = errno;
    throw ResourceError(std::strerror(reason));
  }
  Picture picture = decode(PngReaderPtr(zwPngOpenFile(file.get())).get());
  return cutIntoCells(picture.width, picture.height, std::move(picture.rgba), cellWidth, cellHeight,
                      firstCell, cellCount);
}

}  // namespace

std::unique_ptr<Image> loadAnimImage(const std::string& path, int cellWidth, int cellHeight,
                                     int firstCell, int cellCount) {
  const std::string native = platformPath(path);
  try {
    return loadCells(native, cellWidth, cellHeight, firstCell, cellCount);
  } catch (const std::runtime_error& e) {
    throw ResourceError("cannot load " + printable(native) + ": " + e.what());
  } catch (const std::bad_alloc&) {
    throw ResourceError("cannot load " + printable(native) + ": out of memory");
  }
}

Picture decodePng(std::span<const std::uint8_t> bytes) {
  return decode(PngReaderPtr(zwPngOpenMemory(bytes.data(), bytes.size())).get());
}

}  // namespace zw
