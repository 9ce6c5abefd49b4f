// The help card: the controls on the keyboard and the gamepad, what Escape does on each screen,
// sound, fullscreen, screenshots and reduced flashing, on an opaque panel drawn over the game's
// picture below the title's logo. In German like the game, with umlauts written as the game's
// font can show them.
#pragma once

#include <string_view>
#include <vector>

namespace zw {

class Canvas;

// One line of the card: the key, the gamepad's control and the button of the page's touch
// overlay (either may be empty), and what it does.
struct HelpLine {
  std::string_view key;
  std::string_view gamepad;
  std::string_view touch;  // the page's only: the desktop has no touch overlay
  std::string_view does;
  // Screenshots are the desktop game's: F12 is the browser's own.
  bool desktopOnly = false;
};

// The card's lines, in the order shown.
const std::vector<HelpLine>& helpLines();

// Draws the card on a picture that is otherwise transparent, 600 x 600: the panel, the title,
// the lines, and whether reduced flashing ("ruhige Farben") is on.
void drawHelpCard(Canvas& canvas, bool steadyColours);

// Draws "F1: Hilfe" on a small panel in the bottom right corner of a picture that is otherwise
// transparent, 600 x 600: laid over the title screen where the window's title, which says the
// same, cannot be seen.
void drawHelpHint(Canvas& canvas);

// Draws `heading` and under it `text` (broken into lines that fit) on a panel in the bottom left
// corner of a picture that is otherwise transparent, 600 x 600: what the window's title says
// for a while ("Bild gespeichert:" and where), laid over the picture in fullscreen.
void drawNotice(Canvas& canvas, std::string_view heading, std::string_view text);

}  // namespace zw
