// Filing the snapshot in buckets, finding its pairs, and meeting the actors within reach.
#include "actors/contact_pairs.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <limits>

#include "actors/snapshot_place.h"

namespace zw {

namespace {

constexpr int kBucketShift = std::countr_zero(unsigned(kPairBucketSize));
static_assert(kPairBucketSize == 1 << kBucketShift);

// Buckets needed to cover `pixels`, at least one, and few enough that every key fits an int
// (a bigger world shares its edge buckets further in).
int bucketsFor(int pixels) {
  constexpr std::int64_t kMost = 1 << 15;
  return int(std::clamp<std::int64_t>(
      (std::int64_t(pixels) + kPairBucketSize - 1) >> kBucketShift, 1, kMost));
}

// Positions beyond the world share the edge buckets. Clamping brings no two positions further
// apart, so two actors within reach still lie in neighbouring buckets.
int clampedBucket(std::int64_t position, int buckets) {
  if (position < 0) return 0;
  return int(std::min<std::int64_t>(position >> kBucketShift, buckets - 1));
}

// The pairs a pass keeps for each actor, and for any pass. In the game an actor has at most a
// few others within reach; a crowd on one spot has no end of pairs, and the ContactGrid takes
// that pass.
constexpr std::size_t kPairsPerActor = 8;
constexpr std::size_t kPairsAtLeast = 64;

// A crowd has an actor for every so many buckets, or more actors.
constexpr std::size_t kCrowdBuckets = 32;

// A pair as found: the two slots in one number.
std::uint64_t pairOf(std::size_t slot, std::size_t other) {
  return (std::uint64_t(slot) << 32) | other;
}

}  // namespace

bool ContactPairs::suits(std::size_t actors, int width, int height) {
  return actors * kCrowdBuckets < std::size_t(bucketsFor(width)) * std::size_t(bucketsFor(height));
}

int ContactPairs::bucketColumn(std::int64_t x) const { return clampedBucket(x, columns_); }
int ContactPairs::bucketRow(std::int64_t y) const { return clampedBucket(y, rows_); }

bool ContactPairs::fill(ActorList& actors, int width, int height) {
  clear();
  columns_ = bucketsFor(width);
  rows_ = bucketsFor(height);
  columnCounts_.assign(std::size_t(columns_) + 1, 0);
  rowCounts_.assign(std::size_t(rows_) + 1, 0);
  bool listedTwice = false;
  actors.forEachIndexing([&](const ActorPtr& actor) {
    if (listedTwice || filedPlaceIn(entries_, *actor) >= 0) {
      listedTwice = true;
      return;
    }
    actor->snapshotPlace = int(entries_.size());
    const int column = bucketColumn(actor->x), row = bucketRow(actor->y);
    entries_.push_back({&actor, actor->x, actor->y, actor->reach, column, row, false});
    ++columnCounts_[std::size_t(column) + 1];
    ++rowCounts_[std::size_t(row) + 1];
  });
  sortIntoBuckets();
  if (listedTwice || !findPairs()) {
    clear();
    return false;
  }
  listPairsByFirst();
  return true;
}

// Two counting sorts: by column, then by row, keeping the column order within each row. Filing
// has counted the actors of each column and of each row.
void ContactPairs::sortIntoBuckets() {
  const std::size_t filed = entries_.size();
  for (std::size_t c = 1; c < columnCounts_.size(); ++c) columnCounts_[c] += columnCounts_[c - 1];
  byColumn_.resize(filed);
  for (std::size_t place = 0; place < filed; ++place) {
    byColumn_[std::size_t(columnCounts_[std::size_t(entries_[place].column)]++)] = int(place);
  }
  for (std::size_t r = 1; r < rowCounts_.size(); ++r) rowCounts_[r] += rowCounts_[r - 1];
  for (auto* field : {&slots_.x, &slots_.y, &slots_.place, &slots_.reach}) field->resize(filed);
  slots_.key.resize(filed + 1);
  slots_.key[filed] = std::numeric_limits<int>::max();
  for (const int place : byColumn_) {
    const Entry& entry = entries_[std::size_t(place)];
    const auto slot = std::size_t(rowCounts_[std::size_t(entry.row)]++);
    slots_.key[slot] = keyOf(entry.column, entry.row);
    slots_.x[slot] = entry.x;
    slots_.y[slot] = entry.y;
    slots_.place[slot] = place;
    slots_.reach[slot] = entry.reach <= kPairBucketSize ? entry.reach : 0;
  }
}

// Each pair of slots in the same bucket or in neighbouring ones is looked at once, from the
// earlier slot: it pairs with those after it in its bucket and the next column (one window of
// keys), and with those in the three buckets below (another). The reach that counts is that of
// whichever comes first in the snapshot.
bool ContactPairs::findPairs() {
  const std::size_t filed = entries_.size();
  const std::size_t room = kPairsPerActor * filed + kPairsAtLeast;
  if (found_.size() < room) found_.resize(room);
  const Slots& slots = slots_;
  pairs_ = 0;
  // The slots from `j` on whose keys are at most `last`, met by slot i.
  const auto window = [&](std::size_t i, std::size_t j, int last) {
    const int place = slots.place[i], reach = slots.reach[i], x = slots.x[i], y = slots.y[i];
    for (; slots.key[j] <= last; ++j) {
      const int firstReach = place < slots.place[j] ? reach : slots.reach[j];
      if (!withinReach(x, slots.x[j], y, slots.y[j], firstReach)) continue;
      if (pairs_ == room) return false;
      found_[pairs_++] = pairOf(i, j);
    }
    return true;
  };
  // Where the three buckets below a slot's begin: keys from one row on, a column before. It only
  // moves on, as the slots' keys grow.
  const int rowBelow = keyOf(0, 1);
  std::size_t below = 0;
  for (std::size_t i = 0; i < filed; ++i) {
    const int key = slots.key[i];
    while (slots.key[below] < key + rowBelow - 1) ++below;
    if (!window(i, i + 1, key + 1) || !window(i, below, key + rowBelow + 1)) return false;
  }
  return true;
}

// A counting sort of the pairs by the place that comes first, so that a place's pairs run from
// firstPair_[place] to firstPair_[place + 1]. Each place's pairs are counted two entries on and
// summed up, which leaves where they begin one entry on; dealing them out moves that mark on to
// where they end, where the next place's begin.
void ContactPairs::listPairsByFirst() {
  const std::size_t pairs = pairs_;
  const std::size_t filed = entries_.size();
  firstPair_.assign(filed + 2, 0);
  // The pair's two places, the first one first.
  const auto places = [&](std::size_t pair) {
    return std::minmax(slots_.place[std::size_t(found_[pair] >> 32)],
                       slots_.place[std::size_t(found_[pair] & 0xFFFFFFFFu)]);
  };
  for (std::size_t pair = 0; pair < pairs; ++pair) ++firstPair_[std::size_t(places(pair).first) + 2];
  for (std::size_t place = 2; place <= filed; ++place) firstPair_[place] += firstPair_[place - 1];
  later_.resize(pairs);
  for (std::size_t pair = 0; pair < pairs; ++pair) {
    const auto [first, later] = places(pair);
    later_[std::size_t(firstPair_[std::size_t(first) + 1]++)] = later;
  }
}

template <typename Meet>
void ContactPairs::searchAround(const Actor& a, Meet&& meet) {
  const int reach = a.reach;
  if (reach <= 0) return;
  const int firstColumn = bucketColumn(std::int64_t(a.x) - reach + 1);
  const int lastColumn = bucketColumn(std::int64_t(a.x) + reach - 1);
  const int firstRow = bucketRow(std::int64_t(a.y) - reach + 1);
  const int lastRow = bucketRow(std::int64_t(a.y) + reach - 1);
  const auto filed = slots_.key.begin() + std::ptrdiff_t(entries_.size());
  for (int row = firstRow; row <= lastRow; ++row) {
    const int lastKey = keyOf(lastColumn, row);
    auto slot = std::size_t(std::lower_bound(slots_.key.begin(), filed, keyOf(firstColumn, row)) -
                            slots_.key.begin());
    for (; slots_.key[slot] <= lastKey; ++slot) {
      const int place = slots_.place[slot];
      if (!entries_[std::size_t(place)].left &&
          withinReach(a.x, slots_.x[slot], a.y, slots_.y[slot], reach)) {
        meet(place);
      }
    }
  }
}

void ContactPairs::meetAny(const ActorPtr& a) {
  // Every actor met gets a as its contact; a's becomes the one latest in snapshot order.
  std::shared_ptr<Person> aAsPerson;
  int lastMet = -1;
  const auto meet = [&](int place) {
    if (lastMet < 0) aAsPerson = asPerson(a);
    entries_[std::size_t(place)].actor->get()->contact = aAsPerson;
    lastMet = std::max(lastMet, place);
  };
  const int own = placeIn(entries_, *a);
  if (own >= frontier_) {
    // A turn in snapshot order: the places between the last such turn and this one were skipped.
    Entry& entry = entries_[std::size_t(own)];
    // Only the actor being updated moves, and it has left the snapshot by then.
    assert(entry.x == a->x && entry.y == a->y);
    entry.left = true;
    for (int place = frontier_; place < own; ++place) skipped_.push_back(place);
    frontier_ = own + 1;
    if (entry.reach <= kPairBucketSize) {
      const auto pairs = std::size_t(firstPair_[std::size_t(own) + 1]);
      for (auto pair = std::size_t(firstPair_[std::size_t(own)]); pair < pairs; ++pair) {
        meet(later_[pair]);
      }
      for (const int place : skipped_) {
        const Entry& other = entries_[std::size_t(place)];
        if (!other.left && withinReach(a->x, other.x, a->y, other.y, a->reach)) meet(place);
      }
    } else {
      searchAround(*a, meet);
    }
  } else {
    if (own >= 0) entries_[std::size_t(own)].left = true;
    searchAround(*a, meet);
  }
  if (lastMet >= 0) a->contact = asPerson(*entries_[std::size_t(lastMet)].actor);
}

void ContactPairs::clear() {
  entries_.clear();
  skipped_.clear();
  frontier_ = 0;
}

}  // namespace zw
