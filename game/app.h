// The program as a small state machine: the title screen and the game are its two scenes, and
// step() runs exactly one pass of whichever is current, then returns. Every driver calls it: the
// desktop's main loop, the page's animation frames, the simulator and the replays. Everything a
// pass draws, asks the keyboard and draws from the generator happens in the order of the game's
// rules, whichever driver calls it and whenever.
#pragma once

#include <cstdint>

#include "game/run_observer.h"
#include "game/sound_effects.h"

namespace zw {

struct Game;

enum class Scene { Title, Game, Ended };

// What one step did.
enum class StepResult {
  TitleShown,  // a title pass presented its frame
  TickShown,   // a game pass ran a tick and presented its frame
  Waited,      // a game pass found no tick due and gave the processor back
  Switched,    // the pass handed over to the other scene without presenting: a game was
               // started, resumed or left
  Ended,       // Escape on the title screen: the program is over
};

class App {
 public:
  // The game must have been started up (startUp). The program starts on the title screen.
  explicit App(Game& game);
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // One pass of the current scene.
  StepResult step();
  // Steps until the program ends (Escape on the title screen).
  void runUntilEnded();

  // What Enter on the title screen does once it has its seed, for drivers that start games
  // themselves (the simulator, a replay): seed the generator, mark the game active, build a new
  // world, tell the observers, and switch to the game.
  void beginNewGame(std::uint32_t seed);
  // What Space on the title screen does for a paused game: tell the observers, switch to it.
  void resumeGame();
  // What Escape in a game does: tell the observers (the sound stops) and switch to the title
  // screen. The game stays active, paused. Nothing happens outside a game.
  void leaveGame();

  Scene scene() const { return scene_; }

  Game& game;
  // Told about new games, resumes, ticks and pauses; the sound effects are the first.
  RunObservers observers;

 private:
  // Where the title pass that started or resumed a game goes on when the game returns to it: a
  // game resumed by Space comes back before the preset keys, one started by Enter just before
  // the pass presents its frame. A driver's own games come back to a new pass.
  enum class TitleStage { NewPass, AfterStatus, BeforeFrame };

  StepResult titleStep();
  StepResult gameStep();
  void enterGame(TitleStage returnTo);

  TickSounds sounds_;
  Scene scene_ = Scene::Title;
  TitleStage returnTo_ = TitleStage::NewPass;
};

}  // namespace zw
