// The game state: every value the game keeps, in one place, plus the platform it runs on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "actors/actor.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "world/tile_grid.h"

namespace zw {

// What the game draws on, listens to and draws its chances from.
struct Platform {
  Canvas& canvas;
  Keyboard& keyboard;
  Clock& clock;
  Random& random;
};

struct Game {
  explicit Game(Platform platform) : canvas(platform.canvas), keyboard(platform.keyboard),
                                     clock(platform.clock), random(platform.random) {}

  Canvas& canvas;
  Keyboard& keyboard;
  Clock& clock;
  Random& random;

  std::string mapPath = "res/map.txt";

  const int screenWidth = 600;
  const int screenHeight = 600;
  const Image* spriteSheet = nullptr;
  const Image* tileSheet = nullptr;

  ActorList actors;
  std::shared_ptr<Person> focusActor;

  const int mapWidth = 200;
  const int mapHeight = 200;
  TileGrid tiles{mapWidth + 1, mapHeight + 1};

  std::int32_t lastTickTime = 0;
  std::int32_t nowTime = 0;
  float dayClock = 0.0f;
  float daylight = 0.0f;
  int dayCount = 0;
  bool gameActive = false;  // a game is running or paused

  std::string difficultyName = "Normal";
  int personCount = 100;
  int startQuopplers = 5;
  int growthThreshold = 595;
  int greed = 100;
  int lure = 100;
  int quopplerSpeed = 1;
  int personSpeed = 1;

  int quopplersOnMap = 5;
  std::string tickerText = "Game Started...";

  int nextActorId = 1;
};

// Creates an actor of class T; constructing takes the next actor id.
template <typename T>
std::shared_ptr<T> makeActor(Game& game) {
  return std::make_shared<T>(game);
}

}  // namespace zw
