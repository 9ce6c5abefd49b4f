// Turning towards a point, which the Zwackel's lure and the greed for diamonds both do.
#include "actors/heading.h"

#include "platform/random.h"

namespace zw {

Heading randomHeading(Random& random) {
  return headingFromCode(static_cast<int>(random.rnd(1, 8)));
}

Heading headingTowards(int px, int py, int tx, int ty, Heading unchanged) {
  if (px < tx && py < ty) return Heading::SouthEast;
  if (px > tx && py < ty) return Heading::SouthWest;
  if (px > tx && py > ty) return Heading::NorthWest;
  if (px < tx && py > ty) return Heading::NorthEast;
  if (px < tx) return Heading::East;
  if (px > tx) return Heading::West;
  if (py < ty) return Heading::South;
  if (py > ty) return Heading::North;
  return unchanged;
}

}  // namespace zw
