// Checks the game's random numbers: ranges and their ends, the fixed start, seeding, the log of
// draws and the scripted stand-in.
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace zw {
namespace {

// Compares GameRandom with a slow reference generator, draw by draw, and checks the properties
// that callers rely on: closed ranges for rand, half-open ones for rnd, and sequences fixed by the
// seed. Comparisons run two generators in step from the same state, so a single output too many or
// too few in one of them shifts what follows and shows up. The log tests attach a vector with
// recordInto, and the ScriptedRandom tests fill its queues before drawing.
constexpr int kDraws = 20000;

struct IntRangeCase {
  int lo;
  int hi;
};

class RandRange : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandRange, StaysInsideAndReachesBothEnds) {
  const auto [lo, hi] = GetParam();
  // Left unseeded, so each run sees the same draws and the test cannot fail by chance.
  GameRandom random;
  std::set<int> seen;
  // The widest range here has 601 values, so each is expected about 33 times in 20000 draws.
  for (int i = 0; i < kDraws; ++i) {
    const int value = random.rand(lo, hi);
    ASSERT_GE(value, lo);
    ASSERT_LE(value, hi);
    seen.insert(value);
  }
  EXPECT_EQ(*seen.begin(), lo);
  EXPECT_EQ(*seen.rbegin(), hi);
  // Widened before subtracting, because the distance between two ints can exceed an int.
  const std::int64_t span = std::int64_t(hi) - lo + 1;
  if (span <= 1000) {
    EXPECT_EQ(std::int64_t(seen.size()), span) << "every value shows up";
  }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandRange,
                         ::testing::Values(IntRangeCase{0, 10}, IntRangeCase{0, 255},
                                           IntRangeCase{0, 6}, IntRangeCase{1, 4},
                                           IntRangeCase{-3, 3}, IntRangeCase{0, 600},
                                           IntRangeCase{7, 7},
                                           IntRangeCase{INT32_MAX - 1, INT32_MAX},
                                           IntRangeCase{INT32_MIN, INT32_MIN + 2}));

// The generator's step and its range reduction written out the plain way, with two divisions: the
// numbers a game draws must not change with the way rand() computes them.
class ReferenceGenerator {
 public:
  explicit ReferenceGenerator(std::uint64_t state) : state_(state) {}
  // Outputs at or above the largest multiple of the span are drawn again, so each value is equally
  // likely. For 0 to 600 the span is 601, 2^32 % 601 is 128, and the top 128 of the 2^32 outputs
  // are thrown away.
  int rand(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    // The whole of int has a span of 2^32, which needs more than 32 bits; the limit is then 2^32
    // as well and no output is refused.
    const std::uint64_t span = static_cast<std::uint64_t>(std::int64_t(hi) - lo) + 1;
    const std::uint64_t limit = (std::uint64_t(1) << 32) - ((std::uint64_t(1) << 32) % span);
    std::uint64_t r;
    do {
      r = next32();
    } while (r >= limit);
    // Added in 64 bits, because the remainder alone may not fit an int; the sum lies between lo
    // and hi again.
    return static_cast<int>(std::int64_t(lo) + static_cast<std::int64_t>(r % span));
  }

 private:
  // The output is made from the state before the step, and the multiplication wraps modulo 2^64 as
  // the generator requires.
  std::uint32_t next32() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // Rotates right by rot, 0 to 31. The mask turns the left shift for rot = 0 into 0, where a
    // shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }
  std::uint64_t state_;
};

// A generator that only seeds its own way, as the browser's test hooks do.
class OwnSeeds : public GameRandom {
 protected:
  // A seed of 77 goes on to the base class as 232; unsigned arithmetic lets large seeds wrap.
  void reseed(std::uint32_t seed) override { GameRandom::reseed(seed * 3u + 1u); }
};

TEST(RandomTest, RandDrawsTheNumbersOfThePlainReduction) {
  // Ranges small and huge, where up to half of the outputs are thrown away, swapped ends, one
  // value, spans that divide 2^32 (nothing thrown away), and the whole of int; then spans that
  // change with every draw.
  const IntRangeCase ranges[] = {{0, 600},
                                 {0, 10},
                                 {0, 4},
                                 {0, 1},
                                 {-4, 3},
                                 {0, 65535},
                                 {0, 104},
                                 {-7, 7},
                                 {5, -5},
                                 {3, 3},
                                 {0, INT32_MAX},
                                 {INT32_MIN, 0},
                                 {-1073741824, INT32_MAX},
                                 {0, 1 << 30},
                                 {1, INT32_MAX},
                                 {INT32_MIN, -1},
                                 {INT32_MIN, INT32_MAX},
                                 {INT32_MAX, INT32_MIN}};
  GameRandom plain;
  OwnSeeds ownSeeds;
  ownSeeds.seed(77);
  GameRandom recorded;
  recorded.seed(5);
  std::vector<RandomDraw> log;
  recorded.recordInto(&log);
  // The list needs one common pointer type, hence the cast of the derived generator's address.
  for (GameRandom* random :
       {static_cast<GameRandom*>(&plain), static_cast<GameRandom*>(&ownSeeds), &recorded}) {
    // Starts from the state itself, so the comparison does not depend on how a seed is turned into
    // one.
    ReferenceGenerator reference(random->state());
    for (const IntRangeCase& range : ranges) {
      // Neither generator is reset between ranges: a difference in the number of refused outputs
      // would also upset the ranges after it.
      for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(random->rand(range.lo, range.hi), reference.rand(range.lo, range.hi))
            << range.lo << " to " << range.hi << ", draw " << i;
      }
    }
    for (int i = 0; i < 20000; ++i) {
      // Steps through widths in a scattered order: i = 13 gives 102947 % 100000 = 2947. The
      // product stays below 160 million, so it fits an int.
      const int hi = i * 7919 % 100000;
      ASSERT_EQ(random->rand(0, hi), reference.rand(0, hi)) << "0 to " << hi;
    }
  }
  // 18 ranges of 2000 draws and 20000 more make 56000; only the third generator writes to this
  // log.
  EXPECT_EQ(log.size(), std::size(ranges) * 2000 + 20000) << "every draw recorded";
}

