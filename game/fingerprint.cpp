// The fingerprint feeds every value, as a number, through a 64-bit mixing step, so it does not
// depend on how the values lie in memory. The pending key presses are left out: a replay knows
// only the presses the game took.
#include "game/fingerprint.h"

#include <cstring>
#include <string_view>

#include "rules/detached_actors.h"
#include "rules/game.h"

namespace zw {

namespace {

class Hash {
 public:
  void add(std::uint64_t value) {
    state_ = (state_ ^ value) * 0x9E3779B97F4A7C15ULL;
    state_ ^= state_ >> 29;
  }
  // The float's bits; copied, as the web build's library has no std::bit_cast.
  void add(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    add(std::uint64_t(bits));
  }
  void add(std::string_view text) {
    add(std::uint64_t(text.size()));
    for (char c : text) add(std::uint64_t(static_cast<unsigned char>(c)));
  }
  void addActor(const Actor& actor) {
    add(std::uint64_t(actor.id));
    add(std::uint64_t(actor.actorClass()));
    for (int value : {kindCode(actor.kind), actor.x, actor.y, actor.animFrame, actor.reach}) {
      add(std::uint64_t(std::uint32_t(value)));
    }
    add(std::uint64_t(actor.contact ? actor.contact->id : 0));
    if (!actor.isPerson()) return;
    const auto& person = static_cast<const Person&>(actor);
    for (int value :
         {headingCode(person.heading), person.diamonds, person.stepsLeft, person.speed}) {
      add(std::uint64_t(std::uint32_t(value)));
    }
  }
  // A final mix, so that the low bits a tick check keeps depend on every value.
  std::uint64_t value() const {
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_ = 0x5A7AC4E1D00DF00DULL;
};

}  // namespace

std::uint64_t fingerprint(const Game& game) {
  Hash hash;
  hash.add(game.daytime.dayClock);
  hash.add(game.daytime.daylight);
  hash.add(std::uint64_t(std::uint32_t(game.daytime.dayCount)));
  hash.add(std::uint64_t(game.gameActive));
  hash.add(game.difficulty.difficultyName);
  const Difficulty settings = difficultyInForce(game);
  forEachNumber(settings,
                [&](const char*, int value) { hash.add(std::uint64_t(std::uint32_t(value))); });
  hash.add(std::uint64_t(std::uint32_t(game.quopplersOnMap)));
  hash.add(game.tickerText);
  hash.add(std::uint64_t(game.focusActor ? game.focusActor->id : 0));
  hash.add(std::uint64_t(game.nextActorId));
  hash.add(std::uint64_t(game.actors.count()));
  game.actors.forEach([&](const ActorPtr& actor) { hash.addActor(*actor); });
  for (const Actor* actor : detachedActors(game)) hash.addActor(*actor);
  // Tile codes are 0 to 2: eight of them fill one step.
  const std::vector<int>& cells = game.tiles.cells();
  for (std::size_t i = 0; i < cells.size(); i += 8) {
    std::uint64_t packed = 0;
    for (std::size_t k = i; k < i + 8 && k < cells.size(); ++k) {
      packed = (packed << 8) | std::uint8_t(cells[k]);
    }
    hash.add(packed);
  }
  return hash.value();
}

}  // namespace zw
