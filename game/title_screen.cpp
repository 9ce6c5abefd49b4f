// The title screen is the program's main loop; the game loop runs nested inside one of its passes.
#include "game/title_screen.h"

#include <string>

#include "game/game_loop.h"
#include "game/sound_effects.h"
#include "rules/game.h"
#include "rules/hud.h"
#include "rules/sheet_layout.h"
#include "rules/world_reset.h"

namespace zw {

namespace {

// Draws the title screen in two halves and handles its keys. Each half ends by reporting whether
// its key, Space or Enter, asks for a game; acting on that is left to the caller. Preset keys take
// effect before the block that shows the difficulty is drawn, so the same pass already shows the
// new values. The active flag ties the parts together: starting a game sets it, a preset key
// clears it, and both the status lines and the resume key depend on it.
void drawText(Game& game, const std::string& text, int x, int y) {
  game.canvas.drawText(text, float(x), float(y));
}

// The status lines flicker: a new random colour in every pass.
void drawStatus(Game& game) {
  setFlickeringColour(game);
  if (game.gameActive) {
    drawText(game, "Spiel Pausiert!, Leertaste zum fortfahren.", 100, 150);
    drawText(game, "oder Eingabetaste fuer ein neues Spiel!", 100, 165);
  } else {
    drawText(game, "Eingabetaste fuer ein Neues Spiel!", 100, 150);
  }
}

void drawPresetBlock(Game& game) {
  drawText(game, "Zahlentasten fuer Schwierigkeitsgrad: 1-5", 100, 220);
  drawText(game, "Schwierigkeit:" + std::string(game.difficulty.difficultyName), 120, 245);
  drawText(game, "Personen:" + std::to_string(game.difficulty.personCount), 120, 260);
  drawText(game, "Quoppler:" + std::to_string(game.difficulty.startQuopplers), 120, 275);
  drawText(game, "Gier:" + std::to_string(game.difficulty.greed), 120, 290);
  drawText(game, "Faszination der Zwackel:" + std::to_string(game.difficulty.lure), 320, 260);
  // Shown reversed, so that a lower threshold reads as a higher rate: 450 appears as 150.
  drawText(game, "Mitoserate der Diamanten:" + std::to_string(600 - game.growthThreshold), 320,
           275);
  drawText(game, "Quoppler lauf geschwindigkeit:" + std::to_string(game.difficulty.quopplerSpeed),
           320, 290);
}

void drawMissionAndTips(Game& game) {
  Canvas& canvas = game.canvas;
  drawText(game, "Mission:", 100, 300);
  drawText(game, "Finde und vernichte die Zwackel", 100, 320);
  // Any frame of the Zwackel's animation but the last.
  int zwackelFrame = game.random.rand(0, kAnimationFrames - 2);
  canvas.drawImageRect(*game.spriteSheet, 100, 340, 50, 50, kZwackelCells + zwackelFrame);
  drawText(game, "Du must mindestens 100 Diamanten besitzen,", 155, 345);
  drawText(game, "und dich mit der Zwackel vereinen.", 155, 360);
  drawText(game, "Vorzugsweise am tage....", 155, 375);
  drawText(game, "Tipps:", 100, 390);
  canvas.drawImageRect(*game.tileSheet, 100, 410, 20, 20, Diamond);
  drawText(game, "Diamanten vermehren sich, wenn sie in der Sonne liegen!", 120, 415);
  canvas.drawImageRect(*game.spriteSheet, 100, 430, 20, 20, kPersonCells);
  drawText(game, "Pass auf, die Leute sammeln die Diamanten gerne ein...", 120, 435);
  canvas.drawImageRect(*game.spriteSheet, 100, 450, 20, 20, kQuopplerCells);
  drawText(game, "Quopp breitet sich aus.", 120, 455);
  drawText(game, "Wenn eine gequoppte Person eine normale Person beruert:", 110, 475);
  drawText(game, "+ Halbieren sich die Diamanten der normalen Person", 120, 485);
  drawText(game, "+ Hat die person keine Diamanten mehr wird sie quopped.", 120, 495);
  drawText(game, "Achtung! gequoppte Personen sind unsichtbar bei Nacht!", 120, 515);
}

}  // namespace

void setDifficulty(Game& game, const Difficulty& difficulty) {
  game.difficulty = difficulty;
  game.growthThreshold = difficulty.growthThreshold;
}

void applyDifficulty(Game& game, int level) {
  // Levels count from 1 and the table from 0, so level 5 reads kPresets[4]; the check keeps the
  // index inside the table.
  if (level < 1 || level > 5) return;
  setDifficulty(game, kPresets[level - 1]);
}

void presetKeyPressed(Game& game, int level) {
  applyDifficulty(game, level);
  // With the flag cleared, Space no longer resumes and the next pass offers only a new game.
  game.gameActive = false;
}

void startNewGame(Game& game, std::uint32_t seed) {
  // Seeded before the reset, so that whatever the reset draws from the generator follows from this
  // seed.
  game.random.seed(seed);
  game.gameActive = true;
  resetWorld(game);
}

bool drawTitleTop(Game& game) {
  Canvas& canvas = game.canvas;
  canvas.setColor(169, 0, 0);
  canvas.drawRect(0, 0, float(game.screenWidth), float(game.screenHeight));
  canvas.setColor(255, 255, 255);
  canvas.setScale(4, 4);
  drawText(game, "Zwackel", 100, 10);
  // The scale stays set on the canvas, so without this the rest of the pass would be drawn four
  // times as large.
  canvas.setScale(1, 1);
  drawText(game, "Tag/Nacht spiel fuer den Mitternachts-Codewettstreit", 100, 100);
  drawStatus(game);
  return game.gameActive && game.keyboard.keyDown(Key::Space);
}

bool drawTitleBottom(Game& game) {
  // The status lines left their random colour on the canvas; the texts below need white again.
  game.canvas.setColor(255, 255, 255);
  // Levels are tried in ascending order, so if 2 and 4 were both hit since the last pass, 4 is the
  // one that stays.
  for (int level = 1; level <= 5; ++level) {
    if (game.keyboard.keyHit(presetKey(level)) > 0) presetKeyPressed(game, level);
  }
  muteKeyPressed(game, game.keyboard.keyHit(Key::M));
  drawPresetBlock(game);
  drawMissionAndTips(game);
  return game.keyboard.keyDown(Key::Enter);
}

}  // namespace zw