// The reciprocal reduction rand uses for a range known where it is inlined must draw what the
// quotient reduction draws, for widths that divide 2^32, small and large odd ones, and the
// largest, where nearly half the outputs are thrown away.
TEST(RandomTest, BelowDrawsWhatThePlainReductionDraws) {
  const std::uint32_t widths[] = {1u,
                                  2u,
                                  3u,
                                  5u,
                                  11u,
                                  601u,
                                  1u << 16,
                                  65537u,
                                  1000003u,
                                  1u << 31,
                                  (1u << 31) + 1,
                                  3000000019u,
                                  0xFFFFFFFEu,
                                  0xFFFFFFFFu};
  for (const std::uint64_t state : {std::uint64_t(1), std::uint64_t(0x5A7AC4E1D00DF00DULL)}) {
    Pcg32 generator(state);
    ReferenceGenerator reference(state);
    for (const std::uint32_t width : widths) {
      // A closed int range of the given width, begun at the lowest int so that the widest fits:
      // width 0xFFFFFFFF ends at INT32_MAX - 1.
      const int lo = INT32_MIN, hi = static_cast<int>(std::int64_t(lo) + width - 1);
      for (int i = 0; i < 2000; ++i) {
        // Taking lo away again maps the reference's draw to 0..width-1, in 64 bits because the
        // difference can exceed an int.
        ASSERT_EQ(std::int64_t(generator.below(width)), std::int64_t(reference.rand(lo, hi)) - lo)
            << "width " << width << ", draw " << i;
      }
    }
  }
}

