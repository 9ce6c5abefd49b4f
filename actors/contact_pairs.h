// The interaction pass's snapshot for actors spread thinly: every pair of actors within reach is
// found once at the start of the pass, and each turn hands out the contacts of its own.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "actors/actor.h"

namespace zw {

// Buckets are one Zwackel reach wide: two actors within a reach of up to this many pixels lie in
// the same bucket or in neighbouring ones.
inline constexpr int kPairBucketSize = 16;

// Why a pass can find its pairs in advance: only the actor being updated moves, and it leaves the
// snapshot at its turn, so every position the snapshot holds stays as filed. The pass visits the
// actors filed in snapshot order, passing over those removed before their turn, which stay in the
// snapshot. So a turn in snapshot order meets the pairs found with the actors after it, and those
// passed over before it, which are few and tested one by one. Any other turn (an appended actor,
// one put back, a reach wider than a bucket) searches the buckets around it.
// In a crowd each window of slots holds one or two, a different number every time, and the
// loops over them end where no branch can guess it; the pairs found have to be kept and sorted,
// too, and a crowd the Zwackel has drawn together has many. So a crowd goes to the ContactGrid,
// whose turns each search four slots at a time.
class ContactPairs {
 public:
  // Whether this many actors over a world of width x height pixels are spread thinly enough: an
  // actor for every 32 buckets or fewer.
  static bool suits(std::size_t actors, int width, int height);

  // Files every actor of the list, in list order, over a world of width x height pixels from
  // (0, 0), in place of the previous pass's snapshot (actors beyond it go into the edge buckets),
  // and finds the pairs within reach. Returns false, with nothing filed, when an actor is listed
  // twice (the snapshot keeps one place per actor) or there are more pairs than a pass keeps (a
  // crowd on one spot).
  bool fill(ActorList& actors, int width, int height);

  // Actor a's turn: a leaves the snapshot, then every actor b still in the snapshot within a's
  // reach gets b.contact = a (as a Person); a's contact becomes the last of them in snapshot
  // order, the one the list would have met last. Must be called while the enumeration of the
  // pass runs. Inline for the common turn: the next in snapshot order, with nobody to meet.
  void meet(const ActorPtr& a) {
    const auto place = std::size_t(a->snapshotPlace);
    if (int(place) == frontier_ && skipped_.empty() && place < entries_.size()) {
      Entry& entry = entries_[place];
      if (entry.actor->get() == a.get() && firstPair_[place] == firstPair_[place + 1] &&
          entry.reach <= kPairBucketSize) {
        // Only the actor being updated moves, and it has left the snapshot by then.
        assert(entry.x == a->x && entry.y == a->y);
        entry.left = true;
        ++frontier_;
        return;
      }
    }
    meetAny(a);
  }

  // Empties the snapshot, touching none of the actors; the buffers stay for the next pass.
  void clear();

 private:
  // One actor of the snapshot, by its place in snapshot order.
  struct Entry {
    // The list's own copy: the list keeps what it removes during the pass's enumeration until
    // the enumeration ends, so this stays valid while the pass can still meet the actor.
    const ActorPtr* actor;
    int x, y, reach;
    int column, row;  // its bucket
    bool left;        // has had its turn
  };
  // The same actors ordered by bucket, row by row and each row by column, field by field. Past the
  // last slot comes one under a key no window goes up to.
  struct Slots {
    std::vector<int> key;  // the bucket, see keyOf
    std::vector<int> x, y, place;
    std::vector<int> reach;  // 0 for a reach wider than a bucket: that actor searches at its turn
  };

  int bucketColumn(std::int64_t x) const;
  int bucketRow(std::int64_t y) const;
  // The bucket of [column, row] as a number that grows along each row and then row by row, with
  // one column that holds nothing between one row's end and the next one's start.
  int keyOf(int column, int row) const { return row * (columns_ + 1) + column; }
  void sortIntoBuckets();
  // Every pair within the reach of whichever comes first in the snapshot, as slots in found_;
  // false when there are more than a pass keeps.
  bool findPairs();
  void listPairsByFirst();
  void meetAny(const ActorPtr& a);
  // Calls meet(place) for every actor still in the snapshot within a's reach, from the buckets
  // around a.
  template <typename Meet>
  void searchAround(const Actor& a, Meet&& meet);

  std::vector<Entry> entries_;
  Slots slots_;
  std::vector<int> columnCounts_, rowCounts_, byColumn_;  // for sorting
  std::vector<std::uint64_t> found_;                      // the slots of the pairs, as found
  std::size_t pairs_ = 0;                                 // how many
  // By place: where the pairs it comes first in begin in later_, and one more for the end (and
  // one that sorting needs).
  std::vector<int> firstPair_;
  std::vector<int> later_;     // the place of the other actor of each pair
  int frontier_ = 0;           // the places before it have had their turn or been skipped
  std::vector<int> skipped_;   // places before the frontier skipped, perhaps still to meet
  int columns_ = 0;
  int rows_ = 0;
};

}  // namespace zw
