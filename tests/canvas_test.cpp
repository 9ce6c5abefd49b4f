// Checks what the renderer really puts on screen, pixel by pixel, on the headless software
// target: clearing, rectangles, colour and alpha, sprite cells, stretched cells and text.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/image.h"
#include "platform/sdl/sdl_canvas.h"
#include "support/colour.h"
#include "support/pixel_game.h"
#include "support/png_file.h"
#include "support/temp_dir.h"

namespace zw {
namespace {

namespace fs = std::filesystem;
using test::rgba;

// Each drawing test paints through an SdlCanvas that belongs to an in-memory target, then reads
// pixels back as packed 32-bit colours, red in the top byte and alpha in the lowest. Test images
// are computed from a colour function, so the expected pixel follows from its coordinates. Colour,
// alpha and scale stay set on a canvas from one call to the next, so each must be set before the
// draw it is meant to affect. The NullCanvas tests look at that state alone. The tile layer tests
// draw the same frame on two targets by different methods and demand identical pixels.
constexpr std::uint32_t kBlack = 0x000000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// Red needs no mask: the pixel is unsigned, so the shift fills with zeros. For 0xC80000FF it gives
// 0xC8, which is 200.
int redOf(std::uint32_t pixel) { return int(pixel >> 24); }
int greenOf(std::uint32_t pixel) { return int((pixel >> 16) & 0xFF); }
int blueOf(std::uint32_t pixel) { return int((pixel >> 8) & 0xFF); }

// An image built in memory and cut into `cells` cells; pixel (x, y) given by `colour`.
template <typename Colour>
Image sheetImage(int width, int height, int cellWidth, int cellHeight, int cells, Colour colour) {
  // The width is widened to size_t first, so the whole product is computed in that type and not in
  // int.
  std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = colour(x, y);
      for (int channel = 0; channel < 4; ++channel) {
        // Writes the bytes in the order red, green, blue, alpha whatever the byte order of the
        // machine: channel 0 shifts by 24, channel 3 by 0, so 0x11223344 becomes 11 22 33 44.
        pixels[(std::size_t(y) * width + x) * 4 + channel] = std::uint8_t(c >> (24 - 8 * channel));
      }
    }
  }
  return Image(width, height, std::move(pixels), cellWidth, cellHeight, 0, cells);
}

// An image built in memory: one cell of `width` x `height`, pixel (x, y) given by `colour`.
template <typename Colour>
Image cellImage(int width, int height, Colour colour) {
  return sheetImage(width, height, width, height, 1, colour);
}

// The framework builds a new fixture for every test, so no drawing state leaks from one test to
// the next. The constructor clears the target, which lets tests expect black wherever they have
// not drawn.
class CanvasPixels : public ::testing::Test {
 protected:
  CanvasPixels() { canvas.cls(); }

  // Compares from the top-left corner and stops at the first difference. The caller must keep
  // width and height within both targets.
  bool sameArea(OffscreenTarget& other, int width, int height) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (target.pixel(x, y) != other.pixel(x, y)) return false;
      }
    }
    return true;
  }

  // Must stay declared before the canvas reference, which is bound to the target's own canvas:
  // members are initialised in declaration order.
  OffscreenTarget target{96, 96};
  SdlCanvas& canvas = target.canvas();
};

TEST_F(CanvasPixels, ClsClearsToBlack) {
  canvas.setColor(255, 255, 255);
  canvas.drawRect(0, 0, 96, 96);
  // The current colour is still white here, so black afterwards shows that clearing does not use
  // it. The sampled points include the outermost rows and columns, 0 and 95.
  canvas.cls();
  for (int y : {0, 50, 95}) {
    for (int x : {0, 50, 95}) EXPECT_EQ(target.pixel(x, y), kBlack) << x << "," << y;
  }
}

