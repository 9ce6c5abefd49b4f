// Frames put down to their layers, PNG reading and the WCAG colour figures.
#include "scene_pixels.h"

#include <png.h>

#include <cmath>
#include <stdexcept>

namespace art::measure {

namespace {

// Works out which layer owns each pixel of a frame by replaying the draw order from the tick's
// positions and the sheets' alpha, then averages or tests the frame's pixels by owner. The
// constructor does the whole replay, later layers overwriting earlier ones, and the queries only
// read the result. Frame and tick state are held by reference, so both must outlive the object.
constexpr int kSpriteCell = 16;
constexpr int kTileCell = 8;
constexpr int kHudRows = 40;  // the time bar and the counters cover the top rows
constexpr int kWallCode = 1;
constexpr int kDiamondCode = 2;
constexpr int kDiamondCell = 2;

double linear(double channel) {
  const double c = channel / 255.0;
  // Channels up to 10 (10 / 255 = 0.039) take the straight part of the sRGB curve, 11 and up the
  // power part.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

RgbaImage RgbaImage::load(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.string().c_str())) {
    throw std::runtime_error("cannot read " + path.string() + ": " + image.message);
  }
  // Must be set between the two libpng calls: it decides the buffer size below and makes the final
  // read convert the file's pixels to four bytes each.
  image.format = PNG_FORMAT_RGBA;
  RgbaImage out;
  out.width = int(image.width);
  out.height = int(image.height);
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    const std::string why = image.message;
    png_image_free(&image);
    throw std::runtime_error("cannot decode " + path.string() + ": " + why);
  }
  return out;
}

Colour RgbaImage::at(int x, int y) const {
  // Rows are packed without padding: in an image 600 wide, pixel (2, 1) starts at byte (600 + 2) *
  // 4 = 2408. Nothing checks the range here.
  const std::uint8_t* p = &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
  return {double(p[0]), double(p[1]), double(p[2])};
}

int RgbaImage::alpha(int x, int y) const {
  return rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4 + 3];
}

Sheets Sheets::load(const std::filesystem::path& dataFolder) {
  return {RgbaImage::load(dataFolder / "gfx.png"), RgbaImage::load(dataFolder / "tiles.png")};
}

int Sheets::spriteAlpha(int cell, int x, int y) const {
  const int perRow = sprites.width / kSpriteCell;
  // With 16 cells to a row, cell 35 is column 3 of row 2, so its pixels start at (48, 32).
  return sprites.alpha(cell % perRow * kSpriteCell + x, cell / perRow * kSpriteCell + y);
}

int Sheets::tileAlpha(int cell, int x, int y) const {
  const int perRow = tiles.width / kTileCell;
  return tiles.alpha(cell % perRow * kTileCell + x, cell / perRow * kTileCell + y);
}

