// Checks how sprite sheets are loaded: how a PNG is cut into cells, which pixels turn
// see-through, that every colour type, bit depth and chunk set gives the stored pixels exactly,
// and that broken or oversized files fail politely.
#include "platform/image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/resource_error.h"
#include "support/png_file.h"
#include "support/temp_dir.h"

namespace zw {
namespace {

namespace fs = std::filesystem;

using Rgba = std::array<std::uint8_t, 4>;

// A scratch folder of PNG files, gone after each test.
class ImageFiles : public ::testing::Test {
 protected:
  // The `/` operator of `fs::path` puts in the separator, so `name` may hold a subfolder such as
  // `res/gfx.png`. Nothing is created here, which lets a test ask for the path of a file that does
  // not exist.
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  // Writes `pixels` (channels given by `format`) as a PNG; a colour-mapped format takes
  // `colormap` as its palette.
  std::string writePng(const std::string& name, int width, int height, png_uint_32 format,
                       const std::vector<std::uint8_t>& pixels,
                       const std::vector<std::uint8_t>& colormap = {}) const {
    std::string file = path(name);
    test::writePng(file, width, height, format, pixels, colormap);
    return file;
  }

  std::string writeBytes(const std::string& name, const std::string& bytes) const {
    std::string file = path(name);
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before its path goes back to the caller. Binary mode keeps the bytes of a
    // cut PNG unchanged on platforms that translate line ends.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  // Must stay declared above `dir_`: members are initialised in declaration order, and `dir_`
  // refers to the path this object owns.
  test::TempDir scratch_;
  const fs::path& dir_ = scratch_.path();
};

// Rows lie one after another without padding, four bytes a pixel: in a 4-wide image pixel (2, 1)
// starts at byte (1 * 4 + 2) * 4 = 24. There is no bounds check, so callers must pass a position
// inside the image.
Rgba pixelAt(const Image& image, int x, int y) {
  const std::uint8_t* p = &image.rgba()[(std::size_t(y) * image.width() + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// RGB pixels in which every 16 x 16 block carries its block column and row as red and green.
std::vector<std::uint8_t> blockCodedRgb(int width, int height) {
  std::vector<std::uint8_t> pixels;
  pixels.reserve(std::size_t(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Counting from 1 tells the first block apart from zeroed memory: x = 0..15 gives 1, x =
      // 16..31 gives 2. The value has to fit a byte; the largest sheet cut with it here is 512
      // pixels high, which ends at 1 + 511 / 16 = 32.
      pixels.push_back(std::uint8_t(1 + x / 16));
      pixels.push_back(std::uint8_t(1 + y / 16));
      // A constant blue keeps every pixel away from pure black, which would turn transparent in a
      // file without alpha and upset the expected alpha of 255.
      pixels.push_back(200);
    }
  }
  return pixels;
}

// One sheet size and its outcome. `name` becomes part of the test's name, so it may hold only
// letters, digits and underscores. `cellsPerRow` counts whole cells across, and is 0 for a sheet
// that must be refused.
struct SheetCase {
  const char* name;
  int width;
  int height;
  bool loads;
  int cellsPerRow;  // when it loads
};

// Joins the scratch folder with the parameter, so each sheet size runs as a separate test with a
// fresh folder.
class SheetLayout : public ImageFiles, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(SheetLayout, CutsCellsRowMajorAndIgnoresLeftoverPixels) {
  const SheetCase& sheet = GetParam();
  std::string file = writePng("sheet.png", sheet.width, sheet.height, PNG_FORMAT_RGB,
                              blockCodedRgb(sheet.width, sheet.height));
  // Returning here also keeps the refused cases, whose `cellsPerRow` is 0, away from the division
  // and remainder below.
  if (!sheet.loads) {
    EXPECT_THROW(loadAnimImage(file, 16, 16, 0, 256), ResourceError);
    return;
  }
  const std::unique_ptr<Image> loaded = loadAnimImage(file, 16, 16, 0, 256);
  const Image& image = *loaded;
  EXPECT_EQ(image.cellCount(), 256);
  EXPECT_EQ(image.cellWidth(), 16);
  EXPECT_EQ(image.cellHeight(), 16);
  // Example for the 8-wide sheet: cell 17 is column 17 % 8 = 1, row 17 / 8 = 2, so it lies at (16,
  // 32) and its corner pixel is {2, 3, 200, 255}. The ASSERT forms stop at the first wrong cell
  // instead of reporting up to 256 failures from one cause.
  for (int cell = 0; cell < 256; ++cell) {
    const int column = cell % sheet.cellsPerRow, row = cell / sheet.cellsPerRow;
    ASSERT_EQ(image.cellX(cell), column * 16) << "cell " << cell;
    ASSERT_EQ(image.cellY(cell), row * 16) << "cell " << cell;
    // The pixels at the cell's corner are the ones written for that block.
    const Rgba expected{std::uint8_t(1 + column), std::uint8_t(1 + row), 200, 255};
    ASSERT_EQ(pixelAt(image, image.cellX(cell), image.cellY(cell)), expected) << "cell " << cell;
    // Its last row starts that many rows of the whole sheet (leftover pixels and all) lower.
    ASSERT_EQ(
        image.cellRowStart(cell, 15),
        (std::size_t(row * 16 + 15) * std::size_t(sheet.width) + std::size_t(column * 16)) * 4)
        << "cell " << cell;
  }
  // Cell 16 starts the second row of a 16-wide sheet and the third of an 8-wide one.
  EXPECT_EQ(image.cellX(16), 0);
  // With 16 cells a row this is 16 * (16 / 16) = 16, with 8 a row it is 16 * (16 / 8) = 32.
  EXPECT_EQ(image.cellY(16), 16 * (16 / sheet.cellsPerRow));
}

// Only whole cells count. 271 x 263 still gives 16 columns and 16 rows, with 15 and 7 pixels left
// over, while 255 pixels across give 15 columns and so 15 * 16 = 240 cells, too few for 256. A 128
// x 128 sheet holds 8 * 8 = 64.
INSTANTIATE_TEST_SUITE_P(Sheets, SheetLayout,
                         ::testing::Values(SheetCase{"Square256", 256, 256, true, 16},
                                           SheetCase{"Tall128x512", 128, 512, true, 8},
                                           SheetCase{"LeftoverRightAndBottom", 271, 263, true, 16},
                                           SheetCase{"Only64Cells", 128, 128, false, 0},
                                           SheetCase{"OneColumnShort", 255, 256, false, 0},
                                           SheetCase{"OneRowShort", 256, 255, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 32 x 16 sheet of 8 x 8 cells has 4 columns and 2 rows, numbered 0 to 7. With first cell 3, the
// image's cell 0 is sheet cell 3 at (24, 0) and its cell 1 is sheet cell 4 at (0, 8). Five cells
// from 3 on end exactly at 7; a sixth would need number 8.
TEST_F(ImageFiles, FirstCellShiftsTheNumbering) {
  std::string file = writePng("tiles.png", 32, 16, PNG_FORMAT_RGB, blockCodedRgb(32, 16));
  std::unique_ptr<Image> image = loadAnimImage(file, 8, 8, 3, 5);
  EXPECT_EQ(image->cellCount(), 5);
  EXPECT_EQ(image->cellX(0), 24);
  EXPECT_EQ(image->cellY(1), 8);
  EXPECT_EQ(image->cellX(1), 0);
  EXPECT_THROW(loadAnimImage(file, 8, 8, 3, 6), ResourceError) << "8 cells hold no cell 8";
}

TEST_F(ImageFiles, WithoutAlphaOnlyPureBlackTurnsTransparent) {
  // Black, two colours a single step away from it, and white. The neighbours show that one
  // non-zero channel is enough to keep a pixel opaque, whether it is the first or the last.
  const std::vector<std::uint8_t> pixels{0, 0, 0, 0, 0, 1, 1, 0, 0, 255, 255, 255};
  std::unique_ptr<Image> image =
      loadAnimImage(writePng("rgb.png", 4, 1, PNG_FORMAT_RGB, pixels), 1, 1, 0, 4);
  EXPECT_EQ(pixelAt(*image, 0, 0), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(pixelAt(*image, 1, 0), (Rgba{0, 0, 1, 255}));
  EXPECT_EQ(pixelAt(*image, 2, 0), (Rgba{1, 0, 0, 255}));
  EXPECT_EQ(pixelAt(*image, 3, 0), (Rgba{255, 255, 255, 255}));
}

// An alpha channel in the file switches the black rule off: black with alpha 255 stays opaque, and
// a half-transparent colour comes back unscaled, not multiplied by its alpha.
TEST_F(ImageFiles, WithAlphaKeepsItsOwnAlphaAndOpaqueBlack) {
  const std::vector<std::uint8_t> pixels{0, 0, 0, 255, 10, 20, 30, 128, 50, 60, 70, 0};
  std::unique_ptr<Image> image =
      loadAnimImage(writePng("rgba.png", 3, 1, PNG_FORMAT_RGBA, pixels), 1, 1, 0, 3);
  EXPECT_EQ(pixelAt(*image, 0, 0), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(pixelAt(*image, 1, 0), (Rgba{10, 20, 30, 128}));
  // Only the alpha is checked, which leaves open what colour a fully transparent pixel carries.
  EXPECT_EQ(pixelAt(*image, 2, 0)[3], 0);
}

// A 2 x 1 file in one colour type and the two pixels it must load to. `pixels` holds channel
// values for the direct formats, but indices into `colormap` for the palette ones.
struct ColourTypeCase {
  const char* name;
  png_uint_32 format;
  std::vector<std::uint8_t> pixels;    // two pixels
  std::vector<std::uint8_t> colormap;  // for palette files
  Rgba first;
  Rgba second;
};

class ColourTypes : public ImageFiles, public ::testing::WithParamInterface<ColourTypeCase> {};

// The cells are 1 x 1, so cell count and pixel count agree and any tiny picture passes the layout
// check.
TEST_P(ColourTypes, DecodeToStraightRgba) {
  const ColourTypeCase& c = GetParam();
  std::string file = writePng("colours.png", 2, 1, c.format, c.pixels, c.colormap);
  std::unique_ptr<Image> image = loadAnimImage(file, 1, 1, 0, 2);
  EXPECT_EQ(pixelAt(*image, 0, 0), c.first);
  EXPECT_EQ(pixelAt(*image, 1, 0), c.second);
}

// Each type appears with and without alpha, and each pair contains black: without alpha it must
// vanish, with alpha 255 it must stay. In the plain palette case the indices are {1, 0}, so the
// first pixel is the second palette entry, and the black entry 0 comes out as {0, 0, 0, 0}.
INSTANTIATE_TEST_SUITE_P(
    Files, ColourTypes,
    ::testing::Values(
        ColourTypeCase{"Grey", PNG_FORMAT_GRAY, {0, 90}, {}, {0, 0, 0, 0}, {90, 90, 90, 255}},
        ColourTypeCase{
            "GreyAlpha", PNG_FORMAT_GA, {0, 255, 90, 40}, {}, {0, 0, 0, 255}, {90, 90, 90, 40}},
        ColourTypeCase{"Palette",
                       PNG_FORMAT_RGB_COLORMAP,
                       {1, 0},
                       {0, 0, 0, 200, 30, 40},
                       {200, 30, 40, 255},
                       {0, 0, 0, 0}},
        ColourTypeCase{"PaletteWithAlpha",
                       PNG_FORMAT_RGBA_COLORMAP,
                       {0, 1},
                       {0, 0, 0, 255, 200, 30, 40, 100},
                       {0, 0, 0, 255},
                       {200, 30, 40, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageFiles, UnreadableFilesFailWithAReason) {
  const std::string good = writePng("good.png", 64, 64, PNG_FORMAT_RGB, blockCodedRgb(64, 64));
  const std::string png = test::readFile(good);
  // Makes sure the cuts below really shorten the file: the 12-byte piece holds the 8-byte PNG
  // signature and just the length field of the first chunk.
  ASSERT_GT(png.size(), 100u);
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"missing", path("nothing-here.png")},
      {"empty", writeBytes("empty.png", "")},
      {"text", writeBytes("text.png", "1100021\n0000000\n")},
      {"header only", writeBytes("header.png", png.substr(0, 12))},
      {"cut in the pixel data", writeBytes("cut.png", png.substr(0, png.size() / 2))},
      {"a directory", dir_.string()},
  };
  for (const auto& c : cases) {
    // A plain EXPECT_THROW could not look at the message. Here a load that succeeds reaches
    // ADD_FAILURE, a `ResourceError` has its text checked, and an exception of another type leaves
    // the test and fails it.
    try {
      loadAnimImage(c.file, 16, 16, 0, 16);
      ADD_FAILURE() << c.name << " loaded";
    } catch (const ResourceError& error) {
      // The message must contain the path exactly as it was passed in, so that a user can tell
      // which file is at fault.
      EXPECT_NE(std::string(error.what()).find(c.file), std::string::npos) << error.what();
    }
  }
  // The control: 64 x 64 pixels hold 4 * 4 = 16 cells, so the same arguments succeed on the whole
  // file and the failures above come from the files, not from the layout asked for.
  EXPECT_NO_THROW(loadAnimImage(good, 16, 16, 0, 16)) << "the uncut file loads";
}

// The limit is inclusive and holds for each side separately: 4096 loads and 4097 does not, even
// where the other side is 1 and the whole image is only a few kilobytes.
TEST_F(ImageFiles, RefusesImagesBeyond4096PixelsASide) {
  const struct {
    int width;
    int height;
    bool loads;
  } cases[] = {{4097, 1, false}, {1, 4097, false}, {4096, 1, true}, {1, 4096, true}};
  for (const auto& c : cases) {
    std::vector<std::uint8_t> pixels(std::size_t(c.width) * c.height * 3, 255);
    // The cases share one file name, so each has to be loaded before the next is written.
    std::string file = writePng("big.png", c.width, c.height, PNG_FORMAT_RGB, pixels);
    if (c.loads) {
      EXPECT_NO_THROW(loadAnimImage(file, 1, 1, 0, 1)) << c.width << " x " << c.height;
    } else {
      EXPECT_THROW(loadAnimImage(file, 1, 1, 0, 1), ResourceError) << c.width << " x " << c.height;
    }
  }
}

TEST_F(ImageFiles, BackslashesInThePathWorkAsSlashes) {
  fs::create_directory(dir_ / "res");
  writePng("res/gfx.png", 16, 16, PNG_FORMAT_RGB, blockCodedRgb(16, 16));
  // On POSIX systems a backslash is an ordinary character in a file name, so this path finds the
  // file only if the loader turns it into slashes first.
  std::unique_ptr<Image> image = loadAnimImage(dir_.string() + "\\res\\gfx.png", 16, 16, 0, 1);
  EXPECT_EQ(pixelAt(*image, 0, 0), (Rgba{1, 1, 200, 255}));
}

TEST_F(ImageFiles, RejectsCellLayoutsWithoutCells) {
  std::string file = writePng("one.png", 16, 16, PNG_FORMAT_RGB, blockCodedRgb(16, 16));
  // In order: zero width, zero height, a negative first cell, no cells at all, and a cell wider
  // than the sheet, where 16 / 32 leaves zero columns.
  const struct {
    int cellWidth, cellHeight, firstCell, cellCount;
  } cases[] = {{0, 16, 0, 1}, {16, 0, 0, 1}, {16, 16, -1, 1}, {16, 16, 0, 0}, {32, 16, 0, 1}};
  for (const auto& c : cases) {
    EXPECT_THROW(loadAnimImage(file, c.cellWidth, c.cellHeight, c.firstCell, c.cellCount),
                 ResourceError)
        << c.cellWidth << " " << c.cellHeight << " " << c.firstCell << " " << c.cellCount;
  }
}

// ---------------------------------------------------------------------------------------------
// One picture, many ways of storing it: every layout must load to exactly the same RGBA.

using Samples = std::vector<std::uint16_t>;

// The common source for all storage variants, four samples a pixel in row order. Multiplying by
// 257 repeats the byte, 200 * 257 = 0xC8C8, so the high byte gives back the 8-bit value exactly.
struct Picture16 {
  int width;
  int height;
  Samples rgba16;  // v * 257 for the 8-bit value v; black pixels carry alpha 0
};

// An 8-bit RGB picture as 16-bit RGBA samples, black see-through as a sheet shows it.
Picture16 pictureOf(int width, int height, const std::vector<Rgba>& palette,
                    const std::vector<int>& indices) {
  Picture16 picture{width, height, {}};
  for (int index : indices) {
    const Rgba& c = palette[std::size_t(index)];
    // The palette's own alpha is never read; transparency follows from the colour alone. That way
    // files that store alpha and files that rely on the black rule must load to the same pixels.
    const bool black = c[0] == 0 && c[1] == 0 && c[2] == 0;
    for (int i = 0; i < 3; ++i) picture.rgba16.push_back(std::uint16_t(c[std::size_t(i)] * 257));
    picture.rgba16.push_back(black ? 0 : 65535);
  }
  return picture;
}

// 9 x 7, so that Adam7's passes end in part blocks; the indices make a lopsided pattern.
std::vector<int> patternOf(int colours) {
  std::vector<int> indices;
  for (int y = 0; y < 7; ++y) {
    // Example: x = 2, y = 1 gives 4 + 3 + 2 = 9, and 9 % 4 = 1. No term is negative, so the result
    // is always a valid index below `colours`. The first column alone, 3 * y, already runs through
    // all four indices.
    for (int x = 0; x < 9; ++x) indices.push_back((x * x + 3 * y + x * y) % colours);
  }
  return indices;
}

// Four greys, one of them black: fits every grey depth from 2 bits on and a 2-bit palette.
const Picture16& greys() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. The
  // levels are multiples of 85 = 255 / 3, which 2 bits store as 0 to 3 and 4 bits as 0, 5, 10 and
  // 15, without loss.
  static const Picture16 picture = pictureOf(
      9, 7, {{0, 0, 0, 255}, {85, 85, 85, 255}, {170, 170, 170, 255}, {255, 255, 255, 255}},
      patternOf(4));
  return picture;
}

// Four colours, one of them black, and one very dark but not black.
const Picture16& colours() {
  // The entry {0, 0, 1} becomes 0x0101 in its blue sample at 16 bits and must stay opaque, next to
  // real black that must not.
  static const Picture16 picture =
      pictureOf(9, 7, {{0, 0, 0, 255}, {200, 40, 90, 255}, {30, 160, 250, 255}, {0, 0, 1, 255}},
                patternOf(4));
  return picture;
}

// Black and white only, for 1-bit files.
const Picture16& blackAndWhite() {
  static const Picture16 picture =
      pictureOf(9, 7, {{0, 0, 0, 255}, {255, 255, 255, 255}}, patternOf(2));
  return picture;
}

// What a sheet shows for the picture: each sample's high byte, black fully transparent.
std::vector<std::uint8_t> expectedRgba(const Picture16& picture) {
  // 65535 >> 8 is 255 and 0 stays 0, so the alpha samples turn into fully opaque or fully
  // transparent bytes.
  std::vector<std::uint8_t> rgba;
  for (std::uint16_t sample : picture.rgba16) rgba.push_back(std::uint8_t(sample >> 8));
  return rgba;
}

// Pairs a picture with one way of storing it. The picture is a function rather than a value, so
// many cases can share one static picture.
struct VariantCase {
  const char* name;
  const Picture16& (*picture)();
  test::PngLayout layout;
};

class PngVariants : public ImageFiles, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(PngVariants, LoadToTheSameRgbaAsThePicture) {
  const VariantCase& c = GetParam();
  const Picture16& picture = c.picture();
  const std::string file = path("variant.png");
  test::writePngAs(file, picture.width, picture.height, picture.rgba16, c.layout);
  // 63 cells of 1 x 1 are all of the 9 x 7 pixels; a picture of another size needs another count
  // here.
  const std::unique_ptr<Image> image = loadAnimImage(file, 1, 1, 0, 63);
  // The sizes are asserted before the loop because `pixelAt` would read outside the image if it
  // came out smaller.
  ASSERT_EQ(image->width(), picture.width);
  ASSERT_EQ(image->height(), picture.height);
  const std::vector<std::uint8_t> expected = expectedRgba(picture);
  for (std::size_t i = 0; i < expected.size(); i += 4) {
    const Rgba want{expected[i], expected[i + 1], expected[i + 2], expected[i + 3]};
    // Turns the byte offset back into a position: i = 40 is pixel 10, which is x = 1, y = 1 in a
    // 9-wide picture.
    const int x = int(i / 4) % picture.width, y = int(i / 4) / picture.width;
    ASSERT_EQ(pixelAt(*image, x, y), want) << "pixel " << x << ", " << y;
  }
  // The same bytes come from memory.
  const std::string bytes = test::readFile(file);
  // `bytes` has to outlive this call, since only a pointer and a length are passed. Comparing
  // whole vectors also checks the length, and shows that the black rule applies to data in memory
  // just as to a file.
  const Picture decoded =
      decodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  EXPECT_EQ(decoded.rgba, expected);
}

using Layout = test::PngLayout;

// The base for the helpers below; fields not set here keep the defaults of `PngLayout`. The
// helpers take and return layouts by value, so calls can be nested without changing one another's
// cases.
Layout plain(int colourType, int bitDepth) {
  Layout layout;
  layout.colourType = colourType;
  layout.bitDepth = bitDepth;
  return layout;
}
// Meant for grey, RGB and palette files only: PNG does not allow a tRNS chunk in colour types that
// already have an alpha channel.
Layout withTrns(int colourType, int bitDepth) {
  Layout layout = plain(colourType, bitDepth);
  layout.transparency = true;
  return layout;
}
Layout interlaced(Layout layout) {
  layout.interlaced = true;
  return layout;
}
// Replaces the whole chunk list rather than adding to it, so nesting two calls would keep only the
// outer one's chunks.
Layout withChunks(Layout layout, std::vector<std::string> chunks) {
  layout.chunks = std::move(chunks);
  return layout;
}
// These chunks describe how samples relate to real colours. A decoder that acted on them would
// change the values, while the tests expect the stored ones.
const std::vector<std::string> kAllColourChunks = {"gAMA", "sRGB", "iCCP", "cHRM"};

// A new case needs a picture its layout can hold exactly: `greys` for grey types of 2 bits and
// more, `blackAndWhite` for 1-bit files, and `colours` only where there are colour channels or a
// palette. Otherwise the picture itself loses detail and the comparison fails although the loader
// is right.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PngVariants,
    ::testing::Values(
        VariantCase{"Rgb8", colours, plain(PNG_COLOR_TYPE_RGB, 8)},
        VariantCase{"Rgba8", colours, plain(PNG_COLOR_TYPE_RGBA, 8)},
        VariantCase{"Palette8", colours, plain(PNG_COLOR_TYPE_PALETTE, 8)},
        VariantCase{"Palette2", colours, plain(PNG_COLOR_TYPE_PALETTE, 2)},
        VariantCase{"Palette4WithTrns", colours, withTrns(PNG_COLOR_TYPE_PALETTE, 4)},
        VariantCase{"Palette8WithTrns", colours, withTrns(PNG_COLOR_TYPE_PALETTE, 8)},
        VariantCase{"RgbWithTrns", colours, withTrns(PNG_COLOR_TYPE_RGB, 8)},
        VariantCase{"Rgb16", colours, plain(PNG_COLOR_TYPE_RGB, 16)},
        VariantCase{"Rgba16", colours, plain(PNG_COLOR_TYPE_RGBA, 16)},
        VariantCase{"Rgb16WithTrns", colours, withTrns(PNG_COLOR_TYPE_RGB, 16)},
        VariantCase{"Rgb16WithGama", colours, withChunks(plain(PNG_COLOR_TYPE_RGB, 16), {"gAMA"})},
        VariantCase{"Rgb16WithSrgb", colours, withChunks(plain(PNG_COLOR_TYPE_RGB, 16), {"sRGB"})},
        VariantCase{"Rgb16WithIccp", colours, withChunks(plain(PNG_COLOR_TYPE_RGB, 16), {"iCCP"})},
        VariantCase{"Rgba16WithAllColourChunks", colours,
                    withChunks(plain(PNG_COLOR_TYPE_RGBA, 16), kAllColourChunks)},
        VariantCase{"Rgb8WithGama", colours, withChunks(plain(PNG_COLOR_TYPE_RGB, 8), {"gAMA"})},
        VariantCase{"Palette8WithAllColourChunks", colours,
                    withChunks(withTrns(PNG_COLOR_TYPE_PALETTE, 8), kAllColourChunks)},
        VariantCase{"Rgb8Interlaced", colours, interlaced(plain(PNG_COLOR_TYPE_RGB, 8))},
        VariantCase{"Rgba16Interlaced", colours, interlaced(plain(PNG_COLOR_TYPE_RGBA, 16))},
        VariantCase{"Palette2WithTrnsInterlaced", colours,
                    interlaced(withTrns(PNG_COLOR_TYPE_PALETTE, 2))},
        VariantCase{"GreysAsRgb8", greys, plain(PNG_COLOR_TYPE_RGB, 8)},
        VariantCase{"Grey8", greys, plain(PNG_COLOR_TYPE_GRAY, 8)},
        VariantCase{"Grey2", greys, plain(PNG_COLOR_TYPE_GRAY, 2)},
        VariantCase{"Grey4", greys, plain(PNG_COLOR_TYPE_GRAY, 4)},
        VariantCase{"Grey16", greys, plain(PNG_COLOR_TYPE_GRAY, 16)},
        VariantCase{"Grey8WithTrns", greys, withTrns(PNG_COLOR_TYPE_GRAY, 8)},
        VariantCase{"Grey2WithTrns", greys, withTrns(PNG_COLOR_TYPE_GRAY, 2)},
        VariantCase{"GreyAlpha8", greys, plain(PNG_COLOR_TYPE_GRAY_ALPHA, 8)},
        VariantCase{"GreyAlpha16", greys, plain(PNG_COLOR_TYPE_GRAY_ALPHA, 16)},
        VariantCase{"Grey16WithGamaAndIccp", greys,
                    withChunks(plain(PNG_COLOR_TYPE_GRAY, 16), {"gAMA", "iCCP"})},
        VariantCase{"Grey4Interlaced", greys, interlaced(plain(PNG_COLOR_TYPE_GRAY, 4))},
        VariantCase{"Grey1", blackAndWhite, plain(PNG_COLOR_TYPE_GRAY, 1)},
        VariantCase{"Grey1WithTrns", blackAndWhite, withTrns(PNG_COLOR_TYPE_GRAY, 1)},
        VariantCase{"Palette1", blackAndWhite, plain(PNG_COLOR_TYPE_PALETTE, 1)},
        VariantCase{"Grey1Interlaced", blackAndWhite, interlaced(plain(PNG_COLOR_TYPE_GRAY, 1))}),
    [](const auto& info) { return std::string(info.param.name); });

// 16-bit samples that do not come from an 8-bit picture: each keeps its high byte, and only an
// exact 0 in all three colour samples counts as black.
TEST_F(ImageFiles, SixteenBitSamplesKeepTheirHighByteAndOnlyTrueBlackVanishes) {
  // Four pixels, written below as RGB. That type has no alpha channel, so any transparency in the
  // result comes from the black rule.
  const Samples samples = {
      0x8000, 0x8000, 0x8000, 65535,  // mid-grey: 128, not a gamma-converted 186
      0x0000, 0x0000, 0x0005, 65535,  // near-black: drawn, as black
      0x0000, 0x0000, 0x0000, 65535,  // black: see-through
      0x80FF, 0x01FF, 0xFFFF, 65535,  // the low byte never rounds up
  };
  // The second layout adds interlacing and a gamma chunk at once; neither may alter a single
  // expected value.
  for (const Layout& layout : {plain(PNG_COLOR_TYPE_RGB, 16),
                               withChunks(interlaced(plain(PNG_COLOR_TYPE_RGB, 16)), {"gAMA"})}) {
    test::writePngAs(path("wide.png"), 4, 1, samples, layout);
    const std::unique_ptr<Image> image = loadAnimImage(path("wide.png"), 1, 1, 0, 4);
    EXPECT_EQ(pixelAt(*image, 0, 0), (Rgba{128, 128, 128, 255}));
    // The stored 0x0005 has a high byte of 0, so this pixel looks like black once reduced to 8
    // bits. It stays opaque only if the test for black sees all 16 bits.
    EXPECT_EQ(pixelAt(*image, 1, 0), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*image, 2, 0), (Rgba{0, 0, 0, 0}));
    // 0x01FF tells the two ways of reducing apart: its high byte is 1, while rounding 511 / 257
    // would give 2.
    EXPECT_EQ(pixelAt(*image, 3, 0), (Rgba{128, 1, 255, 255}));
  }
}

// The game's own sprite sheet saved again at 16 bits a channel, without a gamma chunk, loads to
// exactly the pixels of the 8-bit original.
TEST_F(ImageFiles, ShippedSheetAtSixteenBitsLoadsLikeTheOriginal) {
  // The path is built from the source folder given at build time, so the test does not depend on
  // the working directory. The sheet is only read; the 16-bit copy goes to the scratch folder.
  const std::string original = std::string(ZW_SOURCE_DIR) + "/res/gfx.png";
  const std::unique_ptr<Image> eight = loadAnimImage(original, 16, 16, 0, 256);
  Samples wide;
  // Widens all four channels, alpha included, so the transparency found in the first load is
  // stored in the RGBA copy and does not have to be worked out again.
  for (std::uint8_t sample : eight->rgba()) wide.push_back(std::uint16_t(sample * 257));
  test::writePngAs(path("gfx16.png"), eight->width(), eight->height(), wide,
                   plain(PNG_COLOR_TYPE_RGBA, 16));
  const std::unique_ptr<Image> sixteen = loadAnimImage(path("gfx16.png"), 16, 16, 0, 256);
  // Compares the whole sheets, including pixels outside the 256 cells; on failure it reports just
  // a false condition, not the two buffers.
  EXPECT_TRUE(sixteen->rgba() == eight->rgba());
}

}  // namespace
}  // namespace zw
