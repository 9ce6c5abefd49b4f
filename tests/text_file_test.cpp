// Checks the text file layer the map reader stands on: how raw bytes split into lines, the
// string-to-integer conversion and how paths are opened.
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/resource_error.h"
#include "support/temp_dir.h"

namespace zw {
namespace {

namespace fs = std::filesystem;

// Writes chosen bytes into a scratch directory, opens them as a TextStream and compares the lines
// read with an expected list. Tables drive the short cases, first with whole lines and then with a
// limit on the characters kept, while the longer files are generated in loops. A stream over
// memory is held to the same rules. The remaining cases cover opens that fail, backslashes in
// paths and the number conversion, which needs no file.
class TextFiles : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& bytes) const {
    return scratch_.write(name, bytes);
  }

  // Has to stay above dir_: members are initialised in declaration order, and dir_ is taken from
  // this one.
  test::TempDir scratch_;
  const fs::path& dir_ = scratch_.path();
};

struct LineCase {
  const char* name;
  // A std::string, since a case can hold zero bytes, at which a C string would end.
  std::string bytes;
  std::vector<std::string> lines;
};

class ReadLineBytes : public TextFiles, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ReadLineBytes, SplitIntoLinesThenGiveEmptyForever) {
  const LineCase& c = GetParam();
  TextStream stream(write("lines.txt", c.bytes));
  for (std::size_t i = 0; i < c.lines.size(); ++i) {
    EXPECT_EQ(stream.readLine(), c.lines[i]) << "line " << i;
  }
  // An empty result does not tell the end from an empty line. Reading on must keep giving it,
  // without repeating old data or setting the failure flag.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(stream.readLine(), "") << "past the end, call " << i;
  EXPECT_FALSE(stream.failed());
}

using namespace std::string_literals;

