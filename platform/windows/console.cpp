// Windows only: standard streams of a windowed program from its parent's console, and byte
// for byte standard output for the console tools.
#include "platform/windows/console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

namespace zw {

namespace {

// A handle that leads somewhere: a console, a file or a pipe the parent handed over.
bool leadsSomewhere(DWORD stream) {
  HANDLE handle = GetStdHandle(stream);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void attachToParentConsole() {
  const bool output = leadsSomewhere(STD_OUTPUT_HANDLE);
  const bool error = leadsSomewhere(STD_ERROR_HANDLE);
  if (output && error) return;
  // Started from Explorer there is no such console, and the program stays without one.
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  // The C library's streams were set up at start-up, before there was a console to write to.
  if (!output && std::freopen("CONOUT$", "w", stdout) != nullptr) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
  }
  if (!error && std::freopen("CONOUT$", "w", stderr) != nullptr) {
    std::setvbuf(stderr, nullptr, _IONBF, 0);
  }
}

bool standardErrorLeadsNowhere() { return !leadsSomewhere(STD_ERROR_HANDLE); }

void writeStandardOutputAsBytes() { _setmode(_fileno(stdout), _O_BINARY); }

}  // namespace zw