ScenePixels::ScenePixels(const RgbaImage& shot, const TickState& state, const Sheets& sheets)
    : shot_(shot), state_(state), owners_(std::size_t(kSide) * kSide) {
  if (shot.width != kSide || shot.height != kSide) throw std::runtime_error("not a game frame");
  // Has to come before any corner is computed, since the corner helpers dereference the focus
  // unchecked.
  if (!state.focus()) throw std::runtime_error("no focus actor in the trace");
  auto eachTilePixel = [&](auto paint) {
    for (int row = 0; row < TileGrid::kSide; ++row) {
      for (int column = 0; column < TileGrid::kSide; ++column) {
        int left = 0, top = 0;
        tileCorner(column, row, &left, &top);
        if (left <= -kTileCell || top <= -kTileCell || left >= kSide || top >= kSide) continue;
        for (int y = 0; y < kTileCell; ++y) {
          for (int x = 0; x < kTileCell; ++x) {
            if (left + x >= 0 && top + y >= 0 && left + x < kSide && top + y < kSide) {
              paint(state.tiles.at(column, row), x, y, owner(left + x, top + y));
            }
          }
        }
      }
    }
  };
  // Diamond tiles get ground too, because it shows through their clear pixels.
  eachTilePixel([](int code, int, int, Owner& o) {
    if (code != kWallCode) o = {Layer::Floor, 0, 0};
  });
  for (const ActorAt& actor : state.actors) {
    int left = 0, top = 0;
    cellCorner(actor, &left, &top);
    const int cell = actor.kind * 8 + actor.animFrame;
    for (int y = 0; y < kSpriteCell; ++y) {
      for (int x = 0; x < kSpriteCell; ++x) {
        const int a = sheets.spriteAlpha(cell, x, y);
        // Even the faintest pixel takes ownership; its alpha is kept so that mean() can leave out
        // those below 128.
        if (a == 0 || left + x < 0 || top + y < 0 || left + x >= kSide || top + y >= kSide) {
          continue;
        }
        owner(left + x, top + y) = {Layer::Actor, actor.id, a};
      }
    }
  }
  // Runs after the actors, so a wall hides them completely. A diamond takes over only where it is
  // opaque; its half-clear pixels become Blend, which keeps mixed colours out of the other layers'
  // means, and its clear ones keep their owner.
  eachTilePixel([&](int code, int x, int y, Owner& o) {
    if (code == kWallCode) o = {Layer::Wall, 0, 0};
    if (code != kDiamondCode) return;
    const int a = sheets.tileAlpha(kDiamondCell, x, y);
    if (a == 255) o = {Layer::Diamond, 0, 0};
    if (a > 0 && a < 255) o = {Layer::Blend, 0, 0};
  });
  for (int y = 0; y < kHudRows; ++y) {
    for (int x = 0; x < kSide; ++x) owner(x, y) = {Layer::Hud, 0, 0};
  }
}

// The focus actor's position lands on the frame's centre: with the focus at x = 100, column 10
// starts at 80 - 100 + 300 = 280.
void ScenePixels::tileCorner(int column, int row, int* x, int* y) const {
  const ActorAt& focus = *state_.focus();
  *x = 8 * column - focus.x + kSide / 2;
  *y = 8 * row - focus.y + kSide / 2;
}

// An actor's position is the middle of its 16-pixel cell, hence the 8 taken off; the focus's own
// cell starts at (292, 292).
void ScenePixels::cellCorner(const ActorAt& actor, int* x, int* y) const {
  const ActorAt& focus = *state_.focus();
  *x = actor.x - 8 - focus.x + kSide / 2;
  *y = actor.y - 8 - focus.y + kSide / 2;
}

Colour ScenePixels::mean(Layer layer, int actorId, int* count) const {
  Colour sum;
  int n = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Owner& o = owner(x, y);
      if (o.layer != layer) continue;
      if (layer == Layer::Actor && (o.actorId != actorId || o.alpha < 128)) continue;
      const Colour c = shot_.at(x, y);
      sum.red += c.red;
      sum.green += c.green;
      sum.blue += c.blue;
      ++n;
    }
  }
  if (count) *count = n;
  // Black stands for "no such pixels" here, so only the count tells it from a truly black mean.
  if (n == 0) return sum;
  return {sum.red / n, sum.green / n, sum.blue / n};
}

bool ScenePixels::showsActor(int x, int y, int actorId) const {
  if (x < 0 || y < 0 || x >= kSide || y >= kSide) return false;
  const Owner& o = owner(x, y);
  return o.layer == Layer::Actor && o.actorId == actorId;
}

// The corner is written before the last checks, so it counts only when the result is true.
bool ScenePixels::cleanDiamondCell(int column, int row, int* x, int* y) const {
  if (state_.tiles.at(column, row) != kDiamondCode) return false;
  tileCorner(column, row, x, y);
  if (*x < 0 || *y < 0 || *x + kTileCell > kSide || *y + kTileCell > kSide) return false;
  for (int dy = 0; dy < kTileCell; ++dy) {
    for (int dx = 0; dx < kTileCell; ++dx) {
      const Layer layer = owner(*x + dx, *y + dy).layer;
      // Ground is allowed because it shows through the tile's clear pixels; an actor, a blend or
      // the HUD rules the cell out.
      if (layer != Layer::Diamond && layer != Layer::Floor) return false;
    }
  }
  return true;
}

double relativeLuminance(const Colour& colour) {
  return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double contrastRatio(const Colour& a, const Colour& b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  // The order of the colours doesn't matter, and the 0.05 keeps the divisor above zero: white
  // against black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace art::measure
