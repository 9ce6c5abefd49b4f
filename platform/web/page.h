// What the game and the page around its canvas (platform/web/zwackel.html) tell each other: which
// phase the program is in and which screen it shows, the help card's lines and whether it is
// shown, and the player's choices the browser remembers (reduced flashing, the sound off). The
// message that replaces the picture when the game cannot run is reportFatal's
// (platform/fatal_error.h). The page also says whether it has heard of a gamepad
// (window.zwackelPadConnected), which the keyboard reads (platform/web/web_keyboard.cpp).
#pragma once

#include <string>

namespace zw {

// Sets the page's data-phase ("running", "ended", "failed"), which the page's style and the
// browser tests read.
void setPagePhase(const char* phase);
// The game has shown its first picture: the page may now fetch what can wait (its service worker
// keeping the files), without slowing the first picture down.
void firstFrameShown();

// Sets the page's data-scene ("title", "game") and data-paused (whether the title screen has a
// paused game to go back to): the touch overlay offers what that screen takes.
void setPageScene(const char* scene, bool pausedGame);

// The help card's lines, each "key<TAB>gamepad<TAB>touch<TAB>what it does" and a line feed.
void setHelpCardLines(const std::string& lines);
// The page shows its help card (F1): the game waits meanwhile.
bool helpCardShown();
// Opens the card or closes it, as F1 does; closes it, as Escape on it does.
void toggleHelpCard();
void closeHelpCard();

// The player chose reduced flashing on the page's help card (R), remembered by the browser.
bool steadyColoursChosen();
// The sound was off when the player last left the page (M), and the browser keeps a new choice.
bool soundOffChosen();
void rememberSoundOff(bool off);

}  // namespace zw
