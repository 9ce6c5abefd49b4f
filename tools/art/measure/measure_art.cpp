// Measures how the sheets read in the game's own pictures (zwackel-sim --shot) and prints the
// figures: at the darkest tint of the day (clock 180) the blue levels of ground, walls, diamonds,
// hero and Zwackel and how unlike a diamond's the hero's and the Zwackel's light is; at noon the
// Zwackel's contrast with the ground and the walls; whether other map art shares the Zwackel's
// colours; and how the hero's figure meets the stones when it stands against a wall on each side.
// With --check it exits with status 1 when a figure misses its mark.
//   measure_art --sim build/zwackel-sim --data res [--work DIR] [--check]
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "scene_pixels.h"
#include "test_range.h"
#include "trace_reader.h"

namespace art::measure {
namespace {

namespace fs = std::filesystem;

// The marks the art must reach.
constexpr double kNightLevelsAboveFloor = 80;   // blue levels of 0..255, at tint (0, 0, 128)
constexpr double kMostLightLikeADiamond = 0.5;  // intersection over union of the lit shapes
constexpr double kLeastDayContrast = 3.0;       // WCAG's ratio for graphics

// A pixel "shows light" at night when its blue stands this far above the ground's.
constexpr double kLitAboveFloor = kNightLevelsAboveFloor / 2;

constexpr int kCell = 16;
constexpr int kPlayerCells = 8;
constexpr int kZwackelCells = 32;
constexpr int kFrames = 8;
// The walkers' and sparkles' cells come before the Zwackel's; the map's tiles are cells 0 to 2.
constexpr int kOtherMapSprites = kZwackelCells;
constexpr int kMapTiles = 3;
// A colour family: hues this close to the family's, of colours this strong and light.
constexpr double kFamilyHues = 30;
constexpr double kFamilySaturation = 0.4;
constexpr double kFamilyValue = 0.5;

struct Options {
  fs::path sim;
  fs::path data;
  fs::path work;
  bool check = false;
};

bool failed = false;

// Ends a line of figures: when they are `judged`, says whether they `met` their mark.
void endLine(bool judged, bool met) {
  if (judged && !met) failed = true;
  std::printf("%s\n", judged && !met ? "   <-- below the mark" : "");
}

using Mask = std::vector<bool>;  // kCell x kCell

std::size_t maskIndex(int x, int y) { return std::size_t(y) * kCell + std::size_t(x); }

// Where the actor's cell shows light at night, and where a diamond tile with ground around it
// does, both as kCell x kCell masks.
Mask actorLight(const ScenePixels& scene, const ActorAt& actor, double floorBlue) {
  Mask mask(std::size_t{kCell} * kCell);
  int left = 0, top = 0;
  scene.cellCorner(actor, &left, &top);
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      mask[maskIndex(x, y)] = scene.showsActor(left + x, top + y, actor.id) &&
                              scene.shot().at(left + x, top + y).blue >= floorBlue + kLitAboveFloor;
    }
  }
  return mask;
}

Mask diamondLight(const ScenePixels& scene, double floorBlue) {
  for (int row = 0; row < TileGrid::kSide; ++row) {
    for (int column = 0; column < TileGrid::kSide; ++column) {
      int left = 0, top = 0;
      if (!scene.cleanDiamondCell(column, row, &left, &top)) continue;
      Mask mask(std::size_t{kCell} * kCell);
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          mask[maskIndex(x + 4, y + 4)] =
              scene.shot().at(left + x, top + y).blue >= floorBlue + kLitAboveFloor;
        }
      }
      return mask;
    }
  }
  throw std::runtime_error("no diamond in sight to compare with");
}

// How alike two shapes of light are at best, laid over each other at every offset: the lit
// pixels they share over the lit pixels of either (1: the same shape, 0: nothing in common).
double bestOverlap(const Mask& a, const Mask& b) {
  double best = 0;
  for (int dy = -kCell / 2; dy <= kCell / 2; ++dy) {
    for (int dx = -kCell / 2; dx <= kCell / 2; ++dx) {
      int both = 0, either = 0;
      for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
          const bool inA = a[maskIndex(x, y)];
          const int bx = x - dx, by = y - dy;
          const bool inB = bx >= 0 && by >= 0 && bx < kCell && by < kCell && b[maskIndex(bx, by)];
          both += inA && inB;
          either += inA || inB;
        }
      }
      if (either > 0) best = std::max(best, double(both) / either);
    }
  }
  return best;
}

int litPixels(const Mask& mask) { return int(std::count(mask.begin(), mask.end(), true)); }

const ActorAt& actorOf(const TickState& state, const char* actorClass) {
  const ActorAt* actor = state.find(actorClass);
  if (!actor) throw std::runtime_error(std::string("no ") + actorClass + " in the picture");
  return *actor;
}

void tintLine(const TickState& state) {
  const double d = state.daylight;
  auto clamp = [](double v) { return std::clamp(int(v), 0, 255); };
  std::printf("tick %llu, day clock %.1f, tint (%d, %d, %d)\n",
              static_cast<unsigned long long>(state.tick), double(state.clock), clamp(d * 399),
              clamp(d * 256), clamp(128 + std::abs(d * 128)));
}

