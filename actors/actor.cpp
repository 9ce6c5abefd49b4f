// Construction, the base sprite drawing and the list helpers shared by every actor.
#include "actors/actor.h"

#include <atomic>

#include "state/game_state.h"
#include "state/sheet_layout.h"

namespace zw {

namespace {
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
  return "Actor";
}

Actor::Actor(Game& game) : id(game.nextActorId++) { ++liveActors; }

Actor::~Actor() { --liveActors; }

long Actor::liveCount() { return liveActors.load(); }

void Actor::draw(Game& game) {
  const Person& focus = *game.focusActor;
  int sx = x - 8 - focus.x + game.screenWidth / 2;
  int sy = y - 8 - focus.y + game.screenHeight / 2;
  game.canvas.drawImage(*game.spriteSheet, float(sx), float(sy),
                        spriteCell(kindCode(kind), animFrame));
}

void Actor::update(Game&) {}

Person::Person(Game& game) : Actor(game), speed(game.settings.personSpeed) { person_ = true; }

void removeActor(ActorList& list, const Actor* actor) { list.removeKey(actor); }

}  // namespace zw
