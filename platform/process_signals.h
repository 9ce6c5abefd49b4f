// The signals the game handles itself. Requests from outside to end the program (SIGTERM, SIGINT,
// SIGHUP) are caught, so that the game ends between two passes as cleanly as Escape ends it and
// then dies of the signal as whoever sent it expects; a file grown past the system's limit on
// file sizes (SIGXFSZ) fails its write, which is reported, instead of killing the game.
#pragma once

namespace zw {

// From now on a stop signal only takes note of itself, and SIGXFSZ is ignored.
void handleSignals();

// The stop signal that arrived, or 0 when none has.
int stopSignal();

// Ends the process as `signal` ends it by default (a shell sees status 128 + signal).
[[noreturn]] void endAsSignalled(int signal);

}  // namespace zw