void night(const RunResult& run, const TickState& state, const Sheets& sheets, bool judged) {
  const RgbaImage shot = RgbaImage::load(run.shots.at(state.tick));
  const ScenePixels scene(shot, state, sheets);
  std::printf("Night, ");
  tintLine(state);
  const double floor = scene.mean(Layer::Floor).blue;
  const double walls = scene.mean(Layer::Wall).blue;
  const double diamonds = scene.mean(Layer::Diamond).blue;
  std::printf("  mean blue (0..255) of what shows: ground %.0f, diamonds %.0f\n", floor, diamonds);
  std::printf("  walls    %4.0f, %+4.0f over the ground (at least %+.0f)", walls, walls - floor,
              kNightLevelsAboveFloor);
  endLine(judged, walls - floor >= kNightLevelsAboveFloor);
  const Mask diamond = diamondLight(scene, floor);
  for (const char* actorClass : {"Player", "Zwackel"}) {
    const ActorAt& actor = actorOf(state, actorClass);
    const double blue = scene.mean(Layer::Actor, actor.id).blue;
    const Mask light = actorLight(scene, actor, floor);
    const double alike = bestOverlap(light, diamond);
    std::printf(
        "  %-8s %4.0f, %+4.0f over the ground; %3d pixels of light, a diamond %d; "
        "like a diamond's: %.2f (at most %.2f)",
        actorClass, blue, blue - floor, litPixels(light), litPixels(diamond), alike,
        kMostLightLikeADiamond);
    endLine(judged, blue - floor >= kNightLevelsAboveFloor && alike <= kMostLightLikeADiamond);
  }
}

void day(const RunResult& run, const TickState& state, const Sheets& sheets) {
  const RgbaImage shot = RgbaImage::load(run.shots.at(state.tick));
  const ScenePixels scene(shot, state, sheets);
  std::printf("Day, ");
  tintLine(state);
  const Colour floor = scene.mean(Layer::Floor);
  const Colour walls = scene.mean(Layer::Wall);
  int shown = 0;
  const Colour zwackel = scene.mean(Layer::Actor, actorOf(state, "Zwackel").id, &shown);
  auto show = [](const char* name, const Colour& c) {
    std::printf("  %-8s mean colour (%3.0f, %3.0f, %3.0f), relative luminance %.3f\n", name, c.red,
                c.green, c.blue, relativeLuminance(c));
  };
  show("ground", floor);
  show("walls", walls);
  show("Zwackel", zwackel);
  std::printf("  (%d pixels of the Zwackel show between the diamonds around it)\n", shown);
  for (const auto& [name, tile] : {std::pair{"ground", floor}, std::pair{"walls", walls}}) {
    const double ratio = contrastRatio(zwackel, tile);
    std::printf("  Zwackel against the %-6s %.2f:1 (at least %.0f:1)", name, ratio,
                kLeastDayContrast);
    endLine(true, ratio >= kLeastDayContrast);
  }
}

// Hue in degrees, or a negative value for a colour too weak or dark to name a family.
double familyHue(const Colour& c) {
  const double high = std::max({c.red, c.green, c.blue}), low = std::min({c.red, c.green, c.blue});
  if (high / 255 < kFamilyValue || (high - low) / high < kFamilySaturation) return -1;
  double hue = 0;
  if (high == c.red) {
    hue = 60 * std::fmod((c.green - c.blue) / (high - low) + 6, 6);
  } else if (high == c.green) {
    hue = 60 * ((c.blue - c.red) / (high - low) + 2);
  } else {
    hue = 60 * ((c.red - c.green) / (high - low) + 4);
  }
  return hue;
}

double hueDistance(double a, double b) {
  const double d = std::abs(a - b);
  return std::min(d, 360 - d);
}

// The Zwackel's own colours against everything else the map shows: the walkers, the sparkles
// and the tiles, straight from the sheets.
void colourFamily(const Sheets& sheets) {
  auto eachPixel = [](const RgbaImage& sheet, int cellSize, int cell, auto use) {
    const int perRow = sheet.width / cellSize;
    for (int y = 0; y < cellSize; ++y) {
      for (int x = 0; x < cellSize; ++x) {
        const int sx = cell % perRow * cellSize + x, sy = cell / perRow * cellSize + y;
        if (sheet.alpha(sx, sy) >= 128) use(sheet.at(sx, sy));
      }
    }
  };
  // The family is the hue most of the Zwackel's strong colours share: the fullest tenth of a
  // hue circle, then the mean of the hues within the family's reach of its middle.
  std::vector<double> hues;
  for (int frame = 0; frame < kFrames; ++frame) {
    eachPixel(sheets.sprites, kCell, kZwackelCells + frame, [&](const Colour& c) {
      if (const double hue = familyHue(c); hue >= 0) hues.push_back(hue);
    });
  }
  auto near = [&](double middle) {
    return std::count_if(hues.begin(), hues.end(),
                         [&](double h) { return hueDistance(h, middle) <= kFamilyHues / 2; });
  };
  double family = 0;
  for (int middle = 0; middle < 360; ++middle) {
    if (near(middle) > near(family)) family = middle;
  }
  constexpr double kRadians = 3.14159265358979 / 180;
  double sine = 0, cosine = 0;
  for (double h : hues) {
    if (hueDistance(h, family) > kFamilyHues) continue;
    sine += std::sin(h * kRadians);
    cosine += std::cos(h * kRadians);
  }
  family = std::fmod(std::atan2(sine, cosine) / kRadians + 360, 360);
  int alike = 0;
  auto count = [&](const Colour& c) {
    const double hue = familyHue(c);
    if (hue >= 0 && hueDistance(hue, family) <= kFamilyHues) ++alike;
  };
  for (int cell = 0; cell < kOtherMapSprites; ++cell) eachPixel(sheets.sprites, kCell, cell, count);
  for (int cell = 0; cell < kMapTiles; ++cell) eachPixel(sheets.tiles, 8, cell, count);
  std::printf(
      "  pixels of the other map art in the Zwackel's colour family (hue %.0f +- %.0f, "
      "strong and light): %d",
      family, kFamilyHues, alike);
  endLine(true, alike == 0);
}