// A long run of draws through drawMany must draw what rand draws, leave the generator where rand
// would have, and still be recorded (and scripted) while that is asked for.
TEST(RandomTest, DrawManyDrawsWhatRandDrawsAndHandsTheGeneratorBack) {
  const IntRangeCase ranges[] = {{0, 600}, {0, 10}, {0, 4}, {0, 104}, {5, -5}, {3, 3}};
  for (bool recorded : {false, true}) {
    SCOPED_TRACE(recorded ? "recorded" : "not recorded");
    GameRandom batch, single;
    batch.seed(5);
    single.seed(5);
    std::vector<RandomDraw> log;
    if (recorded) batch.recordInto(&log);
    std::vector<int> drawn, expected;
    // The callback takes its generator as auto& and draws from that, not from batch, whose state
    // is compared only after drawMany has returned.
    batch.drawMany([&](auto& draws) {
      for (int i = 0; i < 3000; ++i) {
        const IntRangeCase& range = ranges[std::size_t(i) % std::size(ranges)];
        drawn.push_back(draws.rand(range.lo, range.hi));
        expected.push_back(single.rand(range.lo, range.hi));
      }
    });
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(batch.state(), single.state());
    EXPECT_EQ(batch.rand(0, 1000000), single.rand(0, 1000000)) << "the draws go on from there";
    // The draw just made on batch is logged too, hence 3001 entries for the 3000 drawn in the
    // batch.
    EXPECT_EQ(log.size(), recorded ? drawn.size() + 1 : 0u);
  }
  ScriptedRandom scripted;
  scripted.pushInt(7);
  // Outside the range drawn from, so a callback that was not run would show.
  int first = -1;
  scripted.drawMany([&](auto& draws) { first = draws.rand(0, 10); });
  EXPECT_EQ(first, 7) << "a scripted generator answers from its queue";
}

struct RealRangeCase {
  double lo;
  double hi;
  int firstWhole;  // the truncated draws cover firstWhole..lastWhole
  int lastWhole;
};

class RndRange : public ::testing::TestWithParam<RealRangeCase> {};

// rnd excludes hi, so truncating a draw from 1 to 8 gives 1 to 7. Callers that cast to int can
// thus use the upper end as an exclusive bound.
TEST_P(RndRange, TruncatedDrawsNeverReachTheUpperEnd) {
  const RealRangeCase& c = GetParam();
  GameRandom random;
  std::set<int> seen;
  for (int i = 0; i < kDraws; ++i) {
    const double value = random.rnd(c.lo, c.hi);
    ASSERT_GE(value, c.lo);
    ASSERT_LT(value, c.hi);
    seen.insert(static_cast<int>(value));
  }
  std::set<int> expected;
  for (int v = c.firstWhole; v <= c.lastWhole; ++v) expected.insert(v);
  EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RndRange,
                         ::testing::Values(RealRangeCase{1, 8, 1, 7}, RealRangeCase{1, 9, 1, 8},
                                           RealRangeCase{0, 1, 0, 0}, RealRangeCase{0, 4, 0, 3}));

TEST(RandomTest, RndOfAnEmptyRangeGivesItsLowerEnd) {
  GameRandom random;
  EXPECT_EQ(random.rnd(3, 3), 3);
  // Unlike rand, rnd does not swap reversed ends: it answers with the first one.
  EXPECT_EQ(random.rnd(5, 2), 5);
}

// Mixes whole and real draws, so the comparison covers both kinds. It moves the generator on: a
// second call continues the sequence instead of repeating it.
std::vector<double> drawSequence(Random& random) {
  std::vector<double> values;
  for (int i = 0; i < 50; ++i) {
    values.push_back(random.rand(0, 1000000));
    values.push_back(random.rnd(0, 1));
  }
  return values;
}

TEST(RandomTest, UnseededGeneratorsDrawTheSameSequence) {
  GameRandom first, second;
  EXPECT_EQ(drawSequence(first), drawSequence(second));
}

