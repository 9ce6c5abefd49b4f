// The sparkle flash and the pulsing Zwackel, painted smoothly (supersampled) because both are
// shown enlarged or glowing rather than as hard pixel art.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "painters.h"

namespace art {
namespace {

constexpr int kSamples = 4;  // per axis and pixel
constexpr double kPi = std::numbers::pi;

// A colour with a coverage, as produced by one shape at one sample point.
struct Coverage {
  Rgba colour;
  double amount = 0.0;
};

// Paints `layer` over the cell; `layer` maps a point in pixel units (pixel centres at n + 0.5)
// to the colour and coverage of that layer there.
template <typename Layer>
void paintLayer(Picture& c, Layer layer) {
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      double r = 0, g = 0, b = 0, total = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          Coverage s = layer(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples);
          double w = std::clamp(s.amount, 0.0, 1.0) * s.colour.a / 255.0;
          r += s.colour.r * w;
          g += s.colour.g * w;
          b += s.colour.b * w;
          total += w;
        }
      }
      if (total <= 0.0) continue;
      Rgba average{static_cast<std::uint8_t>(r / total), static_cast<std::uint8_t>(g / total),
                   static_cast<std::uint8_t>(b / total), 255};
      c.blend(x, y, average, total / (kSamples * kSamples));
    }
  }
}

// 1 inside a disc, 0 outside, sharp edge (smoothed by the supersampling).
double disc(double x, double y, double cx, double cy, double radius) {
  return std::hypot(x - cx, y - cy) <= radius ? 1.0 : 0.0;
}

// A four-pointed ray along u: full at the centre, tapering to a point at `length`.
double ray(double u, double v, double length, double width) {
  double along = 1.0 - std::abs(u) / length;
  if (along <= 0.0) return 0.0;
  return std::abs(v) <= width * along + 0.15 ? along : 0.0;
}

}  // namespace

Picture paintSparkleFrame(int frame) {
  Picture c(kSpriteCell, kSpriteCell);
  // Frame 0 is never on screen; the flash grows to its peak at frame 4 and fades out.
  constexpr std::array<double, kAnimationFrames> kSize{0.0, 2.5, 4.5, 6.5, 7.5, 6.5, 4.5, 2.5};
  constexpr std::array<double, kAnimationFrames> kStrength{0.0, 1.0, 1.0, 1.0, 1.0, 0.9, 0.7, 0.5};
  double size = kSize[frame];
  if (size <= 0.0) return c;
  double fade = static_cast<double>(std::max(0, frame - 4)) / 3.0;
  Rgba rayColour = mix({255, 224, 70, 255}, {255, 150, 40, 255}, fade);
  const double cx = 8.0, cy = 8.0;

  paintLayer(c, [&](double x, double y) {
    double dx = x - cx, dy = y - cy;
    double halo = std::max(0.0, 1.0 - std::hypot(dx, dy) / (size * 0.7));
    return Coverage{rayColour, 0.45 * halo * kStrength[frame]};
  });
  paintLayer(c, [&](double x, double y) {
    double dx = x - cx, dy = y - cy;
    double d1 = (dx + dy) * std::numbers::sqrt2 / 2, d2 = (dx - dy) * std::numbers::sqrt2 / 2;
    double straight = std::max(ray(dx, dy, size, 0.9), ray(dy, dx, size, 0.9));
    double diagonal = std::max(ray(d1, d2, size * 0.6, 0.8), ray(d2, d1, size * 0.6, 0.8));
    double amount = std::max(straight, 0.85 * diagonal);
    return Coverage{mix(rayColour, {255, 255, 255, 255}, amount * amount * amount),
                    (amount > 0 ? 1.0 : 0.0) * kStrength[frame]};
  });
  return c;
}

