// The Zwackel's tick: lure, infect or fall, animate.
#include "rules/zwackel.h"

#include "platform/maths.h"
#include "rules/game.h"
#include "rules/quoppler.h"
#include "rules/replacement.h"

namespace zw {

// Its kind and reach are set by the world reset that places it.
Zwackel::Zwackel(Game& game) : Person(takeActorId(game), game.difficulty.personSpeed) {}

namespace {

// Villagers that have just finished a leg (stepsLeft exactly 0) are turned towards the Zwackel
// and committed to that heading for a long while. An attempt tries the actor at a position of
// the list drawn at random, `index`.
void lureOnce(const Zwackel& zwackel, Game& game, int index) {
  Person* person = personAt(game.actors, index);
  if (!person || person->kind != ActorKind::Person || person->stepsLeft != 0) return;
  person->heading = headingTowards(person->x, person->y, zwackel.x, zwackel.y, person->heading);
  person->stepsLeft = absInt(person->x - 8 * zwackel.x + person->y - 8 * zwackel.y);
}

void handleContact(Zwackel& zwackel, Game& game) {
  std::shared_ptr<Person> other = zwackel.contact;
  if (!other) return;
  if (other->kind == ActorKind::Person) {
    replaceWith<Quoppler>(game, *other);
    noteInView(game, GameEvent::VillagerInfected, other->x, other->y);
    other->contact = nullptr;
    zwackel.contact = nullptr;
  } else if (other->kind == ActorKind::Player) {
    if (other->diamonds < kDiamondsToWin) {
      game.focusActor = replaceWith<Quoppler>(game, *other);
      noteEvent(game, GameEvent::PlayerQuopped, other->x, other->y);
      other->contact = nullptr;
      zwackel.contact = nullptr;
    } else {
      destroyZwackel(game);
    }
  }
}

}  // namespace

void Zwackel::update(Game& game) {
  game.random.drawMany([&](auto& draws) {
    for (int attempt = 0; attempt < game.difficulty.lure; ++attempt) {
      lureOnce(*this, game, draws.rand(0, static_cast<int>(game.actors.count()) - 1));
    }
  });
  handleContact(*this, game);
  if (++animFrame > 7) animFrame = 0;
}

void destroyZwackel(Game& game) {
  game.growthThreshold = 200;
  int tx = game.focusActor->x / kTileSize, ty = game.focusActor->y / kTileSize;
  const int around[4][2] = {{tx - 3, ty}, {tx + 3, ty}, {tx, ty - 3}, {tx, ty + 3}};
  for (const auto& cell : around) {
    if (game.tiles.inside(cell[0], cell[1])) game.tiles.set(cell[0], cell[1], Diamond);
  }
  if (ActorPtr zwackel = game.actors.first()) {
    noteEvent(game, GameEvent::ZwackelDestroyed, zwackel->x, zwackel->y);
  }
  game.actors.removeFirst();
  game.tickerText = "Zwackel vernichtet!";
}

}  // namespace zw