// Rows or columns of the figure behind the stones (+) or of ground between it and them (-),
// for the Player standing at (x, y) against the wall on `side`, drawn with `frame`.
int meeting(const Sheets& sheets, Side side, int frame, int x, int y) {
  int top = kCell, bottom = -1, left = kCell, right = -1;
  for (int py = 0; py < kCell; ++py) {
    for (int px = 0; px < kCell; ++px) {
      if (sheets.spriteAlpha(kPlayerCells + frame, px, py) < 128) continue;
      top = std::min(top, py);
      bottom = std::max(bottom, py);
      left = std::min(left, px);
      right = std::max(right, px);
    }
  }
  const int near = 8 * kRoomFirst + 8, far = 8 * kRoomLast - 1;  // ground next to the stones
  switch (side) {
    case Side::North:
      return near - (y - 8 + top);
    case Side::South:
      return (y - 8 + bottom) - far;
    case Side::West:
      return near - (x - 8 + left);
    case Side::East:
      return (x - 8 + right) - far;
  }
  return 0;
}

void againstWalls(TestRange& range, const Sheets& sheets) {
  std::printf(
      "Hero against a wall: rows or columns of its figure behind the stones (+) or of "
      "ground left between (-)\n");
  for (Side side : {Side::North, Side::South, Side::West, Side::East}) {
    const RunResult run = range.pressAgainst(side);
    const TickState state = readTicks(run.trace.string(), {kNoon}).at(kNoon);
    const ActorAt& hero = actorOf(state, "Player");
    int least = kCell, most = -kCell;
    for (int frame = 0; frame < kFrames; ++frame) {
      const int m = meeting(sheets, side, frame, hero.x, hero.y);
      least = std::min(least, m);
      most = std::max(most, m);
    }
    std::printf(
        "  %-5s at (%d, %d): %+d with frame %d as it stopped, %+d to %+d over its eight "
        "frames (picture: %s)\n",
        sideName(side), hero.x, hero.y, meeting(sheets, side, hero.animFrame, hero.x, hero.y),
        hero.animFrame, least, most, run.shots.at(kNoon).string().c_str());
  }
}

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--sim") {
      options.sim = value();
    } else if (arg == "--data") {
      options.data = value();
    } else if (arg == "--work") {
      options.work = value();
    } else if (arg == "--check") {
      options.check = true;
    } else {
      throw std::runtime_error(
          "unknown option " + arg +
          " (usage: measure_art --sim PATH --data DIR [--work DIR] [--check])");
    }
  }
  if (options.sim.empty() || options.data.empty()) {
    throw std::runtime_error("usage: measure_art --sim PATH --data DIR [--work DIR] [--check]");
  }
  if (options.work.empty()) {
    std::string pattern = (fs::temp_directory_path() / "zwackel-art-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    options.work = pattern;
  }
  return options;
}

int run(int argc, char** argv) {
  const Options options = parse(argc, argv);
  const Sheets sheets = Sheets::load(options.data);
  TestRange range(options.sim, options.data, options.work);
  const RunResult still = range.standStill();
  const auto states = readTicks(still.trace.string(), {kNoon, kDusk, kDarkest, kBrightestNight});
  std::printf("Sheets of %s, pictures in %s\n", options.data.string().c_str(),
              options.work.string().c_str());
  night(still, states.at(kDarkest), sheets, true);
  night(still, states.at(kBrightestNight), sheets, false);
  day(still, states.at(kNoon), sheets);
  colourFamily(sheets);
  againstWalls(range, sheets);
  if (!options.check) return 0;
  std::printf(failed ? "Some figures are below their marks.\n"
                     : "Every figure reaches its mark.\n");
  return failed ? 1 : 0;
}

}  // namespace
}  // namespace art::measure

int main(int argc, char** argv) {
  try {
    return art::measure::run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "measure_art: %s\n", error.what());
    return 2;
  }
}
