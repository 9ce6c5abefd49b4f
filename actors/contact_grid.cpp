// Filing the snapshot in buckets and meeting the actors within reach.
#include "actors/contact_grid.h"

#include <algorithm>
#include <cassert>

namespace zw {

namespace {

// Buckets needed to cover `pixels`, at least one.
int bucketsFor(int pixels) {
  return std::max(1, (pixels + kContactBucketSize - 1) / kContactBucketSize);
}

// Positions beyond the world share the edge buckets; a search clamped the same way still finds
// them, and the exact reach test sorts them out.
int clampedBucket(std::int64_t position, int buckets) {
  if (position < 0) return 0;
  return int(std::min<std::int64_t>(position / kContactBucketSize, buckets - 1));
}

}  // namespace

int ContactGrid::bucketColumn(std::int64_t x) const { return clampedBucket(x, bucketColumns_); }
int ContactGrid::bucketRow(std::int64_t y) const { return clampedBucket(y, bucketRows_); }

int ContactGrid::placeOf(const Actor& actor) const {
  const int place = actor.snapshotPlace;
  if (place < 0 || std::size_t(place) >= entries_.size()) return -1;
  const Entry& entry = entries_[std::size_t(place)];
  return entry.inSnapshot && entry.actor->get() == &actor ? place : -1;
}

bool ContactGrid::fill(ActorList& actors, int width, int height) {
  clear();
  if (bucketColumns_ != bucketsFor(width) || bucketRows_ != bucketsFor(height)) {
    bucketColumns_ = bucketsFor(width);
    bucketRows_ = bucketsFor(height);
    firstInBucket_.assign(std::size_t(bucketColumns_) * std::size_t(bucketRows_), -1);
  }
  bool listedTwice = false;
  actors.forEach([&](const ActorPtr& actor) {
    if (listedTwice || placeOf(*actor) >= 0) {
      listedTwice = true;
      return;
    }
    const int place = int(entries_.size());
    const int bucket = bucketRow(actor->y) * bucketColumns_ + bucketColumn(actor->x);
    entries_.push_back(
        {&actor, actor->x, actor->y, bucket, firstInBucket_[std::size_t(bucket)], true});
    firstInBucket_[std::size_t(bucket)] = place;
    actor->snapshotPlace = place;
  });
  if (listedTwice) clear();
  return !listedTwice;
}

void ContactGrid::meet(const ActorPtr& a) {
  const int own = placeOf(*a);
  const int reach = a->reach;
  if (reach > 0) {
    const int ax = a->x, ay = a->y;
    const int firstColumn = bucketColumn(std::int64_t(ax) - reach + 1);
    const int lastColumn = bucketColumn(std::int64_t(ax) + reach - 1);
    const int firstRow = bucketRow(std::int64_t(ay) - reach + 1);
    const int lastRow = bucketRow(std::int64_t(ay) + reach - 1);
    std::shared_ptr<Person> aAsPerson;
    int lastMet = -1;
    for (int row = firstRow; row <= lastRow; ++row) {
      for (int column = firstColumn; column <= lastColumn; ++column) {
        int place =
            firstInBucket_[std::size_t(row) * std::size_t(bucketColumns_) + std::size_t(column)];
        for (; place >= 0; place = entries_[std::size_t(place)].nextInBucket) {
          const Entry& b = entries_[std::size_t(place)];
          if (place == own || !withinReach(ax, b.x, ay, b.y, reach)) continue;
          if (lastMet < 0) aAsPerson = asPerson(a);
          (*b.actor)->contact = aAsPerson;
          lastMet = std::max(lastMet, place);
        }
      }
    }
    if (lastMet >= 0) a->contact = asPerson(*entries_[std::size_t(lastMet)].actor);
  }
  if (own >= 0) leave(own);
}

void ContactGrid::leave(int place) {
  Entry& entry = entries_[std::size_t(place)];
  // Only the actor being updated moves, and it has left the snapshot by then.
  assert(entry.x == (*entry.actor)->x && entry.y == (*entry.actor)->y);
  int* link = &firstInBucket_[std::size_t(entry.bucket)];
  while (*link != place) link = &entries_[std::size_t(*link)].nextInBucket;
  *link = entry.nextInBucket;
  entry.inSnapshot = false;
}

void ContactGrid::clear() {
  for (const Entry& entry : entries_) firstInBucket_[std::size_t(entry.bucket)] = -1;
  entries_.clear();
}

}  // namespace zw
