// The fatal error's message box. On Linux and other POSIX systems it is shown by a child process
// of its own, so that the game stays deaf to nothing while it waits for the player: a stop signal
// closes the box and the game ends as the signal asks, and a game killed outright takes its box
// with it rather than leaving it on the screen.
#include <SDL.h>

#include <cstdio>

#include "platform/fatal_error.h"
#include "platform/process_signals.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#endif

namespace zw {

namespace {

void showBox(const std::string& message) {
  // SDL can show the box before its video is started (the data is looked for before the window
  // opens); without a display it gives up quietly.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zwackel", message.c_str(), nullptr);
}

#ifndef _WIN32
// In the box's process: whatever ends it ends its whole process group, so that a process SDL
// starts for the box goes too.
extern "C" void endBoxGroup(int) { kill(0, SIGKILL); }

// Shows the box in a process group of its own and waits for it to be closed, or for a stop
// signal, which closes it.
void showBoxBesideSignals(const std::string& message) {
  const pid_t game = getpid();
  const pid_t box = fork();
  if (box < 0) return showBox(message);
  if (box == 0) {
    setpgid(0, 0);
    for (int stop : {SIGTERM, SIGINT, SIGHUP}) signal(stop, endBoxGroup);
#ifdef __linux__
    // The game killed outright (SIGKILL) tells the box so.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != game) _exit(0);
#endif
    showBox(message);
    _exit(0);
  }
  setpgid(box, box);  // both sides say it, whichever runs first
  for (;;) {
    int status = 0;
    const pid_t ended = waitpid(box, &status, WNOHANG);
    if (ended == box || ended < 0) return;
    if (stopSignal() != 0) {
      kill(-box, SIGKILL);
      waitpid(box, &status, 0);
      return;
    }
    // A signal cuts the pause short.
    const timespec pause{0, 20'000'000};
    nanosleep(&pause, nullptr);
  }
}
#endif

}  // namespace

// A message box when a display exists; always standard error.
void reportFatal(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
#ifdef _WIN32
  showBox(message);
#else
  if (stopSignal() == 0) showBoxBesideSignals(message);
#endif
}

}  // namespace zw