TEST_F(CanvasPixels, RectFillsExactlyItsAreaInTheClampedColour) {
  const struct {
    int red, green, blue;
    std::uint32_t drawn;
  } cases[] = {
      {169, 0, 0, rgba(169, 0, 0)},
      {300, -5, 128, rgba(255, 0, 128)},
      {-1, 256, 1000, rgba(0, 255, 255)},
  };
  for (const auto& c : cases) {
    // Every case draws in the same place, so without clearing, a rectangle that failed to draw
    // could be hidden by the one before it.
    canvas.cls();
    canvas.setColor(c.red, c.green, c.blue);
    // Five by three pixels from (10, 20) cover columns 10 to 14 and rows 20 to 22. The checks take
    // two opposite corners inside and the pixel just beyond each side.
    canvas.drawRect(10, 20, 5, 3);
    EXPECT_EQ(target.pixel(10, 20), c.drawn);
    EXPECT_EQ(target.pixel(14, 22), c.drawn);
    EXPECT_EQ(target.pixel(9, 20), kBlack);
    EXPECT_EQ(target.pixel(15, 20), kBlack);
    EXPECT_EQ(target.pixel(10, 19), kBlack);
    EXPECT_EQ(target.pixel(10, 23), kBlack);
  }
}

TEST_F(CanvasPixels, RectGrowsRightAndDownWithTheScale) {
  // The scale multiplies the size but not the position: 5 x 5 becomes 20 x 10 with its corner
  // still at (10, 10), so it ends at column 29 and row 19.
  canvas.setScale(4, 2);
  canvas.drawRect(10, 10, 5, 5);
  EXPECT_EQ(target.pixel(10, 10), kWhite);
  EXPECT_EQ(target.pixel(29, 19), kWhite);
  EXPECT_EQ(target.pixel(30, 19), kBlack);
  EXPECT_EQ(target.pixel(29, 20), kBlack);
  EXPECT_EQ(target.pixel(9, 10), kBlack);
}

TEST_F(CanvasPixels, AlphaBlendsOverWhatIsThere) {
  // Drawing uses the 8-bit alpha trunc(0.5 x 255) = 127.
  canvas.setAlpha(0.5f);
  canvas.setColor(255, 255, 255);
  canvas.drawRect(0, 0, 10, 10);
  const std::uint32_t overBlack = target.pixel(5, 5);
  EXPECT_NEAR(redOf(overBlack), 127, 1);
  EXPECT_NEAR(greenOf(overBlack), 127, 1);
  EXPECT_NEAR(blueOf(overBlack), 127, 1);

  // Back to opaque first, or the red underneath would itself be blended with black. Blue at
  // 127/255 over it then leaves 200 x 128/255, about 100, of red and adds 200 x 127/255, about
  // 100, of blue. The tolerance leaves room for rounding.
  canvas.setAlpha(1.0f);
  canvas.setColor(200, 0, 0);
  canvas.drawRect(20, 0, 10, 10);
  canvas.setAlpha(0.5f);
  canvas.setColor(0, 0, 200);
  canvas.drawRect(20, 0, 10, 10);
  const std::uint32_t mixed = target.pixel(25, 5);
  EXPECT_NEAR(redOf(mixed), 100, 2);
  EXPECT_NEAR(blueOf(mixed), 100, 2);

  canvas.setAlpha(0.0f);
  canvas.setColor(255, 255, 255);
  canvas.drawRect(40, 0, 10, 10);
  EXPECT_EQ(target.pixel(45, 5), kBlack);
}

// Alpha is clamped when it is set, while a colour is stored unchanged and clamped only in
// drawColor. Code that reads a colour back therefore gets 300 or -5 as it was given. The 8-bit
// alpha is cut off, not rounded: 0.5 x 255 = 127.5 gives 127.
TEST(CanvasState, AlphaIsClampedAndColourKeptAsGiven) {
  const struct {
    float given;
    float kept;
    int alpha8;
  } cases[] = {{2.0f, 1.0f, 255}, {-1.0f, 0.0f, 0}, {0.5f, 0.5f, 127}, {1.0f, 1.0f, 255}};
  NullCanvas canvas;
  for (const auto& c : cases) {
    canvas.setAlpha(c.given);
    EXPECT_EQ(canvas.alpha(), c.kept) << c.given;
    EXPECT_EQ(canvas.alpha8(), c.alpha8) << c.given;
  }
  canvas.setColor(300, -5, 128);
  EXPECT_EQ(canvas.getColor().red, 300);
  EXPECT_EQ(canvas.getColor().green, -5);
  EXPECT_EQ(canvas.getColor().blue, 128);
  EXPECT_EQ(canvas.drawColor().red, 255);
  EXPECT_EQ(canvas.drawColor().green, 0);
  EXPECT_EQ(canvas.drawColor().blue, 128);
}

