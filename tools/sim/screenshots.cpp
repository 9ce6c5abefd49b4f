// Screenshots of a headless run.
#include "tools/sim/screenshots.h"

#include <algorithm>

#include "game/app.h"
#include "game/title_screen.h"
#include "platform/png_writer.h"
#include "platform/printable.h"
#include "platform/sdl/sdl_canvas.h"
#include "rules/game.h"
#include "tools/trace_format/input_error.h"

namespace zw::sim {

// Without shots `target_` stays null, and no drawing surface is made for a run that saves nothing.
Screenshots::Screenshots(const std::vector<Shot>& shots) : shots_(shots) {
  // The renderer draws on a memory surface: no display needed.
  if (any()) target_ = std::make_unique<OffscreenTarget>(Game::screenWidth, Game::screenHeight);
}

// Defined here because the header only forward-declares OffscreenTarget, and deleting it through
// the unique_ptr needs the complete type.
Screenshots::~Screenshots() = default;

bool Screenshots::wantsTick(std::uint64_t tick) const {
  return std::any_of(shots_.begin(), shots_.end(),
                     [&](const Shot& shot) { return shot.tick && *shot.tick == tick; });
}

// Needs at least one shot, or there is no target to dereference; callers ask wantsTick first.
Canvas& Screenshots::canvas() { return target_->canvas(); }

void Screenshots::save(const Shot& shot) {
  try {
    // Reads whatever the canvas holds at this moment, so a frame has to be saved before the next
    // one is drawn.
    writePng(shot.path, target_->canvas().readPixels(), Game::screenWidth, Game::screenHeight);
  } catch (const PngWriteError& e) {
    throw InputError("cannot write picture " + printable(shot.path) + ": " + e.what());
  }
}

void Screenshots::saveTick(std::uint64_t tick) {
  for (const Shot& shot : shots_) {
    // No early exit: "3:a.png" and "3:b.png" both get the frame of tick 3.
    if (shot.tick && *shot.tick == tick) save(shot);
  }
}

void Screenshots::saveTitle(const Game& game) {
  // Leaves before `target_` is touched, which may be null here.
  if (std::none_of(shots_.begin(), shots_.end(), [](const Shot& shot) { return !shot.tick; })) {
    return;
  }
  // A title screen of its own, so the run's generator draws nothing for it.
  ScriptedKeyboard keyboard;
  ScriptedClock clock;
  GameRandom random;
  SilentSound sound;
  Game title({target_->canvas(), keyboard, clock, random, sound});
  title.spriteSheet = game.spriteSheet;
  title.tileSheet = game.tileSheet;
  setDifficulty(title, game.difficulty);
  title.canvas.setBlend(kAlphaBlend);
  title.canvas.cls();
  App(title).step();
  for (const Shot& shot : shots_) {
    if (!shot.tick) save(shot);
  }
}

void Screenshots::checkAllTaken(std::uint64_t ticks) const {
  for (const Shot& shot : shots_) {
    // For a replay of 200 ticks, a shot of tick 200 passes and one of 201 throws; pictures saved
    // during the replay stay written.
    if (shot.tick && *shot.tick > ticks) {
      throw InputError("--shot of tick " + std::to_string(*shot.tick) + " beyond the " +
                       std::to_string(ticks) + " ticks of the recording");
    }
  }
}

}  // namespace zw::sim
