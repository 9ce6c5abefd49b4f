// Sky cells of the time bar: one small picture per fifteenth of the day, stretched across the
// top of the window behind white text, so every sky stays dark enough for that text.
#include <algorithm>
#include <array>
#include <cmath>

#include "painters.h"

namespace art {
namespace {

constexpr double kDayLength = 240.0;
constexpr double kSunset = 180.0;
constexpr double kClockPerCell = 15.0;
constexpr int kHorizonRow = 12;

struct SkyKey {
  double clock;
  Rgba zenith, horizon, hills;
};

// Dawn glows pink and orange, the day is blue, dusk golden, the night deep navy.
constexpr std::array<SkyKey, 11> kSkyKeys{{
    {0, {38, 30, 78, 255}, {186, 88, 108, 255}, {44, 30, 56, 255}},
    {15, {50, 54, 124, 255}, {214, 124, 92, 255}, {50, 44, 58, 255}},
    {30, {44, 84, 160, 255}, {146, 150, 184, 255}, {42, 66, 54, 255}},
    {45, {34, 84, 168, 255}, {92, 146, 204, 255}, {38, 80, 50, 255}},
    {90, {26, 86, 182, 255}, {80, 148, 214, 255}, {38, 94, 50, 255}},
    {135, {34, 82, 166, 255}, {98, 146, 198, 255}, {38, 80, 50, 255}},
    {150, {50, 72, 146, 255}, {196, 152, 92, 255}, {48, 66, 44, 255}},
    {165, {60, 44, 104, 255}, {220, 112, 52, 255}, {54, 38, 42, 255}},
    {180, {28, 22, 66, 255}, {104, 50, 78, 255}, {24, 16, 34, 255}},
    {195, {12, 14, 44, 255}, {28, 32, 80, 255}, {10, 12, 28, 255}},
    {240, {6, 8, 30, 255}, {18, 24, 62, 255}, {6, 8, 22, 255}},
}};

SkyKey skyAt(double clock) {
  for (std::size_t i = 1; i < kSkyKeys.size(); ++i) {
    const SkyKey& a = kSkyKeys[i - 1];
    const SkyKey& b = kSkyKeys[i];
    if (clock <= b.clock) {
      double t = (clock - a.clock) / (b.clock - a.clock);
      return {clock, mix(a.zenith, b.zenith, t), mix(a.horizon, b.horizon, t),
              mix(a.hills, b.hills, t)};
    }
  }
  return kSkyKeys.back();
}

// Height of the rolling hills along the bottom edge, in rows, per column of the cell.
constexpr std::array<int, kSpriteCell> kHillRows{3, 3, 4, 4, 3, 2, 2, 3, 4, 5, 4, 3, 3, 2, 3, 3};

// A handful of stars high in the night sky: column, row, brightness.
struct Star {
  int x, y;
  double brightness;
};
constexpr std::array<Star, 7> kStars{
    {{1, 1, 0.8}, {4, 4, 0.5}, {6, 0, 0.6}, {9, 2, 0.9}, {11, 5, 0.4}, {13, 1, 0.7}, {15, 3, 0.5}}};

}  // namespace

Picture paintSkyCell(int step) {
  Picture c(kSpriteCell, kSpriteCell);
  double clock = (step + 0.5) * kClockPerCell;
  SkyKey sky = skyAt(clock);

  // The sun crosses from the left (dawn) to the right (dusk); its warmth hugs the horizon.
  double sunColumn = std::clamp(clock / kSunset, 0.0, 1.0) * (kSpriteCell - 1);
  double sunUp = clock < kSunset ? std::sin(clock / kSunset * 3.14159265) : 0.0;

  for (int y = 0; y < kSpriteCell; ++y) {
    // Stay near the zenith colour where the text sits; brighten only towards the horizon.
    double height = std::clamp(static_cast<double>(y) / kHorizonRow, 0.0, 1.0);
    Rgba row = mix(sky.zenith, sky.horizon, std::pow(height, 2.2));
    for (int x = 0; x < kSpriteCell; ++x) {
      Rgba pixel = row;
      double distance = std::abs(x - sunColumn) / 4.0;
      double warmth = std::exp(-distance * distance) * std::pow(height, 3.0) * (1.0 - sunUp) * 0.5;
      if (clock < kSunset) pixel = mix(pixel, {255, 190, 110, 255}, warmth);
      if (y >= kSpriteCell - kHillRows[static_cast<std::size_t>(x)]) pixel = sky.hills;
      c.set(x, y, pixel);
    }
  }

  // Stars come out once the sun has set and are brightest in the deep night.
  if (clock > kSunset) {
    double night = std::clamp((clock - kSunset) / 30.0, 0.0, 1.0);
    for (const Star& star : kStars) {
      Rgba here = c.get(star.x, star.y);
      c.set(star.x, star.y, mix(here, {190, 200, 255, 255}, 0.45 * star.brightness * night));
    }
  }
  return c;
}

}  // namespace art