TEST(RandomTest, SeedingMakesSequencesReproducibleAndDistinct) {
  GameRandom a, b, c, unseeded;
  a.seed(12345);
  // The result is dropped on purpose; the call only moves b away from its start before it is
  // seeded.
  drawSequence(b);
  b.seed(12345);
  c.seed(12346);
  const std::vector<double> sequence = drawSequence(a);
  EXPECT_EQ(sequence, drawSequence(b)) << "the seed alone decides, not the draws before it";
  EXPECT_NE(sequence, drawSequence(c));
  EXPECT_NE(sequence, drawSequence(unseeded));
  // Seed 0 must not mean "unseeded". A fresh generator is needed here, since the unseeded one
  // above has already drawn.
  GameRandom zero, fresh;
  zero.seed(0);
  EXPECT_NE(drawSequence(zero), drawSequence(fresh));
}

TEST(RandomTest, RecordingLogsEveryDrawInOrder) {
  GameRandom random;
  random.rand(1, 2);  // before recording: not logged
  std::vector<RandomDraw> log;
  random.recordInto(&log);
  const int whole = random.rand(0, 600);
  const double real = random.rnd(1, 9);
  const int swapped = random.rand(5, -5);
  random.recordInto(nullptr);
  // Drawn after the log was detached, so the size below would be 4 if null did not stop the
  // recording.
  random.rand(0, 1);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].kind, RandomDraw::Kind::Rand);
  EXPECT_EQ(log[0].lo, 0);
  EXPECT_EQ(log[0].hi, 600);
  EXPECT_EQ(log[0].result, whole);
  EXPECT_EQ(log[1].kind, RandomDraw::Kind::Rnd);
  EXPECT_EQ(log[1].lo, 1);
  EXPECT_EQ(log[1].hi, 9);
  EXPECT_EQ(log[1].result, real);
  EXPECT_EQ(log[2].kind, RandomDraw::Kind::Rand);
  // The log keeps the ends as the caller gave them, although the result comes from the range -5 to
  // 5.
  EXPECT_EQ(log[2].lo, 5);
  EXPECT_EQ(log[2].hi, -5);
  EXPECT_EQ(log[2].result, swapped);
  EXPECT_GE(swapped, -5);
  EXPECT_LE(swapped, 5);
}

TEST(RandomTest, ScriptedRandomAnswersFromItsQueuesThenFallsBack) {
  ScriptedRandom scripted;
  std::vector<RandomDraw> log;
  scripted.recordInto(&log);
  scripted.pushInt(4);
  scripted.pushInt(99);
  scripted.pushReal(2.5);
  // Ints and reals wait in separate queues: the real draw in between takes 2.5 and leaves 99
  // waiting for the next rand.
  EXPECT_EQ(scripted.rand(0, 10), 4);
  EXPECT_EQ(scripted.rnd(0, 10), 2.5);
  EXPECT_EQ(scripted.pendingInts(), 1u);
  EXPECT_EQ(scripted.pendingReals(), 0u);
  EXPECT_EQ(scripted.rand(0, 10), 99) << "queued values are returned as they are";

  // Empty queues: the game's generator from its fixed start takes over.
  GameRandom reference;
  // Matches a fresh generator from its first draw on, so the three queued answers used up none of
  // the fallback's numbers.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(scripted.rand(0, 100), reference.rand(0, 100));
  EXPECT_EQ(scripted.rnd(1, 8), reference.rnd(1, 8));

  // Three queued answers, 20 whole draws and one real from the fallback: queued and generated
  // draws are logged alike.
  ASSERT_EQ(log.size(), 24u);
  EXPECT_EQ(log[0].result, 4);
  EXPECT_EQ(log[1].kind, RandomDraw::Kind::Rnd);
  EXPECT_EQ(log[1].result, 2.5);
}

TEST(RandomTest, ScriptedRandomSeedsItsFallback) {
  ScriptedRandom scripted;
  GameRandom reference;
  scripted.seed(777);
  reference.seed(777);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(scripted.rand(0, 255), reference.rand(0, 255));
}

}  // namespace
}  // namespace zw
