// console_parent PROGRAM [ARGUMENTS]: starts a program the way a console window does when a
// player types its name (in that console, handing it no standard handles of its own), waits
// for it, then prints the lines the program wrote into the console and its exit status on
// standard output. Tests that the windowed game answers --version where it was asked.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

void writeTo(HANDLE out, const std::string& text) {
  DWORD written = 0;
  WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

// Every line of the console's buffer that holds something, without trailing blanks.
std::string consoleText() {
  HANDLE console =
      CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (console == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(console, &info)) return "";
  std::string text;
  std::vector<char> line(static_cast<std::size_t>(info.dwSize.X));
  for (SHORT y = 0; y < info.dwSize.Y; ++y) {
    DWORD read = 0;
    ReadConsoleOutputCharacterA(console, line.data(), static_cast<DWORD>(line.size()), {0, y},
                                &read);
    std::string row(line.data(), read);
    row.erase(row.find_last_not_of(' ') + 1);
    if (!row.empty()) text += row + "\n";
  }
  CloseHandle(console);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: console_parent PROGRAM [ARGUMENTS]\n", stderr);
    return 2;
  }
  // The test reads our standard output; the program gets a console of its own.
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  FreeConsole();
  if (!AllocConsole()) {
    writeTo(out, "console_parent: cannot make a console\n");
    return 1;
  }
  std::string command;
  for (int i = 1; i < argc; ++i) command += std::string(i > 1 ? " " : "") + "\"" + argv[i] + "\"";
  STARTUPINFOA start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                      &process)) {
    writeTo(out, "console_parent: cannot start " + command + "\n");
    return 1;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  writeTo(out, consoleText() + "status " + std::to_string(status) + "\n");
  return 0;
}
