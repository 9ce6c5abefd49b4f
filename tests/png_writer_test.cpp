// Pictures saved as PNG files: whole or not at all, never through a link or over another file
// when a free name is asked for, and a failure told with the system's own reason, once.
#include "platform/png_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/image.h"
#include "support/temp_dir.h"

namespace zw {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> picture(std::uint8_t red) {
  std::vector<std::uint8_t> rgba(std::size_t{8} * 8 * 4, 200);
  for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = red;
  return rgba;
}

std::uint8_t redOf(const fs::path& file) {
  const std::string bytes = test::readFile(file);
  return decodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}).rgba[0];
}

TEST(PngWriterTest, AFileIsReplacedWhole) {
  test::TempDir dir;
  const fs::path file = dir.path() / "shot.png";
  writePng(file, picture(1), 8, 8);
  writePng(file, picture(2), 8, 8);
  EXPECT_EQ(redOf(file), 2);
  EXPECT_EQ(test::filesIn(dir.path()), std::vector<std::string>{"shot.png"});
}

// Once with the reason, as the system gives it: "File too large" (as a full disk would stop it),
// not libpng's words around it; the old file stays and no temporary file is left.
TEST(PngWriterTest, AFailureKeepsTheSystemsReasonOnce) {
  test::TempDir dir;
  const fs::path file = dir.path() / "shot.png";
  writePng(file, picture(1), 8, 8);
  std::vector<std::uint8_t> noisy(std::size_t{600} * 600 * 4);
  for (std::size_t i = 0; i < noisy.size(); ++i) noisy[i] = std::uint8_t(i * 7919 % 251);
  try {
    const test::FileSizeLimit limit(1000);
    writePng(file, noisy, 600, 600);
    ADD_FAILURE() << "written past the limit";
  } catch (const PngWriteError& e) {
    EXPECT_STREQ(e.what(), "File too large");
  }
  EXPECT_EQ(redOf(file), 1);
  EXPECT_EQ(test::filesIn(dir.path()), std::vector<std::string>{"shot.png"});
}

// A name that is taken, by a file or by a link planted there, is passed over: nothing is written
// through the link, and the picture goes under the next free name.
TEST(PngWriterTest, AFreeNameIsTakenNeverAnotherFileOrALink) {
  test::TempDir dir;
  const std::string precious = dir.write("precious", "precious\n");
  fs::create_directories(dir.path() / "pictures");
  const auto names = [&](int n) {
    return dir.path() / "pictures" / ("shot-" + std::to_string(n) + ".png");
  };
  fs::create_symlink(precious, names(1));
  fs::create_symlink(dir.path() / "nothing", names(2));
  writePng(names(3), picture(3), 8, 8);
  EXPECT_EQ(writePngUnderFreeName(names, picture(4), 8, 8), names(4));
  EXPECT_EQ(writePngUnderFreeName(names, picture(5), 8, 8), names(5));
  EXPECT_EQ(test::readFile(precious), "precious\n");
  EXPECT_FALSE(fs::exists(dir.path() / "nothing"));
  EXPECT_EQ(redOf(names(3)), 3) << "not overwritten";
  EXPECT_EQ(redOf(names(4)), 4);
  EXPECT_EQ(redOf(names(5)), 5);
  EXPECT_EQ(test::filesIn(dir.path() / "pictures").size(), 5u) << "no temporary file left";
}

}  // namespace
}  // namespace zw
