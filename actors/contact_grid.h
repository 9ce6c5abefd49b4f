// The interaction pass's snapshot filed in a uniform grid of buckets, so that an actor's turn
// looks only at the buckets its reach can touch instead of at every actor. The pass files a
// crowd here; actors spread thinly find their pairs once (ContactPairs).
#pragma once

#include <cstdint>
#include <vector>

#include "actors/actor.h"

namespace zw {

// How the interaction pass finds the actors within reach. Both give the same contacts: BruteForce
// tests every pair and is kept as the reference the grid is checked against.
enum class ContactSearch { Grid, BruteForce };

// Buckets are at least one Zwackel reach wide: the widest reach in the game then needs at most
// 3 x 3. A sparse crowd gets wider buckets (see ContactGrid::fill).
inline constexpr int kContactBucketSize = 16;

class ContactGrid {
 public:
  // Files every actor of the list, in list order, in buckets over a world of width x height
  // pixels from (0, 0), in place of the previous pass's snapshot; actors beyond it go into the
  // edge buckets. The buckets are kContactBucketSize wide, or wider by powers of two while
  // there would be more than four of them for each actor. Returns false, with nothing filed,
  // when an actor is listed twice: the grid keeps one snapshot place per actor.
  bool fill(ActorList& actors, int width, int height);

  // Actor a's turn: a leaves the snapshot, then every actor b still in the snapshot within a's
  // reach gets b.contact = a (as a Person); a's contact becomes the last of them in snapshot
  // order, the one the list would have met last. Must be called while the enumeration of the
  // pass runs.
  void meet(const ActorPtr& a);

  // Empties the snapshot, touching none of the actors; the buffers stay for the next pass.
  void clear();

 private:
  // One actor of the snapshot, in snapshot order.
  struct Entry {
    // The list's own copy: the list keeps what it removes during the pass's enumeration until
    // the enumeration ends, so this stays valid while the pass can still meet the actor.
    const ActorPtr* actor;
    int x, y;
    int bucket;
    int slot;  // its place in slots_
    // Has had its turn. Its slot's place says the same for the search; this copy lets a turn
    // find its own place without reading a slot elsewhere in memory.
    bool left;
  };
  // The same actor where the search reads it, in slots: the buckets one after the other in
  // row-major order, so the buckets a search needs in one row are one run of slots. Each field
  // has an array of its own, so that the search reads four slots at a time.
  struct Slots {
    std::vector<int> x, y;      // where it was filed; only the updated actor moves during a pass
    std::vector<int> place;     // in snapshot order, or kLeft once it has had its turn
    std::vector<Actor*> actor;  // for the contacts a search gives
  };
  static constexpr int kLeft = -1;

  int bucketColumn(std::int64_t x) const;
  int bucketRow(std::int64_t y) const;
  void sortIntoBuckets();

  std::vector<Entry> entries_;
  Slots slots_;
  // bucketStart_[b] is the first slot of bucket b; one more at the end closes the last bucket.
  std::vector<int> bucketStart_;
  std::vector<int> met_;  // the slots a turn touches
  int bucketShift_ = 0;   // a bucket is 1 << bucketShift_ pixels wide
  int bucketColumns_ = 0;
  int bucketRows_ = 0;
};

}  // namespace zw
