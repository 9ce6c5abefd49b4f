// The moments of a run that others want to know about: a new game, a resumed one, every tick and
// every pause. The recorder writes them down, the replay's trace writes them out and the sound
// effects play on them; the App tells whoever observes it.
#pragma once

#include <cstdint>
#include <vector>

namespace zw {

struct Game;

class RunObserver {
 public:
  virtual ~RunObserver() = default;
  // Enter (or a driver in its place) has seeded the generator and built the new world.
  virtual void newGameStarted(const Game&, std::uint32_t /*seed*/) {}
  // Space on the title screen is about to resume the paused game.
  virtual void gameResuming(const Game&) {}
  // Around the tick itself: after the pass has cleared the screen and read the clock, and after
  // the tick's frame has been presented.
  virtual void tickStarting(const Game&) {}
  virtual void tickEnded(const Game&) {}
  // Escape has left the game for the title screen.
  virtual void gamePaused(const Game&) {}
};

// Tells every observer added, in the order they were added.
class RunObservers : public RunObserver {
 public:
  void add(RunObserver& observer) { observers_.push_back(&observer); }

  void newGameStarted(const Game& game, std::uint32_t seed) override {
    for (RunObserver* o : observers_) o->newGameStarted(game, seed);
  }
  void gameResuming(const Game& game) override {
    for (RunObserver* o : observers_) o->gameResuming(game);
  }
  void tickStarting(const Game& game) override {
    for (RunObserver* o : observers_) o->tickStarting(game);
  }
  void tickEnded(const Game& game) override {
    for (RunObserver* o : observers_) o->tickEnded(game);
  }
  void gamePaused(const Game& game) override {
    for (RunObserver* o : observers_) o->gamePaused(game);
  }

 private:
  std::vector<RunObserver*> observers_;
};

}  // namespace zw
