// The game state: every value the game keeps, in one place, plus the platform it runs on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "actors/actor.h"
#include "actors/contact_grid.h"
#include "actors/contact_pairs.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "rules/difficulty.h"
#include "rules/game_events.h"
#include "world/tile_grid.h"

namespace zw {

// What the game draws on, listens to, draws its chances from and plays its sounds on.
struct Platform {
  Canvas& canvas;
  Keyboard& keyboard;
  Clock& clock;
  Random& random;
  Sound& sound;
};

// The time of day, advanced only by game ticks.
struct Daytime {
  float dayClock = 0.0f;  // 0 to 240; day while below 180
  float daylight = 0.0f;  // sine of dayClock in degrees, -0.866 to 1
  int dayCount = 0;       // days completed since the program started
};

struct Game {
  explicit Game(Platform platform)
      : canvas(platform.canvas),
        keyboard(platform.keyboard),
        clock(platform.clock),
        random(platform.random),
        sound(platform.sound) {}

  Canvas& canvas;
  Keyboard& keyboard;
  Clock& clock;
  Random& random;
  Sound& sound;

  std::string mapPath = "res/map.txt";

  static constexpr int screenWidth = 600;
  static constexpr int screenHeight = 600;
  const Image* spriteSheet = nullptr;
  const Image* tileSheet = nullptr;

  ActorList actors;
  std::shared_ptr<Person> focusActor;
  ContactSearch contactSearch = ContactSearch::Grid;
  // The interaction pass's snapshot, for actors spread thinly or for a crowd; kept to reuse
  // their buffers.
  ContactPairs contactPairs;
  ContactGrid contactGrid;

  // The grid is 201 x 201 tiles: indexes run from 0 to these.
  static constexpr int lastColumn = 200;
  static constexpr int lastRow = 200;
  TileGrid tiles{lastColumn + 1, lastRow + 1};
  // Diamonds multiply when a draw from 0..600 exceeds it. A preset sets it, every new world
  // starts it at kNewWorldGrowthThreshold, and the Zwackel's fall lowers it.
  int growthThreshold = kPresets[2].growthThreshold;

  std::int32_t lastTickTime = 0;
  std::int32_t nowTime = 0;
  Daytime daytime;
  bool gameActive = false;  // a game is running or paused

  // The difficulty last set (setDifficulty); it never changes in a game.
  Difficulty difficulty = kPresets[2];

  // Reduced flashing: the title's status lines and the banners keep one steady colour instead of
  // a new random one in every frame. Only the drawing changes; the colour is still drawn.
  bool steadyColours = false;

  int quopplersOnMap = 5;
  std::string tickerText = "Game Started...";
  std::string tickerLine;  // the HUD's ticker line as drawn; kept to reuse its buffer

  // What happened in the current tick, for the sound effects; no rule reads it.
  EventList events;

  // 64 bits: a Sparkle takes an id every few ticks, and 32 bits would run out within weeks of
  // play after a won game.
  std::int64_t nextActorId = 1;
};

// The difficulty's values with the growth threshold in force now: what the title screen shows,
// and what recordings and traces hold as a game's settings.
inline Difficulty difficultyInForce(const Game& game) {
  Difficulty inForce = game.difficulty;
  inForce.growthThreshold = game.growthThreshold;
  return inForce;
}

// The id of the next actor constructed: every construction takes one, in order.
inline std::int64_t takeActorId(Game& game) { return game.nextActorId++; }

// Creates an actor of class T, owned by shared pointers like every actor. The kinds of the rules
// take what they need from the game; a plain villager walks at the difficulty's speed.
template <typename T>
std::shared_ptr<T> makeActor(Game& game) {
  if constexpr (std::is_constructible_v<T, Game&>) {
    return std::make_shared<T>(game);
  } else if constexpr (std::is_base_of_v<Person, T>) {
    return std::make_shared<T>(takeActorId(game), game.difficulty.personSpeed);
  } else {
    return std::make_shared<T>(takeActorId(game));
  }
}

}  // namespace zw
