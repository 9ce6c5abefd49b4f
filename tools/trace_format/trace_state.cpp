// Writes the state object. An actor that left the list stays alive while the focus or a contact
// holds it, and it can still act on the game through them, so those are traced as well.
#include "tools/trace_format/trace_state.h"

#include <vector>

#include "rules/detached_actors.h"
#include "rules/game.h"
#include "tools/trace_format/json_text.h"

namespace zw::sim {

namespace {

// Flattens the game into one JSON object: clock values, counters and ticker text first, then the
// listed and the detached actors. An actor is an array whose entries are known by position, so
// their order is part of the format. Focus and contacts are written as ids, not as nested actors,
// so two actors in contact with each other cannot send the writer round in circles.
void appendIdOrNull(std::string& out, const Actor* actor) {
  if (actor) {
    appendInt(out, actor->id);
  } else {
    out += "null";
  }
}

void appendActorArray(std::string& out, const std::vector<const Actor*>& actors) {
  out += '[';
  for (std::size_t i = 0; i < actors.size(); ++i) {
    if (i > 0) out += ',';
    // The pointers are followed unchecked, so the list must hold no null.
    appendActor(out, *actors[i]);
  }
  out += ']';
}

}  // namespace

void appendActor(std::string& out, const Actor& actor) {
  out += '[';
  appendInt(out, actor.id);
  out += ',';
  appendString(out, className(actor.actorClass()));
  for (int value : {kindCode(actor.kind), actor.x, actor.y, actor.animFrame, actor.reach}) {
    out += ',';
    appendInt(out, value);
  }
  out += ',';
  appendIdOrNull(out, actor.contact.get());
  if (actor.isPerson()) {
    // The cast is unchecked and relies on isPerson() being true only for a Person.
    const auto& person = static_cast<const Person&>(actor);
    for (int value :
         {headingCode(person.heading), person.diamonds, person.stepsLeft, person.speed}) {
      out += ',';
      appendInt(out, value);
    }
  } else {
    // Keeps every actor at twelve entries, so positions mean the same for persons and others.
    out += ",null,null,null,null";
  }
  out += ']';
}

void appendState(std::string& out, const Game& game) {
  out += "{\"clock\":";
  appendFloat(out, game.daytime.dayClock);
  out += ",\"daylight\":";
  appendFloat(out, game.daytime.daylight);
  out += ",\"dayCount\":";
  appendInt(out, game.daytime.dayCount);
  out += ",\"growthThreshold\":";
  appendInt(out, game.growthThreshold);
  out += ",\"quopplersOnMap\":";
  appendInt(out, game.quopplersOnMap);
  out += ",\"tickerText\":";
  appendString(out, game.tickerText);
  out += ",\"focus\":";
  appendIdOrNull(out, game.focusActor.get());
  out += ",\"nextId\":";
  appendInt(out, game.nextActorId);
  out += ",\"spaceCount\":";
  appendInt(out, game.keyboard.pendingHits(Key::Space));
  out += ",\"actors\":";
  appendActorArray(out, listedActors(game));
  out += ",\"detached\":";
  // Same layout as the listed actors; the separate key alone tells them apart.
  appendActorArray(out, detachedActors(game));
  out += '}';
}

}  // namespace zw::sim
