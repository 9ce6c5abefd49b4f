// Construction and the list helpers shared by every actor.
#include "actors/actor.h"

#include <atomic>

namespace zw {

namespace {
// Goes down only on destruction, so an actor that left the list but is still named by a contact
// counts.
std::atomic<long> liveActors{0};
}

const char* className(ActorClass actorClass) {
  switch (actorClass) {
    case ActorClass::Actor:
      return "Actor";
    case ActorClass::Person:
      return "Person";
    case ActorClass::Quoppler:
      return "Quoppler";
    case ActorClass::Player:
      return "Player";
    case ActorClass::Zwackel:
      return "Zwackel";
    case ActorClass::Sparkle:
      return "Sparkle";
  }
  // Reached only by a value outside the enumerators, which all return above.
  return "Actor";
}

Actor::Actor(std::int64_t id) : id(id) { ++liveActors; }

Actor::~Actor() { --liveActors; }

long Actor::liveCount() { return liveActors.load(); }

// asPerson and personAt test this flag before an unchecked static cast, so only a Person may set
// it.
Person::Person(std::int64_t id, int speed) : Actor(id), speed(speed) { person_ = true; }

void removeActor(ActorList& list, const Actor* actor) { list.removeKey(actor); }

}  // namespace zw
