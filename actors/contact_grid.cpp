// Filing the snapshot in buckets, finding its pairs, and meeting the actors within reach.
#include "actors/contact_grid.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <limits>

namespace zw {

namespace {

constexpr int kBucketShift = std::countr_zero(unsigned(kContactBucketSize));
static_assert(kContactBucketSize == 1 << kBucketShift);

// Buckets needed to cover `pixels`, at least one.
int bucketsFor(int pixels) {
  return int(std::max<std::int64_t>(1, (std::int64_t(pixels) + kContactBucketSize - 1) >>
                                           kBucketShift));
}

// Positions beyond the world share the edge buckets. Clamping brings no two positions further
// apart, so two actors within reach still lie in neighbouring buckets.
int clampedBucket(std::int64_t position, int buckets) {
  if (position < 0) return 0;
  return int(std::min<std::int64_t>(position >> kBucketShift, buckets - 1));
}

// The pairs a pass keeps for each actor, and for any pass. In the game an actor has at most a
// few others within reach; a crowd on one spot has no end of pairs, and its turns search instead.
constexpr std::size_t kPairsPerActor = 8;
constexpr std::size_t kPairsAtLeast = 64;

}  // namespace

int ContactGrid::bucketColumn(std::int64_t x) const { return clampedBucket(x, columns_); }
int ContactGrid::bucketRow(std::int64_t y) const { return clampedBucket(y, rows_); }

int ContactGrid::filedPlaceOf(const Actor& actor) const {
  const int place = actor.snapshotPlace;
  if (place < 0 || std::size_t(place) >= entries_.size()) return -1;
  return entries_[std::size_t(place)].actor->get() == &actor ? place : -1;
}

int ContactGrid::placeOf(const Actor& actor) const {
  const int place = filedPlaceOf(actor);
  return place >= 0 && !entries_[std::size_t(place)].left ? place : -1;
}

bool ContactGrid::fill(ActorList& actors, int width, int height) {
  clear();
  columns_ = bucketsFor(width);
  rows_ = bucketsFor(height);
  columnCounts_.assign(std::size_t(columns_) + 1, 0);
  rowCounts_.assign(std::size_t(rows_) + 1, 0);
  bool listedTwice = false;
  actors.forEachIndexing([&](const ActorPtr& actor) {
    if (listedTwice || filedPlaceOf(*actor) >= 0) {
      listedTwice = true;
      return;
    }
    actor->snapshotPlace = int(entries_.size());
    const int column = bucketColumn(actor->x), row = bucketRow(actor->y);
    entries_.push_back({&actor, actor->x, actor->y, actor->reach, column, row, false});
    ++columnCounts_[std::size_t(column) + 1];
    ++rowCounts_[std::size_t(row) + 1];
  });
  if (listedTwice) {
    clear();
    return false;
  }
  sortIntoBuckets();
  paired_ = findPairs();
  return true;
}

// Two counting sorts: by column, then by row, keeping the column order within each row. Filing
// has counted the actors of each column and of each row.
void ContactGrid::sortIntoBuckets() {
  const std::size_t filed = entries_.size();
  for (std::size_t c = 1; c < columnCounts_.size(); ++c) columnCounts_[c] += columnCounts_[c - 1];
  byColumn_.resize(filed);
  for (std::size_t place = 0; place < filed; ++place) {
    byColumn_[std::size_t(columnCounts_[std::size_t(entries_[place].column)]++)] = int(place);
  }
  for (std::size_t r = 1; r < rowCounts_.size(); ++r) rowCounts_[r] += rowCounts_[r - 1];
  slots_.resize(filed);
  keys_.resize(filed + 1);
  for (const int place : byColumn_) {
    const Entry& entry = entries_[std::size_t(place)];
    const auto slot = std::size_t(rowCounts_[std::size_t(entry.row)]++);
    slots_[slot] = {entry.x, entry.y, place, entry.reach};
    keys_[slot] = keyOf(entry.column, entry.row);
  }
  keys_[filed] = std::numeric_limits<std::int64_t>::max();
}

// Each pair of slots in the same bucket or in neighbouring ones is looked at once, from the
// earlier slot: it pairs with those after it in its bucket and the next column, and with those
// in the three buckets below. A reach wider than a bucket can reach beyond those; such an
// actor's turn searches for itself.
bool ContactGrid::findPairs() {
  const std::size_t filed = entries_.size();
  firstPair_.assign(filed, -1);
  const std::size_t room = kPairsPerActor * filed + kPairsAtLeast;
  if (pairs_.size() < room) pairs_.resize(room);
  std::size_t count = 0;
  // Every pair looked at is written, and kept only if it is within reach: which pairs are comes
  // out differently every time, so no branch could guess it.
  const auto pairUp = [&](const Slot& s, std::size_t begin, std::size_t end) {
    for (std::size_t j = begin; j < end; ++j) {
      const Slot& t = slots_[j];
      const bool sFirst = s.place < t.place;
      const int first = sFirst ? s.place : t.place;
      const int reach = sFirst ? s.reach : t.reach;
      const bool within = reach <= kContactBucketSize && withinReach(s.x, t.x, s.y, t.y, reach);
      int& firstPair = firstPair_[std::size_t(first)];
      pairs_[count] = {sFirst ? t.place : s.place, firstPair};
      firstPair = within ? int(count) : firstPair;
      count += std::size_t(within);
    }
  };
  // The slots of the three buckets below the current one: keys from one row on, a column either
  // side. Both ends only move on, as the slots' keys grow; the last key stops every search.
  const std::int64_t rowBelow = keyOf(0, 1);
  std::size_t belowBegin = 0, belowEnd = 0;
  for (std::size_t i = 0; i < filed; ++i) {
    const std::int64_t key = keys_[i];
    std::size_t nextEnd = i + 1;  // the rest of its bucket and the next column's
    while (keys_[nextEnd] <= key + 1) ++nextEnd;
    while (keys_[belowBegin] < key + rowBelow - 1) ++belowBegin;
    belowEnd = std::max(belowEnd, belowBegin);
    while (keys_[belowEnd] <= key + rowBelow + 1) ++belowEnd;
    if (count + (nextEnd - i - 1) + (belowEnd - belowBegin) > room) return false;
    pairUp(slots_[i], i + 1, nextEnd);
    pairUp(slots_[i], belowBegin, belowEnd);
  }
  return true;
}

void ContactGrid::searchAround(const Actor& a) {
  const int reach = a.reach;
  if (reach <= 0) return;
  const int firstColumn = bucketColumn(std::int64_t(a.x) - reach + 1);
  const int lastColumn = bucketColumn(std::int64_t(a.x) + reach - 1);
  const int firstRow = bucketRow(std::int64_t(a.y) - reach + 1);
  const int lastRow = bucketRow(std::int64_t(a.y) + reach - 1);
  const auto filed = keys_.begin() + std::ptrdiff_t(entries_.size());
  for (int row = firstRow; row <= lastRow; ++row) {
    const std::int64_t lastKey = keyOf(lastColumn, row);
    auto slot = std::size_t(std::lower_bound(keys_.begin(), filed, keyOf(firstColumn, row)) -
                            keys_.begin());
    for (; keys_[slot] <= lastKey; ++slot) {
      const Slot& s = slots_[slot];
      if (!entries_[std::size_t(s.place)].left && withinReach(a.x, s.x, a.y, s.y, reach)) {
        met_.push_back(s.place);
      }
    }
  }
}

void ContactGrid::meetAny(const ActorPtr& a) {
  met_.clear();
  const int own = placeOf(*a);
  if (own >= frontier_) {
    // A turn in snapshot order: the places between the last such turn and this one were skipped.
    Entry& entry = entries_[std::size_t(own)];
    // Only the actor being updated moves, and it has left the snapshot by then.
    assert(entry.x == a->x && entry.y == a->y);
    entry.left = true;
    if (paired_) {
      for (int place = frontier_; place < own; ++place) skipped_.push_back(place);
    }
    frontier_ = own + 1;
    if (paired_ && entry.reach <= kContactBucketSize) {
      for (int pair = firstPair_[std::size_t(own)]; pair >= 0;
           pair = pairs_[std::size_t(pair)].next) {
        met_.push_back(pairs_[std::size_t(pair)].later);
      }
      for (const int place : skipped_) {
        const Entry& other = entries_[std::size_t(place)];
        if (!other.left && withinReach(a->x, other.x, a->y, other.y, a->reach)) {
          met_.push_back(place);
        }
      }
    } else {
      searchAround(*a);
    }
  } else {
    if (own >= 0) entries_[std::size_t(own)].left = true;
    searchAround(*a);
  }
  if (met_.empty()) return;
  const std::shared_ptr<Person> aAsPerson = asPerson(a);
  for (const int place : met_) entries_[std::size_t(place)].actor->get()->contact = aAsPerson;
  const int lastMet = *std::max_element(met_.begin(), met_.end());
  a->contact = asPerson(*entries_[std::size_t(lastMet)].actor);
}

void ContactGrid::clear() {
  entries_.clear();
  skipped_.clear();
  frontier_ = 0;
  paired_ = false;
}

}  // namespace zw
