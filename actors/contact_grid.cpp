// Filing the snapshot in buckets and meeting the actors within reach.
#include "actors/contact_grid.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <utility>

#include "actors/snapshot_place.h"

namespace zw {

namespace {

constexpr int kNarrowestShift = std::countr_zero(unsigned(kContactBucketSize));
static_assert(kContactBucketSize == 1 << kNarrowestShift);

// Buckets of 1 << shift pixels needed to cover `pixels`, at least one.
int bucketsFor(int pixels, int shift) {
  return int(std::max<std::int64_t>(1, (std::int64_t(pixels) + (1 << shift) - 1) >> shift));
}

// Filing and sorting touch every bucket once a pass. At up to this many buckets per actor that
// costs less than the search, and the buckets stay narrow enough to hold few actors each.
constexpr std::int64_t kBucketsPerActor = 4;
constexpr int kWidestShift = 30;

// The narrowest buckets, from kContactBucketSize on by powers of two, of which there are no more
// than kBucketsPerActor for each actor.
int bucketShiftFor(int width, int height, std::size_t actors) {
  const std::int64_t most = kBucketsPerActor * std::int64_t(std::max<std::size_t>(1, actors));
  int shift = kNarrowestShift;
  while (shift < kWidestShift &&
         std::int64_t(bucketsFor(width, shift)) * bucketsFor(height, shift) > most) {
    ++shift;
  }
  return shift;
}

// Positions beyond the world share the edge buckets; a search clamped the same way still finds
// them, and the exact reach test sorts them out.
int clampedBucket(std::int64_t position, int shift, int buckets) {
  if (position < 0) return 0;
  return int(std::min<std::int64_t>(position >> shift, buckets - 1));
}

// Four slots side by side: the compilers' vector extension tests all four in a few instructions.
using Lanes = int __attribute__((vector_size(16)));
constexpr int kLanes = 4;

Lanes lanesAt(const std::vector<int>& values, int first) {
  Lanes lanes;
  std::memcpy(&lanes, &values[std::size_t(first)], sizeof lanes);
  return lanes;
}

Lanes absolute(Lanes values) {
  const Lanes sign = values >> 31;
  return (values ^ sign) - sign;
}

}  // namespace

int ContactGrid::bucketColumn(std::int64_t x) const {
  return clampedBucket(x, bucketShift_, bucketColumns_);
}
int ContactGrid::bucketRow(std::int64_t y) const {
  return clampedBucket(y, bucketShift_, bucketRows_);
}

bool ContactGrid::fill(ActorList& actors, int width, int height) {
  clear();
  bucketShift_ = bucketShiftFor(width, height, actors.count());
  bucketColumns_ = bucketsFor(width, bucketShift_);
  bucketRows_ = bucketsFor(height, bucketShift_);
  const std::size_t buckets = std::size_t(bucketColumns_) * std::size_t(bucketRows_);
  bucketStart_.assign(buckets + 1, 0);
  bool listedTwice = false;
  actors.forEachIndexing([&](const ActorPtr& actor) {
    if (listedTwice || filedPlaceIn(entries_, *actor) >= 0) {
      listedTwice = true;
      return;
    }
    const int bucket = bucketRow(actor->y) * bucketColumns_ + bucketColumn(actor->x);
    actor->snapshotPlace = int(entries_.size());
    entries_.push_back({&actor, actor->x, actor->y, bucket, -1, false});
    ++bucketStart_[std::size_t(bucket)];
  });
  if (listedTwice) {
    clear();
    return false;
  }
  sortIntoBuckets();
  // A search notes each slot it tests at the count so far, which never exceeds the actors filed.
  if (met_.size() < entries_.size() + 1) met_.resize(entries_.size() + 1);
  return true;
}

// A counting sort by bucket: with every bucket counted, turn the counts into where each bucket
// ends, then deal the actors out from the back, which moves each bucket's mark down to where it
// starts. The order inside a bucket does not matter: a search keeps the latest place it touched.
void ContactGrid::sortIntoBuckets() {
  for (std::size_t b = 1; b < bucketStart_.size(); ++b) bucketStart_[b] += bucketStart_[b - 1];
  // Room past the last run for a search's last four slots.
  const std::size_t room = entries_.size() + kLanes;
  if (slots_.place.size() < room) {
    slots_.x.resize(room);
    slots_.y.resize(room);
    slots_.place.resize(room, kLeft);
    slots_.actor.resize(room);
  }
  for (std::size_t place = entries_.size(); place-- > 0;) {
    Entry& entry = entries_[place];
    const auto slot = std::size_t(entry.slot = --bucketStart_[std::size_t(entry.bucket)]);
    slots_.x[slot] = entry.x;
    slots_.y[slot] = entry.y;
    slots_.place[slot] = int(place);
    slots_.actor[slot] = entry.actor->get();
  }
}

void ContactGrid::meet(const ActorPtr& a) {
  const int own = placeIn(entries_, *a);
  if (own >= 0) {
    Entry& entry = entries_[std::size_t(own)];
    const auto slot = std::size_t(entry.slot);
    // Only the actor being updated moves, and it has left the snapshot by then.
    assert(slots_.x[slot] == a->x && slots_.y[slot] == a->y);
    slots_.place[slot] = kLeft;
    entry.left = true;
  }
  const int reach = a->reach;
  if (reach <= 0) return;
  const int ax = a->x, ay = a->y;
  const int firstColumn = bucketColumn(std::int64_t(ax) - reach + 1);
  const int lastColumn = bucketColumn(std::int64_t(ax) + reach - 1);
  const int firstRow = bucketRow(std::int64_t(ay) - reach + 1);
  const int lastRow = bucketRow(std::int64_t(ay) + reach - 1);
  // Whether a slot is within reach comes out differently slot after slot, so no branch
  // predictor could guess it: the slots of a run are tested four at a time, past the end of the
  // run masked out, and every slot is noted while only those within reach are counted. Most
  // runs are four slots or fewer, so the loop runs once.
  const Lanes xs = Lanes{} + ax, ys = Lanes{} + ay, reaches = Lanes{} + reach;
  const Lanes left = Lanes{} + kLeft, lane = Lanes{0, 1, 2, 3};
  std::size_t metCount = 0;
  int lastMet = -1;
  const auto searchRun = [&](int begin, int end) {
    const Lanes ends = Lanes{} + end;
    int slot = begin;
    do {
      const Lanes places = lanesAt(slots_.place, slot);
      // All ones in a lane within reach, zero elsewhere.
      const Lanes within = (absolute(xs - lanesAt(slots_.x, slot)) < reaches) &
                           (absolute(ys - lanesAt(slots_.y, slot)) < reaches) & (places != left) &
                           (lane + slot < ends);
      const Lanes latest = (places & within) | ~within;  // the place, or -1 where not within
      for (int k = 0; k < kLanes; ++k) {
        met_[metCount] = slot + k;
        metCount += std::size_t(within[k] & 1);
        lastMet = std::max(lastMet, latest[k]);
      }
      slot += kLanes;
    } while (slot < end);
  };
  const auto runOf = [&](int row) {
    const std::size_t rowStart = std::size_t(row) * std::size_t(bucketColumns_);
    return std::pair(bucketStart_[rowStart + std::size_t(firstColumn)],
                     bucketStart_[rowStart + std::size_t(lastColumn) + 1]);
  };
  if (lastRow - firstRow <= 1) {
    // One row or two, told apart without a branch: a lone row's second run is empty.
    const auto [firstBegin, firstEnd] = runOf(firstRow);
    const auto [secondBegin, secondEnd] = runOf(lastRow);
    searchRun(firstBegin, firstEnd);
    searchRun(secondBegin, lastRow == firstRow ? secondBegin : secondEnd);
  } else {
    for (int row = firstRow; row <= lastRow; ++row) {
      const auto [begin, end] = runOf(row);
      searchRun(begin, end);
    }
  }
  if (lastMet < 0) return;
  const std::shared_ptr<Person> aAsPerson = asPerson(a);
  for (std::size_t m = 0; m < metCount; ++m) {
    slots_.actor[std::size_t(met_[m])]->contact = aAsPerson;
  }
  a->contact = asPerson(*entries_[std::size_t(lastMet)].actor);
}

void ContactGrid::clear() { entries_.clear(); }

}  // namespace zw
