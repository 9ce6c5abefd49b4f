// Checks turning round and turning towards a point.
#include "actors/heading.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace zw {
namespace {

TEST(HeadingTest, ReverseTurnsRoundAndTurnsNoHeadingSouthEast) {
  // Opposites are listed both ways round, so a turn that works in one direction only would fail.
  const std::pair<Heading, Heading> cases[] = {
      {Heading::North, Heading::South},    {Heading::NorthEast, Heading::SouthWest},
      {Heading::East, Heading::West},      {Heading::SouthEast, Heading::NorthWest},
      {Heading::South, Heading::North},    {Heading::SouthWest, Heading::NorthEast},
      {Heading::West, Heading::East},      {Heading::NorthWest, Heading::SouthEast},
      {Heading::None, Heading::SouthEast},
  };
  for (auto [heading, reversed] : cases) EXPECT_EQ(reverse(heading), reversed) << heading;
}

TEST(HeadingTest, TowardsAPointPrefersTheDiagonals) {
  // A straight heading comes out only when one coordinate already matches: (0, 10) gives East,
  // while (0, 0) differs in both and gives SouthEast. y grows downwards, so from (10, 0) the way
  // is South.
  const struct {
    int px, py;
    Heading expected;
  } cases[] = {
      {0, 0, Heading::SouthEast},  {20, 0, Heading::SouthWest}, {20, 20, Heading::NorthWest},
      {0, 20, Heading::NorthEast}, {0, 10, Heading::East},      {20, 10, Heading::West},
      {10, 0, Heading::South},     {10, 20, Heading::North},    {10, 10, Heading::West},
  };
  // Towards (10, 10); standing on it leaves the heading as it was (West here).
  for (const auto& c : cases) {
    // The last argument is the heading to keep; only (10, 10) gets it back for that reason, as
    // (20, 10) really lies east of the point.
    EXPECT_EQ(headingTowards(c.px, c.py, 10, 10, Heading::West), c.expected)
        << c.px << ", " << c.py;
  }
}

}  // namespace
}  // namespace zw
