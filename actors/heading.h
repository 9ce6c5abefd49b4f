// Compass headings of the walkers, y growing to the south, and the small helpers on them.
#pragma once

namespace zw {

class Random;

enum class Heading : int {
  None = 0,
  North,
  NorthEast,
  East,
  SouthEast,
  South,
  SouthWest,
  West,
  NorthWest,
};

// The heading's number, 0 for none and 1 (north) to 8 (north-west) clockwise.
constexpr int headingCode(Heading heading) { return static_cast<int>(heading); }

// The heading with a number from 0 to 8, as random draws produce them.
constexpr Heading headingFromCode(int code) { return static_cast<Heading>(code); }

// The opposite heading: four steps round the compass. "No heading" becomes south-east, the way
// adding four to its number does.
constexpr Heading reverse(Heading heading) {
  int code = headingCode(heading) + 4;
  return headingFromCode(code > 8 ? code - 8 : code);
}

// A heading from 1 to 7 at random: a real drawn from [1, 8) and truncated, so never north-west.
Heading randomHeading(Random& random);

// The heading from (px, py) towards (tx, ty), diagonals first; `unchanged` when they coincide.
Heading headingTowards(int px, int py, int tx, int ty, Heading unchanged);

}  // namespace zw
