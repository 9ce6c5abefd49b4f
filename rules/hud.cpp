// Drawn last in every tick, opaque and untinted, over the world.
#include "rules/hud.h"

#include <string>

#include "rules/game.h"
#include "rules/sheet_layout.h"
#include "rules/zwackel.h"

namespace zw {

namespace {

void drawBanner(Game& game, const char* headline, const char* line, bool won) {
  Canvas& canvas = game.canvas;
  canvas.setScale(4, 4);
  setFlickeringColour(game);
  canvas.drawText(headline, 50, 200);
  canvas.setScale(1, 1);
  // The win holds the sun at early morning for the rest of the game.
  if (won) game.daytime.dayClock = 12.0f;
  canvas.drawText(line, 50, 380);
  canvas.drawText("ESC -> Menu", 50, 400);
}

// A label with its value appended in decimal, nothing in between.
std::string labelled(const char* label, int value) {
  std::string text(label);
  text += std::to_string(value);
  return text;
}

bool zwackelDestroyed(Game& game) {
  ActorPtr first = game.actors.first();
  return !first || first->actorClass() != ActorClass::Zwackel;
}

}  // namespace

void setFlickeringColour(Game& game) {
  const int red = game.random.rand(0, 255);
  const int green = game.random.rand(0, 255);
  const int blue = game.random.rand(0, 255);
  if (game.steadyColours) {
    game.canvas.setColor(kSteadyColour.red, kSteadyColour.green, kSteadyColour.blue);
  } else {
    game.canvas.setColor(red, green, blue);
  }
}

void drawHud(Game& game) {
  Canvas& canvas = game.canvas;
  canvas.setAlpha(1.0f);
  canvas.setColor(255, 255, 255);
  canvas.drawImageRect(*game.spriteSheet, 0, 0, 600, 40, timeBarCell(game.daytime.dayClock));
  canvas.drawImage(*game.tileSheet, 10, 10, Diamond);
  canvas.drawText(labelled(":", game.focusActor->diamonds), 20, 8);
  canvas.drawImage(*game.spriteSheet, float(game.screenWidth - 150), 8, kQuopplerCells);
  canvas.drawText(labelled(":", game.quopplersOnMap), float(game.screenWidth - 140), 10);
  canvas.drawText(labelled("Day: ", game.daytime.dayCount), float(game.screenWidth - 80), 10);
  // Built in a kept buffer: a fresh string for the ticker line would allocate in every tick.
  game.tickerLine.assign("Ticker:").append(game.tickerText);
  canvas.drawText(game.tickerLine, 60, 8);
  if (game.focusActor->kind == ActorKind::Quoppler) {
    drawBanner(game, "YOU ARE QUOPPED",
               "Vieleicht gibt es noch hoffnung und Rennst in einen Diamanten...", false);
  }
  if (zwackelDestroyed(game)) {
    drawBanner(game, "GESCHAFT", "Du hast die Zwackel ausgel\xC3\xB6scht!", true);
  }
}

}  // namespace zw
