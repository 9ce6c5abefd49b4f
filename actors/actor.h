// The actors: everything that moves or animates on the map, and the list that holds them. This is
// what an actor is; what each kind does when it updates and draws is in rules/.
#pragma once

#include <cstdint>
#include <memory>

#include "actors/heading.h"
#include "platform/ordered_list.h"

namespace zw {

struct Game;
class Person;

// What an actor is to the others; also its row of sprite cells.
enum class ActorKind : int { Person = 0, Player = 1, Quoppler = 2, Sparkle = 3, Zwackel = 4 };

constexpr int kindCode(ActorKind kind) { return static_cast<int>(kind); }

enum class ActorClass { Actor, Person, Quoppler, Player, Zwackel, Sparkle };

const char* className(ActorClass actorClass);

// Actors are shared: the list owns them, and the focus, contacts, the update pass's snapshot
// and a running enumeration keep an actor that left the list alive for as long as they name it.
class Actor {
 public:
  // `id` is the actor's place in the order of construction (see makeActor).
  explicit Actor(std::int64_t id);
  virtual ~Actor();
  Actor(const Actor&) = delete;
  Actor& operator=(const Actor&) = delete;

  virtual ActorClass actorClass() const { return ActorClass::Actor; }
  // A Person or anything derived from one. Kept as a flag rather than asked of actorClass(),
  // because the interaction pass asks it for every contact.
  bool isPerson() const { return person_; }

  // Draws the sprite cell of its kind and animFrame centred on the actor, relative to the focus.
  virtual void draw(Game& game);
  // A plain actor stands still.
  virtual void update(Game& /*game*/) {}

  // Actors alive right now, in the list or not; lets tests show nothing piles up.
  static long liveCount();

  const std::int64_t id;  // construction order over the whole run, from 1
  int animFrame = 0;
  ActorKind kind = ActorKind::Person;
  int x = 0;
  int y = 0;
  // Who touched this actor in the current pass. Owning on purpose: an actor that left the list
  // can still be acted on through a contact, so it must stay alive while one names it. Two
  // actors can hold each other for a moment; Persons, Quopplers and the Player clear theirs in
  // every update, and the two that keep theirs (the Zwackel, a Sparkle) never name each other,
  // so no two actors keep each other alive beyond the pass.
  std::shared_ptr<Person> contact;
  int reach = 8;
  // Where the interaction pass filed this actor in its snapshot; only the pass reads it.
  int snapshotPlace = -1;

 protected:
  bool person_ = false;  // set by Person's constructor
};

class Person : public Actor {
 public:
  Person(std::int64_t id, int speed);
  ActorClass actorClass() const override { return ActorClass::Person; }
  void update(Game& game) override;

  Heading heading = Heading::None;
  int diamonds = 0;
  int stepsLeft = 0;
  int speed;
};

using ActorPtr = std::shared_ptr<Actor>;
using ActorList = OrderedList<ActorPtr>;

// True when both coordinate differences are below r.
inline bool withinReach(int x1, int x2, int y1, int y2, int r) {
  int dx = x1 - x2, dy = y1 - y2;
  return (dx < 0 ? -dx : dx) < r && (dy < 0 ? -dy : dy) < r;
}

// Removes the list entry holding exactly this actor, if any.
void removeActor(ActorList& list, const Actor* actor);

// The Person-typed view of an actor, or none for a Sparkle or a plain Actor.
inline std::shared_ptr<Person> asPerson(const ActorPtr& actor) {
  if (!actor || !actor->isPerson()) return nullptr;
  return std::static_pointer_cast<Person>(actor);
}

// The Person at a 0-based position of the list, or none for a Sparkle, a plain Actor or a
// position beyond the list. Valid until the list changes; it copies no shared pointer.
inline Person* personAt(ActorList& list, int index) {
  const ActorPtr* actor = list.valueAt(static_cast<std::size_t>(index));
  if (!actor || !*actor || !(*actor)->isPerson()) return nullptr;
  return static_cast<Person*>(actor->get());
}

}  // namespace zw
