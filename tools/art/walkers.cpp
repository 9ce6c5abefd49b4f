// Walk cycles of the villager, the player and the infected villager (16 x 16 front view).
#include <array>

#include "painters.h"

namespace art {
namespace {

// Step pattern shared by all walkers: which leg is lifted in each frame, and a one-pixel dip
// of the upper body while both feet are down.
constexpr std::array<int, kAnimationFrames> kLeftLift{0, 1, 1, 0, 0, 0, 0, 0};
constexpr std::array<int, kAnimationFrames> kRightLift{0, 0, 0, 0, 0, 1, 1, 0};
constexpr std::array<int, kAnimationFrames> kDip{1, 0, 0, 1, 1, 0, 0, 1};
// The infected lurch from side to side as they shuffle along.
constexpr std::array<int, kAnimationFrames> kLurch{0, 1, 1, 0, 0, -1, -1, 0};

constexpr int kFeetRow = 14;

// Light falls from the upper left: a lighter left edge and a darker right edge give each
// block some volume.
void shadedRect(Picture& c, int x, int y, int w, int h, Rgba base) {
  c.fillRect(x, y, w, h, base);
  if (w >= 3) {
    c.fillRect(x, y, 1, h, shade(base, 1.18));
    c.fillRect(x + w - 1, y, 1, h, shade(base, 0.78));
  }
}

struct Palette {
  Rgba skin, hair, tunic, belt, trousers, boots, eyes, outline;
};

// Two legs standing on the feet row; a lifted leg is drawn a pixel or two higher.
void paintLegs(Picture& c, int frame, const Palette& p, int leftX, int rightX, int top) {
  auto leg = [&](int x, int lift) {
    int bottom = kFeetRow - lift;
    shadedRect(c, x, top - lift, 2, bottom - (top - lift), p.trousers);
    c.fillRect(x, bottom, 2, 1, p.boots);
  };
  leg(leftX, kLeftLift[frame]);
  leg(rightX, kRightLift[frame]);
}

// Arms hang beside the torso; the arm opposite the lifted leg swings forward and looks a
// pixel shorter from the front. `bare` rows of skin show above the hand.
void paintArms(Picture& c, int frame, const Palette& p, int top, int length, int leftX, int rightX,
               int bare = 0) {
  auto arm = [&](int x, int raise, Rgba sleeve) {
    int handRow = top + length - 1 - raise;
    c.fillRect(x, top, 1, handRow - top, sleeve);
    c.fillRect(x, handRow - bare, 1, bare + 1, p.skin);
  };
  arm(leftX, kRightLift[frame], shade(p.tunic, 0.85));
  arm(rightX, kLeftLift[frame], shade(p.tunic, 0.7));
}

// A six-pixel-wide face from column `left` and row `top` down to row bottom - 1 with a rounded
// chin.
void paintFace(Picture& c, const Palette& p, int top, int bottom, int eyeRow, int left = 5) {
  shadedRect(c, left, top, 6, bottom - top, p.skin);
  c.set(left, bottom - 1, kClear);
  c.set(left + 5, bottom - 1, kClear);
  c.fillRect(left + 1, bottom - 1, 4, 1, shade(p.skin, 0.88));
  c.set(left + 1, eyeRow, p.eyes);
  c.set(left + 4, eyeRow, p.eyes);
}

Picture moved(const Picture& c, int dx, int dy) {
  Picture out(c.width(), c.height());
  out.paste(c, dx, dy);
  return out;
}

// Upper body over legs, then the dark rim around the whole figure.
Picture assemble(const Picture& legs, const Picture& body, Rgba outline) {
  Picture figure = legs;
  figure.stamp(body, 0, 0);
  addOutline(figure, outline);
  return figure;
}

}  // namespace

// Blue trousers and a plum rim leave a villager a dim figure at night, well below the hero.
Picture paintPersonFrame(int frame) {
  const Palette p{.skin = {236, 186, 156, 255},
                  .hair = {120, 70, 34, 255},
                  .tunic = {196, 92, 52, 255},
                  .belt = {110, 64, 30, 255},
                  .trousers = {92, 96, 156, 255},
                  .boots = {70, 44, 28, 255},
                  .eyes = {48, 30, 24, 255},
                  .outline = {52, 28, 86, 255}};
  Picture legs(kSpriteCell, kSpriteCell);
  paintLegs(legs, frame, p, 5, 9, 11);

  Picture body(kSpriteCell, kSpriteCell);
  paintFace(body, p, 2, 7, 4);
  body.fillRect(6, 1, 4, 1, p.hair);
  body.fillRect(5, 2, 6, 1, p.hair);
  body.set(5, 3, p.hair);
  body.set(10, 3, p.hair);
  body.set(8, 3, shade(p.hair, 1.1));
  shadedRect(body, 5, 7, 6, 4, p.tunic);
  body.fillRect(5, 10, 6, 1, p.belt);
  shadedRect(body, 5, 11, 6, 1, shade(p.tunic, 0.9));
  paintArms(body, frame, p, 7, 4, 4, 11);
  // Lifted by a row so that the bottom row stays clear: the villager doubles as an icon that
  // is drawn stretched, and smoothing must not pick up the feet of a neighbouring cell.
  return moved(assemble(legs, moved(body, 0, kDip[frame]), p.outline), 0, -1);
}

// The hero is drawn a pixel further right than the other walkers and two rows shorter (its hat
// starts lower), so that its figure sits evenly around the Player's own pixel (8, 8 of the cell):
// the Player stops with that pixel one or two pixels from a wall's stones, and the wall, drawn
// over it, then hides about as much of the figure on every side. Its rim is a deep blue: dark by
// day, the part of the hero that still shines when the night leaves only blue.
Picture paintPlayerFrame(int frame) {
  const Palette p{.skin = {242, 198, 182, 255},
                  .hair = {250, 216, 140, 255},  // the straw hat
                  .tunic = {48, 124, 250, 255},
                  .belt = {250, 206, 60, 255},
                  .trousers = {240, 236, 230, 255},
                  .boots = {44, 54, 130, 255},
                  .eyes = {20, 24, 60, 255},
                  .outline = {20, 44, 242, 255}};
  const Rgba cape{214, 36, 44, 255};
  const Rgba hatBand{214, 36, 44, 255};

  Picture legs(kSpriteCell, kSpriteCell);
  paintLegs(legs, frame, p, 6, 10, 11);

  Picture body(kSpriteCell, kSpriteCell);
  // The cape flutters behind the shoulders, its hem swinging with the stride.
  int flutterLeft = kRightLift[frame];
  int flutterRight = kLeftLift[frame];
  body.fillRect(4, 8, 1, 4 - flutterLeft, shade(cape, 1.1));
  body.fillRect(13, 8, 1, 4 - flutterRight, shade(cape, 0.8));
  paintFace(body, p, 6, 8, 6, 6);
  body.fillRect(7, 3, 4, 1, p.hair);
  body.set(7, 3, shade(p.hair, 1.2));
  body.fillRect(6, 4, 6, 1, hatBand);
  body.fillRect(4, 5, 10, 1, p.hair);
  body.set(4, 5, shade(p.hair, 1.15));
  body.set(13, 5, shade(p.hair, 0.8));
  shadedRect(body, 6, 8, 6, 3, p.tunic);
  body.fillRect(6, 10, 6, 1, p.belt);
  body.set(8, 10, shade(p.belt, 1.3));
  shadedRect(body, 6, 11, 6, 1, shade(p.tunic, 0.85));
  paintArms(body, frame, p, 8, 3, 5, 12);
  return assemble(legs, moved(body, 0, kDip[frame]), p.outline);
}

Picture paintQuopplerFrame(int frame) {
  const Palette p{.skin = {132, 190, 92, 255},
                  .hair = {70, 40, 80, 255},
                  .tunic = {118, 88, 136, 255},
                  .belt = {70, 50, 84, 255},
                  .trousers = {84, 70, 92, 255},
                  .boots = {56, 40, 60, 255},
                  .eyes = {255, 236, 70, 255},
                  .outline = {40, 12, 46, 255}};
  const Rgba spot{86, 126, 42, 255};  // sores, green like the skin: pink is the Zwackel's alone
  const Rgba mouth{80, 16, 60, 255};

  Picture legs(kSpriteCell, kSpriteCell);
  // Knees bent, feet wide apart.
  paintLegs(legs, frame, p, 4, 10, 12);
  legs.set(4, 13 - kLeftLift[frame], p.skin);
  legs.set(11, 13 - kRightLift[frame], shade(p.skin, 0.8));

  Picture body(kSpriteCell, kSpriteCell);
  // Hunched: shoulders pulled up beside a drooping head, long arms dangling.
  shadedRect(body, 4, 6, 8, 6, p.tunic);
  body.fillRect(4, 6, 1, 1, kClear);
  body.fillRect(11, 6, 1, 1, kClear);
  // Torn hem.
  for (int x = 4; x < 12; ++x) {
    if ((x + frame / 2) % 3 != 0) body.set(x, 12, shade(p.tunic, 0.8));
  }
  paintArms(body, frame, p, 7, 6, 3, 12, 2);
  body.set(3, 10 - kRightLift[frame], spot);

  Picture head(kSpriteCell, kSpriteCell);
  paintFace(head, p, 3, 9, 5);
  head.set(6, 3, p.hair);
  head.set(9, 3, p.hair);
  head.set(5, 4, spot);
  head.set(9, 4, spot);
  head.set(10, 6, spot);
  head.set(6, 7, spot);
  head.fillRect(7, 7, 2, 1, mouth);
  head.set(6, 5, p.eyes);
  head.set(9, 5, p.eyes);
  head.set(7, 5, shade(p.skin, 0.75));  // sunken look between the eyes

  // The head lags a frame behind the lurching body.
  Picture upper = moved(body, kLurch[frame], kDip[frame]);
  upper.stamp(head, kLurch[(frame + 1) % kAnimationFrames], kDip[frame]);
  return moved(assemble(legs, upper, p.outline), 0, -1);  // bottom row clear, as for the villager
}

}  // namespace art