// Other tests lean on these defaults: several draw without setting a colour or scale and expect
// plain white at its natural size.
TEST(CanvasState, StartsWhiteOpaqueUnscaledAndBlending) {
  NullCanvas canvas;
  EXPECT_EQ(canvas.getColor().red, 255);
  EXPECT_EQ(canvas.getColor().green, 255);
  EXPECT_EQ(canvas.getColor().blue, 255);
  EXPECT_EQ(canvas.alpha(), 1.0f);
  EXPECT_EQ(canvas.scaleX(), 1.0f);
  EXPECT_EQ(canvas.scaleY(), 1.0f);
  EXPECT_EQ(canvas.blend(), kAlphaBlend);
}

// A 16 x 16 cell in which no two neighbouring pixels are alike.
std::uint32_t patternColour(int x, int y) { return rgba(x * 16, y * 16, (x * 7 + y * 3) % 256); }

TEST_F(CanvasPixels, ImageAtScaleOneReproducesTheCellPixelForPixel) {
  const Image image = cellImage(16, 16, patternColour);
  // White at full alpha leaves the image's colours unchanged, so the comparison can be exact. The
  // cell fills columns 30 to 45 and rows 40 to 55, and red changes by 16 per column, so a shift of
  // one pixel would show.
  canvas.drawImage(image, 30, 40, 0);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      ASSERT_EQ(target.pixel(30 + x, 40 + y), patternColour(x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(target.pixel(29, 40), kBlack);
  EXPECT_EQ(target.pixel(46, 40), kBlack);
  EXPECT_EQ(target.pixel(30, 56), kBlack);
}

TEST_F(CanvasPixels, ImageCellsAreCutFromTheSheet) {
  // Two cells side by side: the left one red, the right one green.
  const Image sheet = sheetImage(
      16, 8, 8, 8, 2, [](int x, int) { return x < 8 ? rgba(255, 0, 0) : rgba(0, 255, 0); });
  // Cell 1 starts at sheet column 8 but is drawn at the target's origin. Red at (0, 0) would mean
  // the neighbouring cell bleeds in, and colour at (8, 0) that more than one cell was drawn.
  canvas.drawImage(sheet, 0, 0, 1);
  EXPECT_EQ(target.pixel(0, 0), rgba(0, 255, 0));
  EXPECT_EQ(target.pixel(7, 7), rgba(0, 255, 0));
  EXPECT_EQ(target.pixel(8, 0), kBlack);
}

TEST_F(CanvasPixels, ImageIsModulatedByTheColourAndAlpha) {
  // A white pixel multiplied by the drawing colour gives that colour itself, so the result shows
  // the tint directly, clamped from (300, 100, -20) to (255, 100, 0).
  const Image white = cellImage(4, 4, [](int, int) { return kWhite; });
  canvas.setColor(0, 0, 128);
  canvas.drawImage(white, 0, 0, 0);
  EXPECT_EQ(target.pixel(2, 2), rgba(0, 0, 128));

  canvas.setColor(300, 100, -20);
  canvas.drawImage(white, 10, 0, 0);
  EXPECT_EQ(target.pixel(12, 2), rgba(255, 100, 0));

  canvas.setColor(255, 255, 255);
  canvas.setAlpha(0.5f);
  canvas.drawImage(white, 20, 0, 0);
  EXPECT_NEAR(redOf(target.pixel(22, 2)), 127, 1);
}

// All three draws come before the first read. Each must keep the colour that was current when it
// was issued, even if the renderer gathers draws and carries them out later; otherwise all could
// appear in the last colour.
TEST_F(CanvasPixels, OneImageDrawnInSeveralColoursBeforeTheFrameEnds) {
  const Image white = cellImage(4, 4, [](int, int) { return kWhite; });
  const std::uint32_t colours[] = {rgba(255, 0, 0), rgba(0, 255, 0), rgba(0, 0, 255)};
  for (int i = 0; i < 3; ++i) {
    canvas.setColor(redOf(colours[i]), greenOf(colours[i]), blueOf(colours[i]));
    canvas.drawImage(white, float(10 * i), 0, 0);
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(target.pixel(10 * i + 1, 1), colours[i]) << i;
}

TEST_F(CanvasPixels, ANewImageInPlaceOfAnOldOneShowsItsOwnPixels) {
  // Each pass builds its image in the same place; the canvas must not show the previous one.
  for (const std::uint32_t colour : {rgba(255, 0, 0), rgba(0, 255, 0), rgba(0, 0, 255)}) {
    const Image image = cellImage(4, 4, [colour](int, int) { return colour; });
    canvas.drawImage(image, 0, 0, 0);
    EXPECT_EQ(target.pixel(1, 1), colour);
  }
  // The same on the heap, where an allocator often hands out the block just freed. Anything
  // remembered by the image's address alone would then show the previous colour.
  for (const std::uint32_t colour : {rgba(255, 255, 0), rgba(0, 255, 255)}) {
    auto image = std::make_unique<Image>(cellImage(4, 4, [colour](int, int) { return colour; }));
    canvas.drawImage(*image, 0, 0, 0);
    EXPECT_EQ(target.pixel(1, 1), colour);
  }
}

TEST_F(CanvasPixels, BlackOfAPngWithoutAlphaShowsTheBackdrop) {
  test::TempDir dir;
  const std::string file = (dir.path() / "sprite.png").string();
  std::vector<std::uint8_t> rgb(std::size_t{16} * 16 * 3, 255);
  // Makes the pixel in column 6 of row 5 black in an otherwise white picture, at three bytes a
  // pixel and with no alpha channel in the file.
  rgb[(5 * 16 + 6) * 3 + 0] = rgb[(5 * 16 + 6) * 3 + 1] = rgb[(5 * 16 + 6) * 3 + 2] = 0;
  test::writePng(file, 16, 16, PNG_FORMAT_RGB, rgb);
  std::unique_ptr<Image> image = loadAnimImage(file, 16, 16, 0, 1);

  // A red backdrop tells a see-through pixel from one painted black. Drawn at (20, 20), the black
  // pixel lands on (26, 25), and its white neighbours show that only black is left out.
  canvas.setColor(169, 0, 0);
  canvas.drawRect(0, 0, 96, 96);
  canvas.setColor(255, 255, 255);
  canvas.drawImage(*image, 20, 20, 0);
  EXPECT_EQ(target.pixel(26, 25), rgba(169, 0, 0));
  EXPECT_EQ(target.pixel(25, 25), kWhite);
  EXPECT_EQ(target.pixel(27, 25), kWhite);
}

TEST_F(CanvasPixels, StretchedCellFillsItsRectangleSmoothly) {
  // Left half pure red, right half pure blue.
  const Image cell =
      cellImage(2, 2, [](int x, int) { return x == 0 ? rgba(255, 0, 0) : rgba(0, 0, 255); });
  canvas.drawImageRect(cell, 10, 10, 20, 20, 0);
  // The rectangle is covered, nothing outside it.
  EXPECT_EQ(target.pixel(10, 10), rgba(255, 0, 0));
  EXPECT_EQ(target.pixel(29, 29), rgba(0, 0, 255));
  EXPECT_EQ(target.pixel(9, 15), kBlack);
  EXPECT_EQ(target.pixel(30, 15), kBlack);
  EXPECT_EQ(target.pixel(15, 30), kBlack);
  // Near the boundary the two colours are mixed.
  int mixedPixels = 0;
  for (int x = 10; x < 30; ++x) {
    const std::uint32_t p = target.pixel(x, 20);
    if (redOf(p) > 20 && blueOf(p) > 20) ++mixedPixels;
  }
  // Smooth scaling blends between the centres of the two source pixels, five pixels in from either
  // side of the rectangle. Ideal linear blending gives eight columns with both colours above 20;
  // picking the nearest source pixel would give none.
  EXPECT_GE(mixedPixels, 4);
}

TEST_F(CanvasPixels, StretchedCellFollowsTheScale) {
  const Image white = cellImage(4, 4, [](int, int) { return kWhite; });
  canvas.setScale(2, 3);
  // Here too the position stays unscaled: 5 x 5 at scale (2, 3) is 10 x 15, so the last column is
  // 19 and the last row 24.
  canvas.drawImageRect(white, 10, 10, 5, 5, 0);
  EXPECT_EQ(target.pixel(19, 24), kWhite);
  EXPECT_EQ(target.pixel(20, 24), kBlack);
  EXPECT_EQ(target.pixel(19, 25), kBlack);
}

// Whether the glyph of `c` has ink at (column, row).
bool inked(char c, int column, int row) {
  // The cast matters where char is signed: byte 0xFF would otherwise be passed as a negative
  // number. A byte without a glyph yields null and counts as having no ink.
  const font::Glyph* glyph = font::glyph(static_cast<unsigned char>(c));
  // The highest bit of a row byte is the leftmost pixel, so the column must lie between 0 and 7.
  return glyph && (((*glyph)[row] >> (7 - column)) & 1);
}

struct TextCase {
  const char* name;
  float scale;
};

// CanvasPixels already derives from the framework's Test class, so only the parameter interface is
// added. TestWithParam would bring in a second Test base.
class TextPixels : public CanvasPixels, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextPixels, GlyphCellsGrowRightAndDownFromTheTopLeftCorner) {
  const int scale = int(GetParam().scale);
  const std::string text = "Hg5";
  const int left = 3, top = 4;
  canvas.setScale(GetParam().scale, GetParam().scale);
  canvas.drawText(text, float(left), float(top));
  const int cellWidth = 8 * scale, cellHeight = 16 * scale;
  for (int y = top - 2; y < top + cellHeight + 2; ++y) {
    // Goes two pixels beyond the text to catch stray ink. At scale 4 the text ends at 3 + 3 x 32 =
    // 99, past the target, hence the stop at 96.
    for (int x = left - 2; x < left + cellWidth * int(text.size()) + 2 && x < 96; ++x) {
      bool ink = false;
      // Pixels left of the text must be turned away before the unsigned conversion below, where a
      // negative distance would become a huge index.
      if (x >= left && y >= top && y < top + cellHeight) {
        const std::size_t index = std::size_t(x - left) / cellWidth;
        if (index < text.size()) {
          // Maps a screen pixel back to a glyph bit. At scale 4, x = 44 is 41 pixels into the
          // text: character 1, and 41 % 32 / 4 = column 2 of its cell.
          ink = inked(text[index], (x - left) % cellWidth / scale, (y - top) / scale);
        }
      }
      ASSERT_EQ(target.pixel(x, y), ink ? kWhite : kBlack) << x << "," << y;
    }
  }
}

// The names become the ends of the test names, so they must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Scales, TextPixels,
                         ::testing::Values(TextCase{"Normal", 1.0f}, TextCase{"Title", 4.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasPixels, TextSkipsBytesWithoutGlyphsWithoutLeavingAGap) {
  OffscreenTarget plain(96, 96);
  plain.canvas().cls();
  plain.canvas().drawText("ausgelscht", 2, 2);
  // The two bytes of the UTF-8 letter have no glyph and take no width, so the following letters
  // close up and the result equals the text without it.
  canvas.drawText("ausgel\xC3\xB6scht", 2, 2);
  EXPECT_TRUE(sameArea(plain, 96, 96));

  OffscreenTarget control(96, 96);
  control.canvas().cls();
  control.canvas().drawText("a\tb\x7F\xFF", 2, 40);
  plain.canvas().drawText("ab\x7F", 2, 40);
  // Only the rows of the second text are compared, because the plain target still carries the
  // first one further up.
  for (int y = 40; y < 56; ++y) {
    for (int x = 0; x < 96; ++x) ASSERT_EQ(control.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
  }
}

TEST_F(CanvasPixels, TextIsDrawnInTheCurrentColour) {
  canvas.setColor(0, 300, 40);
  canvas.drawText("#", 0, 0);
  int inkPixels = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (inked('#', x, y)) {
        ASSERT_EQ(target.pixel(x, y), rgba(0, 255, 40)) << x << "," << y;
        ++inkPixels;
      }
    }
  }
  // Without this the test would pass with nothing checked if the glyph had no ink at all.
  EXPECT_GT(inkPixels, 0);
}

// --- Tile layers: the canvas's faster ways against drawing tile by tile ---

// Three cells: `alpha` gives each pixel's alpha; colours vary in every channel.
template <typename Alpha>
Image tileSheet(int shade, Alpha alpha) {
  return sheetImage(24, 8, 8, 8, 3, [shade, alpha](int x, int y) {
    const int cell = x / 8;
    return rgba(40 * cell + shade, 16 * y + shade, 200 - 20 * (x % 8), alpha(cell, x % 8, y));
  });
}

// Every alpha from clear to opaque, so blending shows any difference.
Image seeThroughSheet(int shade) {
  // Runs from 0 at the left to 36 x 7 + 3 = 255 at the right in sixteen steps, the odd rows
  // filling in between the columns.
  return tileSheet(shade, [](int, int x, int y) { return 36 * x + 3 * (y % 2); });
}

// What map tiles are like: cell 0 opaque, cells 1 and 2 opaque with clear holes.
Image crispSheet(int shade) {
  // Cell 1 has a hole wherever x + y is even, a checkerboard; cell 2 has one on every third
  // diagonal.
  return tileSheet(shade, [](int cell, int x, int y) {
    return cell > 0 && (x + y) % (cell + 1) == 0 ? 0 : 255;
  });
}

// Opaque but for one half-clear pixel in cell 2.
Image crispButOnePixelSheet() {
  // A method that treats tiles as purely clear or opaque must look at every pixel before it does
  // so: this single one needs real blending.
  return tileSheet(
      0, [](int cell, int x, int y) { return cell == 2 && x == 3 && y == 5 ? 128 : 255; });
}

// Codes below 0 show nothing, 4 asks for a cell the sheet does not have.
int cellOfCode(int code) { return code < 0 ? -1 : code == 4 ? 20 : code % 3; }

using Drawing = SdlCanvas::Drawing;

class TileLayerPixels : public ::testing::TestWithParam<Drawing> {
 protected:
  TileLayerPixels() {
    fast.canvas().setDrawing(GetParam());
    tileByTile.canvas().setDrawing(Drawing::BySdl);
    // A fixed seed gives the same codes on every run and platform. They range from -2 to 4, so
    // empty tiles and the cell the sheet lacks both occur.
    std::mt19937 pick(5);
    for (int& code : codes) code = int(pick() % 7) - 2;
  }

  // Draws the same backdrop, then the layer, on both targets in the same drawing state.
  template <typename State>
  void drawBoth(const TileLayer& layer, const TileWindow& window, State state) {
    for (OffscreenTarget* t : {&fast, &tileByTile}) {
      SdlCanvas& c = t->canvas();
      // Undoes what the previous frame's state left behind, so the backdrop is the same every
      // time. The state under test is applied only after it and affects the layer alone.
      c.setScale(1, 1);
      c.setAlpha(1);
      c.cls();
      for (int band = 0; band < 8; ++band) {
        c.setColor(30 * band, 255 - 30 * band, 128);
        c.drawRect(0, float(20 * band), 160, 20);
      }
      state(c);
      c.drawTileLayer(layer, window);
    }
  }

  bool samePixels() { return fast.canvas().readPixels() == tileByTile.canvas().readPixels(); }

  static constexpr int kColumns = 23;
  static constexpr int kRows = 17;
  std::vector<int> codes = std::vector<int>(std::size_t(kColumns) * kRows);
  OffscreenTarget fast{160, 160};
  OffscreenTarget tileByTile{160, 160};
};

TEST_P(TileLayerPixels, GiveTheSamePixelsAsEveryTileDrawnAlone) {
  // The last sheet has the same pixels as the first but is a separate image. With seven windows
  // and six states the loops below draw 210 frames.
  const Image sheets[] = {crispSheet(0), seeThroughSheet(0), crispSheet(30),
                          crispButOnePixelSheet(), crispSheet(0)};
  // Column and row ranges exclude their end: {3, 4, 5, 6} is the one tile at column 3, row 5, and
  // a range from 30 starts past the last column, 22.
  const TileWindow windows[] = {
      {0, kColumns, 0, kRows, 0, 0},    // the whole grid
      {-5, 10, -3, 12, 17, 9},          // beyond the top-left corner, shifted
      {15, 40, 10, 30, -60, -45},       // beyond the bottom-right corner, partly off the screen
      {3, 4, 5, 6, 100, 100},           // one tile
      {3, 4, 5, 6, 155, 157},           // one tile, partly off the screen
      {0, kColumns, 0, kRows, 160, 0},  // all of it right of the screen
      {30, 40, 0, 5, 0, 0},             // nothing of the grid
  };
  void (*states[])(Canvas&) = {
      [](Canvas&) {},
      [](Canvas& c) { c.setColor(0, 0, 238); },     // night
      [](Canvas& c) { c.setColor(255, 97, 166); },  // morning
      [](Canvas& c) { c.setColor(300, 128, -4); },  // clamped when drawn
      [](Canvas& c) { c.setAlpha(0.5f); },
      [](Canvas& c) {
        // Doubling the scale makes tiles 16 pixels wide but leaves them 8 apart, so each covers
        // part of its neighbours and the drawing order decides the pixels.
        c.setColor(199, 128, 192);
        c.setScale(2, 2);
      },  // tiles overlap
  };
  int frame = 0;
  for (const Image& sheet : sheets) {
    // The layer points at the codes and does not own them. They are changed in place below and
    // never resized, so the pointer stays valid, and a canvas that remembers earlier frames has to
    // notice the new values.
    const TileLayer layer{codes.data(), kColumns, kRows, &sheet, 8, cellOfCode};
    for (const TileWindow& window : windows) {
      for (auto state : states) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        // Some tiles change between frames, in view and out of it.
        codes[std::size_t(frame * 7 % (kColumns * kRows))] = frame % 7 - 2;
        // The grid has 391 cells, which shares no factor with 7 or 13, so neither line returns to
        // a cell within the 210 frames. In frame 0 both hit cell 0 and this write wins.
        codes[std::size_t(frame * 13 % (kColumns * kRows))] = frame % 5;
        drawBoth(layer, window, state);
        ASSERT_TRUE(samePixels());
        ++frame;
      }
    }
  }
}

// Each frame a new tint; over the frames every channel of the tint takes every value on cells
// whose channels take every value, all 65,536 pairs.
TEST_P(TileLayerPixels, GiveTheSamePixelsUnderEveryTint) {
  // Multiplying by an odd number modulo 256 reaches every value once, so blue covers the full
  // range in a different order from red and green. The same holds for the factor 7 in the tint.
  const Image sheet = cellImage(16, 16, [](int x, int y) {
    const int i = 16 * y + x;
    return rgba(i, 255 - i, i * 37 % 256);
  });
  // The empty tile leaves a gap, so the backdrop must survive in the middle of the layer.
  const int tiles[] = {0, 0, -1, 0, 0, 0};
  const TileLayer layer{tiles, 3, 2, &sheet, 16, cellOfCode};
  for (int level = 0; level < 256; ++level) {
    drawBoth(layer, {0, 3, 0, 2, 5, 7},
             [level](Canvas& c) { c.setColor(level, 255 - level, level * 7 % 256); });
    ASSERT_TRUE(samePixels()) << "level " << level;
  }
}

INSTANTIATE_TEST_SUITE_P(FasterWays, TileLayerPixels, testing::ValuesIn(test::kFasterDrawings),
                         [](const auto& way) { return test::drawingName(way.param); });

}  // namespace
}  // namespace zw
