// no_console_parent PROGRAM [ARGUMENTS]: starts a program as Explorer or a shortcut does (no
// console, no standard handles), waits for it and prints its exit status on standard output.
// Tests that the windowed game shows what it has to say where the player sees it.
#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: no_console_parent PROGRAM [ARGUMENTS]\n", stderr);
    return 2;
  }
  std::string command;
  for (int i = 1; i < argc; ++i) command += std::string(i > 1 ? " " : "") + "\"" + argv[i] + "\"";
  STARTUPINFOA start{};
  start.cb = sizeof start;
  // Handles that lead nowhere, and no console to attach to.
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = start.hStdOutput = start.hStdError = nullptr;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                      nullptr, &start, &process)) {
    std::printf("no_console_parent: cannot start %s\n", command.c_str());
    return 1;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  std::printf("status %lu\n", static_cast<unsigned long>(status));
  return 0;
}
