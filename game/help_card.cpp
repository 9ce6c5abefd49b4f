// The help card's text and layout, the hint that tells how to open it, and the notices laid over
// the picture where the window's title cannot be seen.
#include "game/help_card.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "rules/hud.h"

namespace zw {

namespace {

// Columns of the table, in pixels from the left of the picture; the font is 8 pixels wide.
constexpr float kKeyColumn = 40;
constexpr float kPadColumn = 184;
constexpr float kDoesColumn = 312;
constexpr float kLineHeight = 18;

// The panel leaves the top rows free: the title screen's "Zwackel" (four times the font, from
// row 10 to 73) stays whole above the card, and a game's time bar and counters above it too.
constexpr float kPanelLeft = 20;
constexpr float kPanelTop = 84;
constexpr float kPanelWidth = 560;
constexpr float kPanelHeight = 500;
constexpr float kFrame = 1;  // its edge, a shade lighter than the panel
constexpr float kPictureSide = 600;

// An opaque panel: nothing of the picture under it shows between the lines.
void drawPanel(Canvas& canvas, float left, float top, float width, float height) {
  canvas.setAlpha(1.0f);
  canvas.setColor(90, 90, 100);
  canvas.drawRect(left, top, width, height);
  canvas.setColor(12, 12, 16);
  canvas.drawRect(left + kFrame, top + kFrame, width - 2 * kFrame, height - 2 * kFrame);
}

}  // namespace

const std::vector<HelpLine>& helpLines() {
  static const std::vector<HelpLine> lines = {
      {"W A S D, Pfeile", "Stick, Kreuz", "Kreuz", "laufen"},
      {"Leertaste", "A (unten)", "Ablegen", "Diamant ablegen;"},
      {"", "", "Weiter", "im Titelbild: weiterspielen"},
      {"Eingabetaste", "Start", "Neu", "im Titelbild: neues Spiel"},
      {"1 bis 5", "", "1 bis 5", "im Titelbild: Schwierigkeit"},
      {"Escape", "Back", "Pause", "im Spiel: Pause, zum Titelbild"},
      {"", "", "Ende", "im Titelbild: Spiel beenden"},
      {"M", "", "Ton", "Ton aus und an"},
      {"F11, Alt+Eingabe", "", "", "Fenster oder Vollbild"},
      {"F12", "", "", "Bildschirmfoto speichern", true},
      {"F1", "Y (oben)", "?", "diese Hilfe zeigen und"},
      {"", "", "", "schliessen (auch Escape)"},
      {"R", "", "", "ruhige Farben an und aus"},
  };
  return lines;
}

void drawHelpCard(Canvas& canvas, bool steadyColours) {
  canvas.setScale(1, 1);
  drawPanel(canvas, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
  canvas.setColor(kSteadyColour.red, kSteadyColour.green, kSteadyColour.blue);
  canvas.setScale(2, 2);
  canvas.drawText("Hilfe", kKeyColumn, kPanelTop + 16);
  canvas.setScale(1, 1);
  canvas.setColor(170, 170, 170);
  canvas.drawText("Taste", kKeyColumn, kPanelTop + 62);
  canvas.drawText("Gamepad", kPadColumn, kPanelTop + 62);
  canvas.drawText("was sie tut", kDoesColumn, kPanelTop + 62);
  canvas.setColor(255, 255, 255);
  float y = kPanelTop + 86;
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
  const float notes = kPanelTop + kPanelHeight - 44;
  canvas.drawText("Das Spiel wartet, solange die Hilfe offen ist.", kKeyColumn, notes);
  canvas.drawText("F1 oder Escape schliesst sie.", kKeyColumn, notes + 16);
}

void drawHelpHint(Canvas& canvas) {
  const std::string_view hint = "F1: Hilfe";
  constexpr float kGlyph = 8, kGlyphHeight = 16, kMargin = 6;
  const float width = float(hint.size()) * kGlyph + 2 * kMargin;
  const float height = kGlyphHeight + 2 * kMargin;
  // In the bottom right corner, where the title screen shows nothing.
  const float left = kPictureSide - width - 8, top = kPictureSide - height - 8;
  canvas.setScale(1, 1);
  drawPanel(canvas, left, top, width, height);
  canvas.setColor(kSteadyColour.red, kSteadyColour.green, kSteadyColour.blue);
  canvas.drawText(hint, left + kMargin, top + kMargin);
}

void drawNotice(Canvas& canvas, std::string_view heading, std::string_view text) {
  constexpr float kGlyph = 8, kGlyphHeight = 16, kMargin = 6, kEdge = 8;
  constexpr std::size_t kPerLine = std::size_t((kPictureSide - 2 * kEdge - 2 * kMargin) / kGlyph);
  std::vector<std::string_view> lines{heading.substr(0, kPerLine)};
  for (std::string_view rest = text; !rest.empty(); rest.remove_prefix(lines.back().size())) {
    lines.push_back(rest.substr(0, kPerLine));
  }
  std::size_t longest = 0;
  for (std::string_view line : lines) longest = std::max(longest, line.size());
  const float width = float(longest) * kGlyph + 2 * kMargin;
  const float height = float(lines.size()) * kGlyphHeight + 2 * kMargin;
  // Along the bottom from the left, clear of the time bar and the counters at the top.
  const float left = kEdge, top = kPictureSide - height - kEdge;
  canvas.setScale(1, 1);
  drawPanel(canvas, left, top, width, height);
  canvas.setColor(kSteadyColour.red, kSteadyColour.green, kSteadyColour.blue);
  canvas.drawText(lines[0], left + kMargin, top + kMargin);
  canvas.setColor(170, 170, 170);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    canvas.drawText(lines[i], left + kMargin, top + kMargin + float(i) * kGlyphHeight);
  }
}

}  // namespace zw