// Pink is the Zwackel's alone on the map: a light body that outshines ground and walls by day,
// and whose blue keeps it and its glow bright at night, around one big dark-pupilled eye that no
// diamond has.
Picture paintZwackelFrame(int frame) {
  Picture c(kSpriteCell, kSpriteCell);
  double phase = 2.0 * kPi * frame / kAnimationFrames;
  double pulse = std::sin(phase);
  const double cx = 8.0, cy = 6.8;
  double radius = 4.9 + 0.45 * pulse;

  const Rgba glow{255, 160, 232, 255};
  const Rgba bodyLight{255, 236, 252, 255};
  const Rgba bodyDark{255, 134, 222, 255};
  const Rgba rim{236, 70, 188, 255};

  // A pink aura that breathes with the body.
  paintLayer(c, [&](double x, double y) {
    double d = std::hypot(x - cx, y - (cy + 0.6));
    double reach = radius + 3.4 + 0.8 * pulse;
    double t = std::clamp(1.0 - (d - radius + 0.5) / (reach - radius + 0.5), 0.0, 1.0);
    return Coverage{glow, (0.6 + 0.25 * pulse) * t};
  });

  // Four tentacles hanging from the underside, waving out of step with each other.
  paintLayer(c, [&](double x, double y) {
    double best = 0.0;
    double tipness = 0.0;
    for (int i = 0; i < 4; ++i) {
      double spread = i - 1.5;
      double rootX = cx + spread * 2.4;
      double rootY = cy + radius * 0.55;
      double length = 6.6 - std::abs(spread) * 0.9;
      double along = (y - rootY) / length;
      if (along < 0.0 || along > 1.0) continue;
      double sway = 1.2 * along * std::sin(phase + i * 1.7 + along * 3.0) + spread * 0.9 * along;
      double halfWidth = 1.1 * (1.0 - along) + 0.35;
      if (std::abs(x - (rootX + sway)) <= halfWidth) {
        best = 1.0;
        tipness = std::max(tipness, along);
      }
    }
    return Coverage{mix({246, 96, 200, 255}, {255, 220, 250, 255}, tipness * tipness), best};
  });

  // Rim, then the glossy body with light from the upper left.
  paintLayer(c, [&](double x, double y) {
    return Coverage{rim, disc(x, y, cx, cy, radius + 0.8)};
  });
  paintLayer(c, [&](double x, double y) {
    double lx = x - (cx - radius * 0.35), ly = y - (cy - radius * 0.4);
    double t = std::clamp(std::hypot(lx, ly) / (radius * 1.5), 0.0, 1.0);
    return Coverage{mix(bodyLight, bodyDark, t), disc(x, y, cx, cy, radius)};
  });

  // Glowing freckles on the skin that light up in turn.
  constexpr std::array<std::array<double, 2>, 4> kFreckles{
      {{-3.6, 1.0}, {3.6, 0.6}, {-2.2, 3.4}, {2.4, 3.3}}};
  for (std::size_t i = 0; i < kFreckles.size(); ++i) {
    double light = 0.5 + 0.5 * std::sin(phase + static_cast<double>(i) * 1.6);
    paintLayer(c, [&](double x, double y) {
      double fx = cx + kFreckles[i][0] * radius / 4.7, fy = cy + kFreckles[i][1] * radius / 4.7;
      return Coverage{{255, 255, 255, 255}, (0.45 + 0.55 * light) * disc(x, y, fx, fy, 0.65)};
    });
  }

  // One big eye whose pupil widens and narrows with the pulse.
  const double eyeX = cx, eyeY = cy - 0.5;
  double eyeRadius = 2.9 + 0.15 * pulse;
  paintLayer(c, [&](double x, double y) {
    return Coverage{rim, disc(x, y, eyeX, eyeY, eyeRadius + 0.5)};
  });
  paintLayer(c, [&](double x, double y) {
    return Coverage{{250, 250, 246, 255}, disc(x, y, eyeX, eyeY, eyeRadius)};
  });
  paintLayer(c, [&](double x, double y) {
    double t = std::clamp(std::hypot(x - eyeX, y - eyeY) / 1.9, 0.0, 1.0);
    return Coverage{mix({196, 255, 120, 255}, {30, 170, 70, 255}, t), disc(x, y, eyeX, eyeY, 1.9)};
  });
  // A slit pupil, wide open at the height of the pulse.
  double slit = 0.45 + 0.25 * (pulse + 1.0);
  paintLayer(c, [&](double x, double y) {
    double dx = (x - eyeX) / slit, dy = (y - eyeY) / 1.7;
    return Coverage{{10, 10, 24, 255}, dx * dx + dy * dy <= 1.0 ? 1.0 : 0.0};
  });
  paintLayer(c, [&](double x, double y) {
    return Coverage{{255, 255, 255, 255}, disc(x, y, eyeX - 1.0, eyeY - 1.0, 0.55)};
  });
  return c;
}

}  // namespace art
