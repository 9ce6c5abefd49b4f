// The stop signals' handler does nothing but note the signal; the game looks at the note.
#include "platform/process_signals.h"

#include <csignal>
#include <cstdlib>

namespace zw {

namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void noteStopSignal(int signal) { caught = signal; }

}  // namespace

void handleSignals() {
  std::signal(SIGTERM, noteStopSignal);
  std::signal(SIGINT, noteStopSignal);
#ifdef SIGHUP
  std::signal(SIGHUP, noteStopSignal);
#endif
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

int stopSignal() { return caught; }

void endAsSignalled(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  // Should the signal not end the process after all, the status still says which it was.
  std::_Exit(128 + signal);
}

}  // namespace zw
