// The 8 x 8 map tiles: ground, stone wall and diamond. At night the world tint keeps only the
// blue channel, and only about half of it, so the three are kept apart by their blue levels as
// well as by hue: ground with hardly any blue, walls of blue slate whose blue stands far above
// it, bright diamonds. By day the walls stay dark enough that the Zwackel outshines them.
#include <array>
#include <string_view>

#include "painters.h"
#include "seeded_random.h"

namespace art {
namespace {

constexpr int kFloorTile = 0;
constexpr int kWallTile = 1;
constexpr int kDiamondTile = 2;
constexpr int kTilesPerRow = kTileCellsPerRow;

// Mossy ground with a few blades of grass; quiet enough not to show its repeat over big fields.
Picture paintFloor() {
  Picture c(kTileCell, kTileCell);
  SeededRandom random(0x5eed'f100);
  const Rgba base{58, 100, 16, 255};
  for (int y = 0; y < kTileCell; ++y) {
    for (int x = 0; x < kTileCell; ++x) c.set(x, y, shade(base, 0.94 + 0.1 * random.unit()));
  }
  constexpr std::array<std::array<int, 2>, 4> kDarkBlades{{{1, 2}, {5, 0}, {6, 5}, {2, 6}}};
  for (auto [x, y] : kDarkBlades) {
    c.set(x, y, shade(base, 0.78));
    c.set(x, y + 1, shade(base, 0.84));
  }
  constexpr std::array<std::array<int, 2>, 3> kLightTips{{{1, 1}, {6, 4}, {4, 3}}};
  for (auto [x, y] : kLightTips) c.set(x, y, {96, 128, 30, 255});
  c.set(3, 0, {96, 82, 26, 255});  // a speck of earth
  return c;
}

// Two courses of bricks per tile, offset by half a brick, in deep blue mortar: dark by day,
// it lights up with the stones at night.
Picture paintWall() {
  Picture c(kTileCell, kTileCell);
  const Rgba mortar{30, 50, 178, 255};
  const Rgba stone{70, 104, 222, 255};
  c.fillRect(0, 0, kTileCell, kTileCell, mortar);
  struct Brick {
    int x, y, w;
    double tone;
  };
  // The courses wrap across the tile edge, so neighbouring wall tiles line up.
  constexpr std::array<Brick, 4> kBricks{
      {{0, 0, 3, 1.0}, {4, 0, 3, 0.9}, {2, 4, 3, 1.06}, {6, 4, 3, 0.95}}};
  for (const Brick& brick : kBricks) {
    Rgba face = shade(stone, brick.tone);
    for (int dy = 0; dy < 3; ++dy) {
      for (int dx = 0; dx < brick.w; ++dx) {
        int x = (brick.x + dx + kTileCell) % kTileCell;
        Rgba pixel = face;
        if (dy == 0) pixel = shade(face, 1.12);
        if (dy == 2 || dx == brick.w - 1) pixel = shade(face, 0.84);
        if (dy == 0 && dx == 0) pixel = shade(face, 1.2);
        c.set(x, brick.y + dy, pixel);
      }
    }
  }
  return c;
}

// A cut gem on a clear background, drawn over the ground and used as the diamond icon. It keeps
// a clear pixel or two inside its tile: diamonds are drawn over the actors, and whoever stands
// among them shows between them.
Picture paintDiamond() {
  constexpr std::array<std::string_view, kTileCell> kGem{
      "........",  //
      "..####..",  //
      ".#wcCc#.",  //
      ".#cCCC#.",  //
      "..#CD#..",  //
      "...##...",  //
      "........",  //
      "........",
  };
  Picture c(kTileCell, kTileCell);
  for (int y = 0; y < kTileCell; ++y) {
    for (int x = 0; x < kTileCell; ++x) {
      switch (kGem[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
        case '#':
          c.set(x, y, {18, 92, 212, 255});
          break;
        case 'w':
          c.set(x, y, {255, 255, 255, 255});
          break;
        case 'c':
          c.set(x, y, {150, 240, 255, 255});
          break;
        case 'C':
          c.set(x, y, {60, 200, 250, 255});
          break;
        case 'D':
          c.set(x, y, {30, 140, 230, 255});
          break;
        default:
          break;
      }
    }
  }
  return c;
}

void placeTile(Picture& sheet, int cell, const Picture& tile) {
  sheet.paste(tile, (cell % kTilesPerRow) * kTileCell, (cell / kTilesPerRow) * kTileCell);
}

}  // namespace

Picture paintTileSheet() {
  Picture sheet(kTileSheetSize, kTileSheetSize);
  placeTile(sheet, kFloorTile, paintFloor());
  placeTile(sheet, kWallTile, paintWall());
  placeTile(sheet, kDiamondTile, paintDiamond());
  return sheet;
}

}  // namespace art
