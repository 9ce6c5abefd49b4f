// An actor's place in an interaction pass's snapshot. The snapshot notes it in the actor itself
// (Actor::snapshotPlace), which is trusted only where the snapshot's entry there is that very
// actor: a place left from an earlier pass, or from the other kind of snapshot, may point anywhere.
// Both kinds of snapshot (ContactGrid, ContactPairs) keep entries with the list's `actor` and
// whether it has `left` the snapshot at its turn.
#pragma once

#include <cstddef>

#include "actors/actor.h"

namespace zw {

// The place `actor` was filed at in `entries` in this pass, or -1.
template <typename Entries>
int filedPlaceIn(const Entries& entries, const Actor& actor) {
  const int place = actor.snapshotPlace;
  if (place < 0 || std::size_t(place) >= entries.size()) return -1;
  return entries[std::size_t(place)].actor->get() == &actor ? place : -1;
}

// The same, or -1 once the actor has left the snapshot.
template <typename Entries>
int placeIn(const Entries& entries, const Actor& actor) {
  const int place = filedPlaceIn(entries, actor);
  return place >= 0 && !entries[std::size_t(place)].left ? place : -1;
}

}  // namespace zw
