// What the game and the page around its canvas (platform/web/zwackel.html) tell each other: which
// phase the program is in, the help card's lines and whether it is shown, and whether the player
// chose reduced flashing. The page plays no sound and says so beside the canvas. The message that
// replaces the picture when the game cannot run is reportFatal's (platform/fatal_error.h).
#pragma once

#include <string>

namespace zw {

// Sets the page's data-phase ("running", "ended", "failed"), which the page's style and the
// browser tests read.
void setPagePhase(const char* phase);

// The help card's lines, each "key<TAB>gamepad<TAB>what it does" and a line feed.
void setHelpCardLines(const std::string& lines);
// The page shows its help card (F1): the game waits meanwhile.
bool helpCardShown();
// The player chose reduced flashing on the page's help card (R), remembered by the browser.
bool steadyColoursChosen();

}  // namespace zw
