// The moments of a run that a recording of it needs to know about. The title screen and the game
// loop tell them to whoever listens; a run that records nothing has no listener.
#pragma once

#include <cstdint>

namespace zw {

struct Game;

class RunListener {
 public:
  virtual ~RunListener() = default;
  // Enter on the title screen has seeded the generator and built the new world.
  virtual void newGameStarted(const Game& game, std::uint32_t seed) = 0;
  // Space on the title screen is about to resume the paused game.
  virtual void gameResuming(const Game& game) = 0;
  virtual void tickStarting(const Game& game) = 0;
  virtual void tickEnded(const Game& game) = 0;
  // Escape has left the game for the title screen.
  virtual void gamePaused(const Game& game) = 0;
};

}  // namespace zw
