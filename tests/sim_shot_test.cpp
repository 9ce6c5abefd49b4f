// zwackel-sim --shot, run as a user would run it: tools/screenshots.sh, the command that makes the
// README's pictures, still makes the title screen, a day and a night frame as 600 x 600 PNG files
// that look like what they are, and taking pictures changes nothing in the run itself; a replay of
// a recording takes its pictures too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/image.h"
#include "support/colour.h"
#include "support/temp_dir.h"

namespace zw {
namespace {

// Runs the simulator from the repository root, where it finds res/; true when it succeeded.
bool runSim(const std::string& arguments) {
  const std::string command = std::string("\"") + ZW_SIM_PATH + "\" --quiet " + arguments;
  return std::system(command.c_str()) == 0;
}

struct Picture {
  explicit Picture(const std::string& path) : image(loadAnimImage(path, 600, 600, 0, 1)) {}
  test::Colour at(int x, int y) const {
    const std::uint8_t* p = &image->rgba()[(std::size_t(y) * 600 + std::size_t(x)) * 4];
    return {p[0], p[1], p[2]};
  }
  // How many pixels of the world below the time bar pass `test`, of every fourth row and column.
  template <typename Test>
  int worldPixels(Test test) const {
    int count = 0;
    for (int y = 40; y < 600; y += 4) {
      for (int x = 0; x < 600; x += 4) count += test(at(x, y)) ? 1 : 0;
    }
    return count;
  }
  std::unique_ptr<Image> image;  // one cell: loading checks the size too
};

class SimShotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Walk from the start in the top-left corner into the map, so the frames show the world.
    std::string keys;
    for (int tick = 1; tick <= 120; ++tick) keys += "S D\n";
    keysPath = dir.write("walk.keys", keys);
  }
  std::string out(const std::string& name) const { return (dir.path() / name).string(); }

  test::TempDir dir;
  std::string keysPath;
};

TEST_F(SimShotTest, TitleDayAndNightFramesAsTheReadmesCommandMakesThem) {
  const std::string command = std::string("SIM=\"") + ZW_SIM_PATH + "\" \"" + ZW_SOURCE_DIR +
                              "/tools/screenshots.sh\" \"" + dir.path().string() + "\" >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const Picture title(out("title.png"));
  EXPECT_EQ(title.at(5, 595).red, 169) << "the dark red backdrop";
  EXPECT_EQ(title.at(5, 595).green, 0);
  int titleInk = 0;  // "Zwackel" in white, four times the size of the font
  for (int y = 10; y < 74; ++y) {
    for (int x = 100; x < 324; ++x) titleInk += title.at(x, y).green == 255 ? 1 : 0;
  }
  EXPECT_GT(titleInk, 1000);

  // Noon (day clock 90): the world in its own colours. Night (clock 200): only blue is left.
  const Picture day(out("day.png"));
  const Picture night(out("night.png"));
  auto coloured = [](test::Colour p) { return p.red > 40 && p.green > 40; };
  auto dark = [](test::Colour p) { return p.red == 0 && p.green == 0; };
  EXPECT_GT(day.worldPixels(coloured), 10000);
  EXPECT_GT(night.worldPixels(dark), 19000);
  EXPECT_LT(night.worldPixels(coloured), 100);
  // The HUD's time bar is drawn over both.
  EXPECT_NE(day.at(300, 20).blue, 0);
  EXPECT_NE(night.at(300, 20).blue, 0);
}

TEST_F(SimShotTest, PicturesLeaveTheRunAsItWas) {
  const std::string run = "--preset 4 --seed 3 --ticks 60 --keys " + keysPath;
  ASSERT_TRUE(runSim(run + " --trace " + out("plain.jsonl")));
  ASSERT_TRUE(runSim(run + " --trace " + out("pictured.jsonl") + " --shot title:" + out("t.png") +
                     " --shot 30:" + out("a.png") + " --shot 30:" + out("b.png")));
  EXPECT_EQ(test::readFile(out("plain.jsonl")), test::readFile(out("pictured.jsonl")));
  EXPECT_EQ(test::readFile(out("a.png")), test::readFile(out("b.png"))) << "one frame, two files";
}

// The golden recording: 72 ticks on the test map, a pause in between.
TEST_F(SimShotTest, AReplayTakesThePicturesOfItsTicksAndIsTheSameReplayWithThem) {
  const std::string replay = std::string("--map \"") + ZW_SOURCE_DIR +
                             "/tests/golden/map.txt\" --play \"" + ZW_SOURCE_DIR +
                             "/tests/golden/session.zwrec\"";
  ASSERT_TRUE(runSim(replay + " --trace " + out("plain.jsonl")));
  ASSERT_TRUE(runSim(replay + " --trace " + out("pictured.jsonl") + " --shot 1:" + out("1.png") +
                     " --shot 72:" + out("72.png")));
  EXPECT_EQ(test::readFile(out("plain.jsonl")), test::readFile(out("pictured.jsonl")));
  // Just after dawn: the walls' blue and the time bar show.
  for (const char* name : {"1.png", "72.png"}) {
    const Picture frame(out(name));
    EXPECT_GT(frame.worldPixels([](test::Colour p) { return p.blue > 60; }), 100) << name;
    EXPECT_NE(frame.at(300, 20).blue, 0) << name;
  }
  EXPECT_NE(test::readFile(out("1.png")), test::readFile(out("72.png")));
  // A tick the recording does not reach is no picture the run can quietly leave out.
  EXPECT_FALSE(runSim(replay + " --shot 73:" + out("73.png") + " 2>/dev/null"));
}

TEST_F(SimShotTest, APictureThatCannotBeWrittenFailsTheRun) {
  EXPECT_FALSE(runSim("--ticks 3 --shot 2:" + out("no/such/folder/x.png") + " 2>/dev/null"));
}

}  // namespace
}  // namespace zw
