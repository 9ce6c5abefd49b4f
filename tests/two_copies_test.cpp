// Two copies of the game at once, as two processes on one settings folder, one screenshot folder
// and one recording file: every settings file either leaves is whole while the other reads it,
// every screenshot of either is kept whole under a name of its own (both saving in the same
// second), and the second copy's recording into the first one's file is refused, leaving that
// one whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/player_settings.h"
#include "main/screenshot_file.h"
#include "main/settings_store.h"
#include "platform/image.h"
#include "platform/png_writer.h"
#include "platform/resource_error.h"
#include "platform/streamed_file.h"
#include "support/temp_dir.h"

namespace zw {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr int kSaves = 300;
constexpr int kScreenshotEvery = 6;
constexpr int kSide = 64;

// Runs `work` in a new process; its exit status is the number of failures it told (at most 100).
pid_t copyOfTheGame(const std::function<int()>& work) {
  const pid_t pid = fork();
  if (pid == 0) {
    int failures = 100;
    try {
      failures = std::min(work(), 100);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "copy of the game: %s\n", e.what());
    }
    std::fflush(stderr);
    _exit(failures);
  }
  return pid;
}

// The exit status of a copy, once it has ended; -1 while it runs.
int endedWith(pid_t& pid) {
  int status = 0;
  if (pid <= 0 || waitpid(pid, &status, WNOHANG) != pid) return -1;
  pid = 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A picture of one colour: the copy that saved it can be told from it, and a mixed file would
// show.
std::vector<std::uint8_t> pictureOf(std::uint8_t copy) {
  std::vector<std::uint8_t> rgba(std::size_t(kSide) * kSide * 4, 255);
  for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = copy;
  return rgba;
}

TEST(TwoCopiesTest, NothingOfEitherIsEmptyHalfMixedOrLost) {
  test::TempDir dir;
  const fs::path settingsFolder = dir.path() / "config" / "zwackel";
  const fs::path pictures = dir.path() / "pictures";
  const std::time_t sameSecond = std::time(nullptr);
  pid_t copies[2];
  for (int copy = 0; copy < 2; ++copy) {
    copies[copy] = copyOfTheGame([&, copy] {
      int failures = 0;
      SettingsStore store(settingsFolder, [&](const std::string& message) {
        std::fprintf(stderr, "copy %d: %s\n", copy, message.c_str());
        ++failures;
      });
      PlayerSettings settings = store.settings();
      for (int save = 1; save <= kSaves; ++save) {
        // M in one copy, F11 in the other: each a change to write.
        bool& changed = copy == 0 ? settings.soundOn : settings.fullscreen;
        changed = !changed;
        store.save(settings);
        if (save % kScreenshotEvery == 0) {
          saveScreenshot(pictures, pictureOf(std::uint8_t(copy)), kSide, kSide, sameSecond);
        }
      }
      return failures;
    });
  }
  // Meanwhile the file is read as a third copy starting now would read it.
  int readings = 0, notWhole = 0;
  int status[2] = {-1, -1};
  while (status[0] < 0 || status[1] < 0) {
    for (int copy = 0; copy < 2; ++copy) {
      if (status[copy] < 0) status[copy] = endedWith(copies[copy]);
    }
    std::error_code error;
    if (!fs::exists(settingsFolder / "settings.txt", error)) continue;
    try {
      ++readings;
      const std::string text = test::readFile(settingsFolder / "settings.txt");
      if (!parseSettings(text).problem.empty()) ++notWhole;
    } catch (const std::exception&) {
      ++notWhole;  // there a moment ago, gone now
    }
  }
  EXPECT_EQ(status[0], 0) << "the first copy told failures";
  EXPECT_EQ(status[1], 0) << "the second copy told failures";
  EXPECT_GT(readings, 0);
  EXPECT_EQ(notWhole, 0) << "of " << readings << " readings";
  EXPECT_EQ(parseSettings(test::readFile(settingsFolder / "settings.txt")).problem, "");
  EXPECT_EQ(test::filesIn(settingsFolder), std::vector<std::string>{"settings.txt"})
      << "no temporary file left behind";

  const std::vector<std::string> saved = test::filesIn(pictures);
  EXPECT_EQ(saved.size(), std::size_t(2 * kSaves / kScreenshotEvery)) << "none lost";
  int ofCopy[2] = {0, 0};
  for (const std::string& name : saved) {
    SCOPED_TRACE(name);
    EXPECT_THAT(name, testing::MatchesRegex("Zwackel-[-0-9]+\\.png")) << "no temporary file";
    const std::string bytes = test::readFile(pictures / name);
    // A whole file ends with its IEND chunk: nothing after it, nothing cut.
    ASSERT_GE(bytes.size(), 12u);
    EXPECT_EQ(bytes.substr(bytes.size() - 12), std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12));
    const Picture picture =
        decodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    ASSERT_EQ(picture.rgba.size(), std::size_t(kSide) * kSide * 4);
    const std::uint8_t copy = picture.rgba[0];
    ASSERT_LT(copy, 2);
    EXPECT_EQ(picture.rgba, pictureOf(copy)) << "one copy's picture, not mixed";
    ++ofCopy[copy];
  }
  EXPECT_EQ(ofCopy[0], kSaves / kScreenshotEvery);
  EXPECT_EQ(ofCopy[1], kSaves / kScreenshotEvery);
}

TEST(TwoCopiesTest, TheSecondRecordingIntoAFileIsRefusedAndTheFirstStaysWhole) {
  test::TempDir dir;
  const std::string path = (dir.path() / "same.zwrec").string();
  std::vector<std::string> told;
  StreamedFile first(path, "recording", [&](const std::string& m) { told.push_back(m); });
  first.open();
  first.write("the first copy's recording\n");
  first.flush();
  pid_t second = copyOfTheGame([&] {
    try {
      StreamedFile refused(path, "recording", {});
      refused.open();
      refused.write("the second copy's recording\n");
      refused.flush();
      std::fprintf(stderr, "the second copy was let in\n");
      return 1;
    } catch (const ResourceError& e) {
      if (std::string(e.what()).find("another copy of the game is recording into it") ==
          std::string::npos) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
      }
      return 0;
    }
  });
  int status = -1;
  while ((status = endedWith(second)) < 0) usleep(1000);
  EXPECT_EQ(status, 0);
  first.write("more of it\n");
  first.flush();
  EXPECT_EQ(test::readFile(path), "the first copy's recording\nmore of it\n");
  EXPECT_TRUE(told.empty());
}

// Once the first copy is done with the file, the next may record into it; a copy that took a
// new file but never recorded leaves no file behind.
TEST(TwoCopiesTest, AFileIsFreeAgainOnceItsRecordingEnds) {
  test::TempDir dir;
  const std::string path = (dir.path() / "game.zwrec").string();
  { StreamedFile unused(path, "recording", {}); }
  EXPECT_FALSE(fs::exists(path)) << "a run that never recorded leaves nothing";
  {
    StreamedFile first(path, "recording", {});
    first.open();
    first.write("first\n");
    first.flush();
  }
  StreamedFile next(path, "recording", {});
  next.open();
  next.write("next\n");
  next.flush();
  EXPECT_EQ(test::readFile(path), "next\n");
}

}  // namespace
}  // namespace zw
