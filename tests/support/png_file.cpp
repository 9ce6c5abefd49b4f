// Test PNGs: libpng's simplified writer for plain layouts, its full writer for every colour
// type, bit depth, transparency chunk, interlacing and colour chunk a sheet may come with.
#include "support/png_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace zw::test {

// Stores test pictures as PNG files by two routes. writePng hands the pixels to libpng's
// simplified API, while writePngAs has encode turn 16-bit RGBA samples into packed rows, a palette
// and chunk flags, which writeEncoded then passes to the full writer. Encoding is finished before
// that writer starts, because its errors leave by longjmp, which must not skip destructors. Both
// routes create the folder and report failure as an exception.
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
    // libpng wants entries, not bytes: 12 bytes of an RGB colormap are 12 / 3 = 4 entries.
    png.colormap_entries = png_uint_32(colormap.size() / PNG_IMAGE_SAMPLE_CHANNELS(format));
  }
  // The second 0 is the row stride, which tells libpng that the rows follow each other without
  // padding.
  if (!png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0,
                               colormap.empty() ? nullptr : colormap.data())) {
    throw std::runtime_error("cannot write " + path + ": " + png.message);
  }
}

namespace {

// Everything the full writer needs, worked out before libpng is called.
struct EncodedPng {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int bitDepth = 8;
  int colourType = PNG_COLOR_TYPE_RGB;
  int interlace = PNG_INTERLACE_NONE;
  std::vector<png_color> palette;
  std::vector<png_byte> paletteAlpha;  // tRNS of a palette file
  bool colourKey = false;              // tRNS of a grey or RGB file: pure black
  bool gAMA = false, sRGB = false, iCCP = false, cHRM = false;
  std::vector<png_byte> iccProfile;
  std::vector<std::vector<png_byte>> rows;
  std::vector<png_bytep> rowPointers;
};

// libpng requires that an error handler does not return, hence the jump. The text is first copied
// into the buffer given to png_create_write_struct, which must hold at least the 200 bytes named
// here.
void onWriteError(png_structp png, png_const_charp message) {
  std::snprintf(static_cast<char*>(png_get_error_ptr(png)), 200, "%s", message);
  png_longjmp(png, 1);
}

// libpng reports write errors by longjmp back here. Only this frame and libpng's own lie in
// between, and this frame holds nothing with a destructor.
bool writeEncoded(const EncodedPng& e, std::FILE* file, char* message) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, message, onWriteError, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // setjmp yields 0 when it is set up and non-zero when onWriteError jumps back, so a missing info
  // struct and a later write error share one clean-up.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  // The header comes before the other chunks because libpng checks them against its colour type
  // and bit depth.
  png_set_IHDR(png, info, e.width, e.height, e.bitDepth, e.colourType, e.interlace,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!e.palette.empty()) png_set_PLTE(png, info, e.palette.data(), int(e.palette.size()));
  if (!e.paletteAlpha.empty()) {
    png_set_tRNS(png, info, e.paletteAlpha.data(), int(e.paletteAlpha.size()), nullptr);
  }
  if (e.colourKey) {
    png_color_16 black{};
    png_set_tRNS(png, info, nullptr, 0, &black);
  }
  // A display gamma of 1/2.2 and sRGB's primaries: what a paint program writes.
  if (e.gAMA) png_set_gAMA_fixed(png, info, 45455);
  if (e.sRGB) png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  if (e.cHRM) {
    png_set_cHRM_fixed(png, info, 31270, 32900, 64000, 33000, 30000, 60000, 15000, 6000);
  }
  if (e.iCCP) {
    png_set_iCCP(png, info, "test profile", PNG_COMPRESSION_TYPE_BASE, e.iccProfile.data(),
                 png_uint_32(e.iccProfile.size()));
  }
  png_write_info(png, info);
  if (e.interlace != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
  // The cast only satisfies libpng's non-const signature; the rows are read, not changed.
  png_write_image(png, const_cast<png_bytepp>(e.rowPointers.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Most significant byte first, as ICC profiles store numbers: 132 becomes 00 00 00 84 in hex. The
// four bytes from `at` on must already exist.
void putBigEndian(std::vector<png_byte>& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + std::size_t(i)] = png_byte(value >> (24 - 8 * i));
}

// The smallest colour profile libpng accepts: a header and an empty tag table.
std::vector<png_byte> minimalIccProfile(bool grey) {
  // 128 header bytes and a 4-byte tag count, which stays 0.
  std::vector<png_byte> profile(132, 0);
  putBigEndian(profile, 0, 132);         // size
  putBigEndian(profile, 8, 0x02100000);  // version 2.1
  std::memcpy(&profile[12], "mntr", 4);
  // libpng rejects a profile whose colour space disagrees with the file's colour type, so grey
  // files need their own; palette files count as RGB.
  std::memcpy(&profile[16], grey ? "GRAY" : "RGB ", 4);
  std::memcpy(&profile[20], "XYZ ", 4);
  std::memcpy(&profile[36], "acsp", 4);
  // X, Y and Z are 16.16 fixed point: 0xF6D6 is 63190, and 63190 / 65536 is about 0.9642, while Y
  // is exactly 1.
  putBigEndian(profile, 68, 0x0000F6D6);  // D50 white
  putBigEndian(profile, 72, 0x00010000);
  putBigEndian(profile, 76, 0x0000D32D);
  return profile;
}

// A 16-bit sample at `depth` bits; throws unless that loses nothing.
unsigned sampleAt(std::uint16_t value, int depth) {
  // Keeps the top bits, then scales them back to 16 bits to see whether anything was lost. At
  // depth 4, 0x7777 gives 7, and 7 * 65535 / 15 is 0x7777 again; 0x7778 also gives 7 and therefore
  // throws. Even at depth 16 the product fits 32 unsigned bits.
  const unsigned reduced = unsigned(value) >> (16 - depth);
  const unsigned maximum = (1u << depth) - 1;
  if (reduced * 65535u / maximum != value) {
    throw std::invalid_argument("sample " + std::to_string(value) + " does not fit " +
                                std::to_string(depth) + " bits");
  }
  return reduced;
}

// Appends one value of `depth` bits to a row, packing values below 8 bits from the high bit on.
void appendValue(std::vector<png_byte>& row, std::size_t& bits, unsigned value, int depth) {
  if (depth == 16) {
    row.push_back(png_byte(value >> 8));
    row.push_back(png_byte(value));
  } else if (depth == 8) {
    row.push_back(png_byte(value));
  } else {
    // Depths here are 1, 2 or 4, so a value does not straddle two bytes. At depth 2 with 4 bits
    // already written, the value 3 is shifted by 8 - 2 - 4 = 2 and adds 0x0C.
    if (bits % 8 == 0) row.push_back(0);
    row.back() = png_byte(row.back() | (value << (8 - depth - int(bits % 8))));
  }
  bits += std::size_t(depth);
}

using Pixel = std::array<std::uint16_t, 4>;

// Packs the pixels in one pass and, for palette files, collects the colours in order of first
// appearance, so the palette itself can be built only after the last pixel. Throws
// std::invalid_argument when a sample, a grey pixel or the number of colours does not fit the
// layout.
EncodedPng encode(int width, int height, const std::vector<std::uint16_t>& rgba16,
                  const PngLayout& layout) {
  EncodedPng e;
  e.width = png_uint_32(width);
  e.height = png_uint_32(height);
  e.bitDepth = layout.bitDepth;
  e.colourType = layout.colourType;
  e.interlace = layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE;
  for (const std::string& chunk : layout.chunks) {
    // Names other than these four set nothing and raise no error.
    e.gAMA |= chunk == "gAMA";
    e.sRGB |= chunk == "sRGB";
    e.iCCP |= chunk == "iCCP";
    e.cHRM |= chunk == "cHRM";
  }
  const bool grey = (layout.colourType & PNG_COLOR_MASK_COLOR) == 0;
  if (e.iCCP) e.iccProfile = minimalIccProfile(grey);
  const bool palette = layout.colourType == PNG_COLOR_TYPE_PALETTE;
  const bool alpha = (layout.colourType & PNG_COLOR_MASK_ALPHA) != 0;
  e.colourKey = layout.transparency && !palette;

  std::vector<Pixel> paletteColours;
  for (int y = 0; y < height; ++y) {
    std::vector<png_byte> row;
    // Starts again at 0 for each row, because every PNG row begins on a fresh byte.
    std::size_t bits = 0;
    for (int x = 0; x < width; ++x) {
      const std::size_t at = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
      Pixel p{rgba16[at], rgba16[at + 1], rgba16[at + 2], rgba16[at + 3]};
      // Without an alpha channel or palette transparency, alpha is not stored.
      if (!alpha && !(palette && layout.transparency)) p[3] = 65535;
      if (palette) {
        // Alpha takes part in the comparison: with palette transparency, one colour at two alphas
        // needs two entries.
        auto found = std::find(paletteColours.begin(), paletteColours.end(), p);
        if (found == paletteColours.end()) {
          paletteColours.push_back(p);
          // push_back may have moved the vector's storage, so the iterator is taken anew.
          found = paletteColours.end() - 1;
        }
        // An index too large for the bit depth can be packed here; the size check after the loop
        // then throws and the rows are dropped.
        appendValue(row, bits, unsigned(found - paletteColours.begin()), e.bitDepth);
        continue;
      }
      if (grey && (p[0] != p[1] || p[0] != p[2])) {
        throw std::invalid_argument("a grey file holds only greys");
      }
      const int colourChannels = grey ? 1 : 3;
      for (int c = 0; c < colourChannels; ++c) {
        appendValue(row, bits, sampleAt(p[std::size_t(c)], e.bitDepth), e.bitDepth);
      }
      if (alpha) appendValue(row, bits, sampleAt(p[3], e.bitDepth), e.bitDepth);
    }
    e.rows.push_back(std::move(row));
  }
  if (palette) {
    // At bit depth 2, four colours pass and a fifth throws.
    if (paletteColours.size() > (1u << e.bitDepth)) {
      throw std::invalid_argument("too many colours for the palette's bit depth");
    }
    for (const Pixel& p : paletteColours) {
      // Palette entries have 8 bits per channel whatever the depth of the indices, so their
      // samples must be multiples of 257.
      e.palette.push_back(png_color{png_byte(sampleAt(p[0], 8)), png_byte(sampleAt(p[1], 8)),
                                    png_byte(sampleAt(p[2], 8))});
      if (layout.transparency) e.paletteAlpha.push_back(png_byte(sampleAt(p[3], 8)));
    }
  }
  // Moving the result keeps the row buffers in place and these pointers valid; a copy would still
  // point into the original's rows.
  for (auto& row : e.rows) e.rowPointers.push_back(row.data());
  return e;
}

}  // namespace

// Encodes before touching the disk, so a picture that does not fit the layout creates no folder
// and leaves an existing file as it was.
void writePngAs(const std::string& path, int width, int height,
                const std::vector<std::uint16_t>& rgba16, const PngLayout& layout) {
  const EncodedPng encoded = encode(width, height, rgba16, layout);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                       &std::fclose);
  if (!file) throw std::runtime_error("cannot write " + path);
  // The preset text remains when writeEncoded fails before libpng reports an error.
  char message[200] = "unknown error";
  if (!writeEncoded(encoded, file.get(), message)) {
    throw std::runtime_error("cannot write " + path + ": " + message);
  }
}

}  // namespace zw::test
