// The help card's text and layout.
#include "game/help_card.h"

#include <string>

#include "platform/canvas.h"
#include "rules/hud.h"

namespace zw {

namespace {

// Columns of the table, in pixels from the left of the picture; the font is 8 pixels wide.
constexpr float kKeyColumn = 40;
constexpr float kPadColumn = 184;
constexpr float kDoesColumn = 312;
constexpr float kLineHeight = 18;

}  // namespace

const std::vector<HelpLine>& helpLines() {
  static const std::vector<HelpLine> lines = {
      {"W A S D, Pfeile", "Stick, Kreuz", "laufen"},
      {"Leertaste", "A (unten)", "Diamant ablegen;"},
      {"", "", "im Titelbild: weiterspielen"},
      {"Eingabetaste", "Start", "im Titelbild: neues Spiel"},
      {"1 bis 5", "", "im Titelbild: Schwierigkeit"},
      {"Escape", "Back", "im Spiel: Pause, zum Titelbild"},
      {"", "", "im Titelbild: Spiel beenden"},
      {"M", "", "Ton aus und an", true},
      {"F11, Alt+Eingabe", "", "Fenster oder Vollbild"},
      {"F12", "", "Bildschirmfoto speichern", true},
      {"F1", "Y (oben)", "diese Hilfe zeigen und"},
      {"", "", "schliessen (auch Escape)"},
      {"R", "", "ruhige Farben an und aus"},
  };
  return lines;
}

void drawHelpCard(Canvas& canvas, bool steadyColours) {
  canvas.setScale(1, 1);
  canvas.setColor(0, 0, 0);
  canvas.setAlpha(0.88f);
  canvas.drawRect(20, 60, 560, 480);
  canvas.setAlpha(1.0f);
  canvas.setColor(kSteadyColour.red, kSteadyColour.green, kSteadyColour.blue);
  canvas.setScale(2, 2);
  canvas.drawText("Hilfe", kKeyColumn, 80);
  canvas.setScale(1, 1);
  canvas.setColor(170, 170, 170);
  canvas.drawText("Taste", kKeyColumn, 130);
  canvas.drawText("Gamepad", kPadColumn, 130);
  canvas.drawText("was sie tut", kDoesColumn, 130);
  canvas.setColor(255, 255, 255);
  float y = 154;
  for (const HelpLine& line : helpLines()) {
    canvas.drawText(line.key, kKeyColumn, y);
    canvas.drawText(line.gamepad, kPadColumn, y);
    canvas.drawText(line.does, kDoesColumn, y);
    y += kLineHeight;
  }
  y += kLineHeight / 2;
  canvas.setColor(kSteadyColour.red, kSteadyColour.green, kSteadyColour.blue);
  canvas.drawText(std::string("Ruhige Farben (kein Blinken): ") + (steadyColours ? "an" : "aus"),
                  kKeyColumn, y);
  canvas.setColor(170, 170, 170);
  canvas.drawText("Das Spiel wartet, solange die Hilfe offen ist.", kKeyColumn, 500);
  canvas.drawText("F1 oder Escape schliesst sie.", kKeyColumn, 516);
}

}  // namespace zw
