// Where the player's screenshots go: the pictures folder the desktop's user-dirs.dirs names, read
// as every file the game is handed, so that a pipe or a device in its place neither hangs the
// start nor fills the memory: the game then takes ~/Pictures, at once.
#include "platform/sdl/user_folders.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "support/temp_dir.h"

namespace zw {
namespace {

namespace fs = std::filesystem;

// screenshotFolder() as a new process finds it, or none when it has not answered in 5 s.
std::optional<std::string> screenshotFolderOfANewProcess() {
  int answer[2];
  if (pipe(answer) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    const std::string folder = screenshotFolder().value_or(fs::path()).string();
    const bool written = write(answer[1], folder.data(), folder.size()) == ssize_t(folder.size());
    _exit(written ? 0 : 1);
  }
  close(answer[1]);
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      close(answer[0]);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::string folder;
  char block[256];
  for (ssize_t got; (got = read(answer[0], block, sizeof block)) > 0;) folder.append(block, got);
  close(answer[0]);
  return folder;
}

TEST(UserFoldersTest, TheDesktopsPicturesFolderOrElsePicturesAtOnce) {
  test::TempDir dir;
  const fs::path home = dir.path() / "home";
  const fs::path config = home / ".config";
  const struct {
    const char* name;
    std::function<void()> make;  // makes config/user-dirs.dirs
    fs::path expected;
  } cases[] = {
      {"the desktop's list",
       [&] { dir.write("home/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"); },
       home / "Bilder" / "Zwackel"},
      {"no list", [] {}, home / "Pictures" / "Zwackel"},
      {"a pipe", [&] { ASSERT_EQ(mkfifo((config / "user-dirs.dirs").c_str(), 0600), 0); },
       home / "Pictures" / "Zwackel"},
      {"a link to a device that never ends",
       [&] { fs::create_symlink("/dev/zero", config / "user-dirs.dirs"); },
       home / "Pictures" / "Zwackel"},
      {"a list far too large",
       [&] {
         dir.write("home/.config/user-dirs.dirs",
                   std::string(1 << 20, '#') + "\nXDG_PICTURES_DIR=\"/elsewhere\"\n");
       },
       home / "Pictures" / "Zwackel"},
  };
  const test::ScopedVariable homeVariable("HOME", home.string());
  const test::ScopedVariable configVariable("XDG_CONFIG_HOME", std::nullopt);
  const test::ScopedVariable picturesVariable("XDG_PICTURES_DIR", std::nullopt);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(home);
    fs::create_directories(config);
    c.make();
    EXPECT_EQ(screenshotFolderOfANewProcess(), c.expected.string());
  }
}

}  // namespace
}  // namespace zw
