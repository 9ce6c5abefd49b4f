// The interaction pass's snapshot filed in a uniform grid of buckets, so that an actor's inner
// loop looks only at the buckets its reach can touch instead of at every actor.
#pragma once

#include <cstdint>
#include <vector>

#include "actors/actor.h"

namespace zw {

// Buckets are one Zwackel reach wide: the widest reach in the game then needs at most 3 x 3.
inline constexpr int kContactBucketSize = 16;

class ContactGrid {
 public:
  // Files every actor of the list, in list order, in buckets over a world of width x height
  // pixels from (0, 0), in place of the previous pass's snapshot; actors beyond it go into the
  // edge buckets. Returns false, with nothing filed, when an actor is listed twice: the grid
  // keeps one snapshot place per actor.
  bool fill(ActorList& actors, int width, int height);

  // Actor a's turn: its inner loop over the snapshot, then a leaves the snapshot. Every actor b
  // still in the snapshot, other than a, within a's reach gets b.contact = a (as a Person); a's
  // contact becomes the last of them in snapshot order, the one the list would have met last.
  // Must be called while the enumeration of the pass runs.
  void meet(const ActorPtr& a);

  // Empties the snapshot, touching none of the actors; the buckets are left empty and the
  // buffers stay for the next pass.
  void clear();

 private:
  struct Entry {
    // The list's own copy: the list keeps what it removes during the pass's enumeration until
    // the enumeration ends, so this stays valid while the pass can still meet the actor.
    const ActorPtr* actor;
    int x, y;  // where it was filed; only the updated actor moves during a pass
    int bucket;
    int nextInBucket;  // the next actor still in the snapshot in the same bucket, or -1
    bool inSnapshot;
  };

  int bucketColumn(std::int64_t x) const;
  int bucketRow(std::int64_t y) const;
  // The snapshot place of `actor`, or -1 when it is not in the snapshot.
  int placeOf(const Actor& actor) const;
  // Takes the actor at `place` out of the snapshot and out of its bucket.
  void leave(int place);

  std::vector<Entry> entries_;      // snapshot order
  std::vector<int> firstInBucket_;  // row-major; -1: empty
  int bucketColumns_ = 0;
  int bucketRows_ = 0;
};

}  // namespace zw
