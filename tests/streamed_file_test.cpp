// The file a recording streams into: checked at start, created only when written to, flushed on
// demand, and a failed write told at once with the system's reason.
#include "platform/streamed_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/resource_error.h"
#include "support/temp_dir.h"

namespace zw {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class StreamedFileTest : public ::testing::Test {
 protected:
  StreamedFile file(const std::string& path) {
    return StreamedFile(path, "recording", [this](const std::string& m) { reports.push_back(m); });
  }
  test::TempDir dir;
  std::vector<std::string> reports;
};

TEST_F(StreamedFileTest, AnOlderFileStaysUntilTheFileIsOpened) {
  const std::string path = dir.write("game.zwrec", "an older recording");
  {
    StreamedFile streamed = file(path);
    streamed.write("new ");
    streamed.flush();
    EXPECT_EQ(test::readFile(path), "an older recording") << "nothing recorded yet";
  }
  EXPECT_EQ(test::readFile(path), "an older recording") << "a run that never recorded";
  StreamedFile streamed = file(path);
  streamed.write("header\n");
  streamed.open();
  streamed.write("tick\n");
  EXPECT_EQ(test::readFile(path), "") << "written only when flushed";
  streamed.flush();
  EXPECT_EQ(test::readFile(path), "header\ntick\n");
  EXPECT_TRUE(streamed.good());
  EXPECT_TRUE(reports.empty());
}

TEST_F(StreamedFileTest, APathThatCannotBeWrittenIsRefusedAtOnce) {
  fs::create_directories(dir.path() / "folder");
  const std::string fifo = (dir.path() / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {(dir.path() / "folder").string(), "not a regular file"},
      {fifo, "not a regular file"},
      {"/dev/full", "not a regular file"},
      {(dir.path() / "no" / "such" / "game.zwrec").string(), "no such folder"},
      // Control bytes in the name are shown escaped, never sent to the terminal.
      {(dir.path() / "bad\x1b[31m" / "game.zwrec").string(), "no such folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      file(c.path);
      ADD_FAILURE() << "accepted";
    } catch (const ResourceError& e) {
      const std::string message = e.what();
      EXPECT_THAT(message, HasSubstr("cannot write recording "));
      EXPECT_THAT(message, HasSubstr(": " + c.message));
      EXPECT_EQ(message.find('\x1b'), std::string::npos);
    }
  }
  try {
    file((dir.path() / "bad\x1b[31m" / "game.zwrec").string());
  } catch (const ResourceError& e) {
    EXPECT_THAT(e.what(), HasSubstr("bad\\x1b[31m/game.zwrec"));
  }
}

// A full disk, or here the limit on the size of a file: the first flush that fails is told with
// the system's reason, and later writes are dropped without another word.
TEST_F(StreamedFileTest, AFailedWriteIsToldAtOnceWithTheReason) {
  const std::string path = (dir.path() / "game.zwrec").string();
  StreamedFile streamed = file(path);
  streamed.open();
  streamed.write("header\n");
  streamed.flush();
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit limit = saved;
  limit.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  streamed.write(std::string(100, 'x'));
  streamed.flush();
  streamed.write("more\n");
  streamed.flush();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(streamed.good());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0],
            "cannot write recording " + path + ": File too large; the game goes on without it");
}

}  // namespace
}  // namespace zw