// The s suffix keeps the bytes after a zero byte, and an octal escape takes at most three digits,
// so \00002 is a zero byte followed by "02". In LoneCarriageReturnsDropped the first line feed
// closes "110" and the second closes "2"; the carriage return left at the end gives an empty line,
// just like the end of the file.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadLineBytes,
    ::testing::Values(
        LineCase{"LineFeeds", "110\n021\n", {"110", "021"}},
        LineCase{"CarriageReturnLineFeeds", "110\r\n021\r\n", {"110", "021"}},
        LineCase{"LoneCarriageReturnsDropped", "\r1\r1\r\r0\n\r2\r\n\r", {"110", "2"}},
        LineCase{"ZeroByteEndsALine", "11\00002\n3\n"s, {"11", "02", "3"}},
        LineCase{"ZeroBytesInARowMakeEmptyLines", "\000\0009"s, {"", "", "9"}},
        LineCase{"LastLineWithoutLineFeed", "110\n021", {"110", "021"}},
        LineCase{"EmptyLinesInBetween", "1\n\n\n2\n", {"1", "", "", "2"}},
        LineCase{"EmptyFile", "", {}},
        LineCase{"HighBytesKept", "\357\273\27712\377\200\n", {"\357\273\27712\377\200"}},
        LineCase{"ControlBytesKept", "\t1\x1B\x7F\n", {"\t1\x1B\x7F"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeptLineCase {
  const char* name;
  std::string bytes;
  std::size_t keep;
  std::vector<std::string> lines;
};

class ReadLineKeepingAPart : public TextFiles,
                             public ::testing::WithParamInterface<KeptLineCase> {};

// Only the first `keep` characters of a line come back; the rest is skipped by the same rules.
TEST_P(ReadLineKeepingAPart, CutsEachLineButStillEndsItAtTheSameByte) {
  const KeptLineCase& c = GetParam();
  TextStream stream(write("lines.txt", c.bytes));
  for (std::size_t i = 0; i < c.lines.size(); ++i) {
    EXPECT_EQ(stream.readLine(c.keep), c.lines[i]) << "line " << i;
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(stream.readLine(c.keep), "") << "past the end, call " << i;
}

// The limit counts kept characters, not bytes read: with 3, "\r1\r2\r3\r4" gives "123". Skipping
// still watches for the end of the line: in ZeroByteBeyondTheCut "12" is kept, "345" is skipped,
// the zero byte ends the line and the next call starts at "67". In HighBytesCountAsCharacters
// three high bytes and the "1" use up the 4, so the "2" is cut.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadLineKeepingAPart,
    ::testing::Values(
        KeptLineCase{"ShortLinesWhole", "12\n3\n", 3, {"12", "3"}},
        KeptLineCase{"ExactlyKeep", "123\n456", 3, {"123", "456"}},
        KeptLineCase{"LongLineCut", "123456789\nab\n", 3, {"123", "ab"}},
        KeptLineCase{"CarriageReturnsDoNotCount", "\r1\r2\r3\r4\n", 3, {"123"}},
        KeptLineCase{"CarriageReturnsBeyondTheCut", "12345\r\r\r\n6\r\n", 2, {"12", "6"}},
        KeptLineCase{"ZeroByteBeyondTheCut", "12345\0006789\n"s, 2, {"12", "67"}},
        KeptLineCase{"LineFeedBeyondTheCut", "1234567\n89", 2, {"12", "89"}},
        KeptLineCase{"EndOfFileBeyondTheCut", "1234567", 2, {"12"}},
        KeptLineCase{"KeepNothing", "123\n\n4\n", 0, {"", "", ""}},
        KeptLineCase{"HighBytesCountAsCharacters", "\357\273\27712\n", 4, {"\357\273\2771"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A file is read in blocks: lines, carriage returns and zero bytes straddling the blocks' edges
// come out as from the same bytes held in memory.
TEST_F(TextFiles, ALongFileReadsAsTheSameBytesInMemory) {
  std::string bytes;
  // Line i has i digits here, as the loop stops after 200 lines (20129 bytes), before i % 300
  // wraps. The longest line has 199 characters, so the limit of 201 used below cuts none of them.
  for (int i = 0; bytes.size() < 20000; ++i) {
    bytes += std::string(std::size_t(i % 300), char('0' + i % 10));
    // The zero byte needs the counted constructor, since appending the literal "\0" would add
    // nothing. Where i divides by both 7 and 11, as 0 and 77 do, the carriage return and line feed
    // win.
    bytes += i % 7 == 0 ? "\r\n" : i % 11 == 0 ? std::string(1, '\0') : "\n";
  }
  TextStream fromFile(write("long.txt", bytes));
  TextStream fromMemory(TextStream::InMemory{bytes});
  for (int line = 0; line < 200; ++line) {
    ASSERT_EQ(fromFile.readLine(201), fromMemory.readLine(201)) << "line " << line;
  }
  // The loop above has taken exactly the 200 lines written, so this call is the first past the
  // end.
  EXPECT_EQ(fromFile.readLine(), "");
  EXPECT_FALSE(fromFile.failed());
}

TEST_F(TextFiles, AMegabyteLineCutTo201CharactersThenTheNextLine) {
  // A line of 201 + 1048576 characters. The twos must be skipped up to the line feed, or the
  // second call would return a piece of them instead of "3".
  const std::string huge = std::string(201, '1') + std::string(1 << 20, '2');
  TextStream stream(write("huge.txt", huge + "\r\n" + "3"));
  EXPECT_EQ(stream.readLine(201), std::string(201, '1'));
  EXPECT_EQ(stream.readLine(201), "3");
}

// The file is read in blocks of 64 KiB: lines, carriage returns and zero bytes that straddle the
// end of a block come back as they would from one piece.
TEST_F(TextFiles, LinesAcrossTheEndsOfBlocksComeBackWhole) {
  std::string bytes;
  std::vector<std::string> expected;
  for (int i = 0; bytes.size() < 300'000; ++i) {
    // Lengths climb in steps of 37 and wrap below 4099, which moves the line ends about within the
    // blocks. At 300000 bytes or more the file crosses the end of a 64 KiB block at least four
    // times.
    std::string line(std::size_t(i * 37 % 4099), char('0' + i % 10));
    expected.push_back(line);
    bytes += line + (i % 3 == 0 ? "\r\n"s : i % 3 == 1 ? "\n"s : "\0"s);
  }
  TextStream stream(write("blocks.txt", bytes));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(stream.readLine(), expected[i]) << "line " << i;
  }
  EXPECT_EQ(stream.readLine(), "");
  EXPECT_FALSE(stream.failed());
}

TEST(TextStreamInMemory, FollowsTheSameRules) {
  // Splits as "1\r2" up to the line feed, nothing up to the zero byte, "3456" up to the next line
  // feed, and "7" closed by the end. The third call keeps 2 of 4 characters, and the fourth must
  // still start at "7".
  const std::string bytes = "1\r2\n\0003456\n7"s;
  TextStream stream(TextStream::InMemory{bytes});
  EXPECT_EQ(stream.readLine(), "12");
  EXPECT_EQ(stream.readLine(), "");
  EXPECT_EQ(stream.readLine(2), "34");
  EXPECT_EQ(stream.readLine(), "7");
  EXPECT_EQ(stream.readLine(), "");
  EXPECT_FALSE(stream.failed());
}

TEST_F(TextFiles, LongLinesComeBackWhole) {
  const std::string row(5000, '1');
  TextStream stream(write("long.txt", row + "\n" + row));
  EXPECT_EQ(stream.readLine(), row);
  EXPECT_EQ(stream.readLine(), row);
}

TEST_F(TextFiles, MissingFileIsAResourceErrorNamingTheFileAndTheReason) {
  const std::string path = (dir_ / "map.txt").string();
  try {
    TextStream stream(path);
    // Reached when the constructor did not throw; without it a successful open would let the test
    // pass unchecked.
    FAIL() << "opened a missing file";
  } catch (const ResourceError& error) {
    EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("No such file"), std::string::npos) << error.what();
  }
}

TEST_F(TextFiles, ControlBytesInTheFileNameAreShownEscaped) {
  const std::string path = (dir_ / "map\n\x1b[1m.txt").string();
  try {
    TextStream stream(path);
    FAIL() << "opened a missing file";
  } catch (const ResourceError& error) {
    const std::string message = error.what();
    // The line feed and the escape byte appear as a backslash, x and two lowercase hex digits,
    // while the printable "[1m" stays as it is.
    EXPECT_NE(message.find("map\\x0a\\x1b[1m.txt"), std::string::npos) << message;
    EXPECT_EQ(message.find_first_of("\n\x1b"), std::string::npos) << message;
  }
}

TEST_F(TextFiles, BackslashesInThePathWorkAsSlashes) {
  fs::create_directory(dir_ / "res");
  write("res/map.txt", "1201\n");
  // Mixes the directory's own separators with backslashes, so the conversion has to work on the
  // whole path and at the point of opening.
  TextStream stream(dir_.string() + "\\res\\map.txt");
  EXPECT_EQ(stream.readLine(), "1201");
  EXPECT_EQ(platformPath("res\\gfx.png"), "res/gfx.png");
  EXPECT_EQ(platformPath("res/map.txt"), "res/map.txt");
}

struct ToIntCase {
  std::string_view text;
  int value;
};

class ToIntConversion : public ::testing::TestWithParam<ToIntCase> {};

TEST_P(ToIntConversion, ReadsTheLeadingNumber) {
  EXPECT_EQ(toInt(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Blanks before the number are skipped, then a sign and digits are read up to the first character
// that does not fit. After % the digits are binary: %101 is 4 + 1 = 5, and %102 stops at the 2,
// leaving binary 10 = 2. After $ they are hexadecimal: $1F is 16 + 15 = 31. Without a digit the
// result is 0, also for "- 5", where the blank follows the sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToIntConversion,
    ::testing::Values(ToIntCase{"7", 7}, ToIntCase{"a", 0}, ToIntCase{"", 0}, ToIntCase{" 12x", 12},
                      ToIntCase{"-3", -3}, ToIntCase{"+42", 42}, ToIntCase{"  -12abc", -12},
                      ToIntCase{"007", 7}, ToIntCase{"1 2", 1}, ToIntCase{"%101", 5},
                      ToIntCase{"%102", 2}, ToIntCase{"%", 0}, ToIntCase{"$1F", 31},
                      ToIntCase{"$ff", 255}, ToIntCase{"$", 0}, ToIntCase{"$G", 0},
                      ToIntCase{"-", 0}, ToIntCase{"- 5", 0}, ToIntCase{"x5", 0},
                      ToIntCase{"2147483647", 2147483647}, ToIntCase{"-2147483648", INT32_MIN}));

TEST(ToIntTest, SingleCharactersGiveTheirDigitOrZero) {
  // An int counter, because an 8-bit one could never reach 256 and the loop would not end.
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    const int expected = byte >= '0' && byte <= '9' ? byte - '0' : 0;
    // The view has an explicit length of 1, as a lone char has no terminator and byte 0 is one of
    // the cases.
    EXPECT_EQ(toInt(std::string_view(&c, 1)), expected) << "byte " << byte;
  }
}

}  // namespace
}  // namespace zw
