// A frame the simulator saved, with every pixel put down to what the game drew last there: the
// ground, a wall, a diamond, an actor or the HUD. The layers are laid as a tick lays them (ground,
// actors in list order, walls and diamonds, HUD), from the sheets the run used and the positions
// its trace gives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "trace_reader.h"

namespace art::measure {

struct Colour {
  double red = 0;
  double green = 0;
  double blue = 0;
};

// A PNG as straight RGBA. Throws std::runtime_error when it cannot be read.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  static RgbaImage load(const std::filesystem::path& path);
  Colour at(int x, int y) const;
  int alpha(int x, int y) const;
};

// The two sheets, as the game cuts them.
struct Sheets {
  RgbaImage sprites;  // 16 x 16 cells, 16 to a row
  RgbaImage tiles;    // 8 x 8 cells, 4 to a row
  static Sheets load(const std::filesystem::path& dataFolder);
  int spriteAlpha(int cell, int x, int y) const;
  int tileAlpha(int cell, int x, int y) const;
};

enum class Layer : std::uint8_t { Nothing, Floor, Wall, Diamond, Actor, Blend, Hud };

class ScenePixels {
 public:
  static constexpr int kSide = 600;
  ScenePixels(const RgbaImage& shot, const TickState& state, const Sheets& sheets);

  // Mean colour of the pixels showing only `layer` (for Actor: the mostly opaque pixels of the
  // actor with that id), and how many there are.
  Colour mean(Layer layer, int actorId = 0, int* count = nullptr) const;
  // Where the actor's cell is drawn (its top-left corner).
  void cellCorner(const ActorAt& actor, int* x, int* y) const;
  // True when the pixel shows something of the actor (its faint glow included).
  bool showsActor(int x, int y, int actorId) const;
  // True when the pixel shows a whole diamond tile cell that nothing else covers.
  bool cleanDiamondCell(int column, int row, int* x, int* y) const;
  const RgbaImage& shot() const { return shot_; }
  const TickState& state() const { return state_; }

 private:
  struct Owner {
    Layer layer = Layer::Nothing;
    int actorId = 0;
    int alpha = 0;  // of the actor's pixel
  };
  Owner& owner(int x, int y) { return owners_[std::size_t(y) * kSide + std::size_t(x)]; }
  const Owner& owner(int x, int y) const {
    return owners_[std::size_t(y) * kSide + std::size_t(x)];
  }
  void tileCorner(int column, int row, int* x, int* y) const;

  const RgbaImage& shot_;
  const TickState& state_;
  std::vector<Owner> owners_;
};

// WCAG 2's relative luminance of an sRGB colour (0..255 a channel), and the contrast ratio of two.
double relativeLuminance(const Colour& colour);
double contrastRatio(const Colour& a, const Colour& b);

}  // namespace art::measure
