// The game's command line: what each argument sets, where parsing stops, every way it can be
// wrong (named in the message, escaped), and the usage text built from the same table.
#include "game/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zw {
namespace {

using testing::HasSubstr;
using testing::Not;

// Each row is parsed on its own and all six options are compared, so an argument must set its own
// option and leave the others at their defaults. A value may follow its option or be joined by an
// equals sign; the split is at the first one, so `--data=a=b` gives `a=b`. A repeated option keeps
// its last value.
TEST(CommandLineTest, SetsWhatEachArgumentAsksFor) {
  const struct {
    // The arguments without the program's name in front, so the empty row is a bare start.
    std::vector<std::string> args;
    bool help, version;
    // Empty means the option was not given. It cannot also mean an empty value, because `--data=`
    // is refused.
    std::optional<std::string> data;
    // The initialisers let a row end early. Values go by position, so a row that expects a
    // recording to play must first write out the empty `record`.
    std::optional<std::string> record = std::nullopt, play = std::nullopt;
    // A run without `--speed` expects 1. One row gives `--speed=100` before `--play`, so whether
    // the two belong together can be judged only after both have been read.
    int speed = 1;
  } cases[] = {
      {{}, false, false, std::nullopt},
      {{"--record", "run.zwrec"}, false, false, std::nullopt, "run.zwrec"},
      {{"--play", "run.zwrec"}, false, false, std::nullopt, std::nullopt, "run.zwrec"},
      {{"--play=a", "--speed", "8"}, false, false, std::nullopt, std::nullopt, "a", 8},
      {{"--speed=100", "--play", "a"}, false, false, std::nullopt, std::nullopt, "a", 100},
      {{"--data", "d", "--play", "a"}, false, false, "d", std::nullopt, "a"},
      // A file named alone is played, as a desktop opens it (any options before or after it).
      {{"run.zwrec"}, false, false, std::nullopt, std::nullopt, "run.zwrec"},
      {{"/home/me/My games/a"}, false, false, std::nullopt, std::nullopt, "/home/me/My games/a"},
      {{"a", "--speed", "4", "--data", "d"}, false, false, "d", std::nullopt, "a", 4},
      {{"--play", "a", "--play", "b"}, false, false, std::nullopt, std::nullopt, "b"},
      {{"map.txt", "--help"}, true, false, std::nullopt, std::nullopt, "map.txt"},
      {{"--help"}, true, false, std::nullopt},
      {{"--version"}, false, true, std::nullopt},
      {{"--data", "my data"}, false, false, "my data"},
      {{"--data=folder"}, false, false, "folder"},
      {{"--data=a=b"}, false, false, "a=b"},
      {{"--data", "--help"}, false, false, "--help"},  // a value may look like an option
      {{"--data", "a", "--data", "b"}, false, false, "b"},
      // Parsing stops at --help or --version; what follows is not read.
      {{"--help", "--bogus"}, true, false, std::nullopt},
      {{"--version", "--help"}, false, true, std::nullopt},
      {{"--data", "a", "--version", "--data"}, false, true, "a"},
  };
  for (const auto& c : cases) {
    // All rows share the expectations below; the trace adds the row's arguments to a failure
    // message, which would otherwise not tell which row failed.
    SCOPED_TRACE(testing::PrintToString(c.args));
    GameOptions options = parseCommandLine(c.args);
    EXPECT_EQ(options.showHelp, c.help);
    EXPECT_EQ(options.showVersion, c.version);
    // In the row `--data a --version --data` the last option lacks its value and would be refused
    // if it were read. Parsing stops before it, and the `a` read earlier is kept.
    EXPECT_EQ(options.dataFolder, c.data);
    EXPECT_EQ(options.recordPath, c.record);
    EXPECT_EQ(options.playPath, c.play);
    EXPECT_EQ(options.speed, c.speed);
  }
}

// `--fullscreen` and `--window` set one shared option to true or false, which is why the later one
// wins. The scale is separate, so it can be given along with either.
TEST(CommandLineTest, ChoosesHowTheWindowOpens) {
  const struct {
    std::vector<std::string> args;
    std::optional<bool> fullscreen;  // none: as remembered
    // The rows for 1 and 8 hold both ends of the accepted range. `08` is read as decimal, so a
    // leading zero does no harm.
    std::optional<int> scale;
  } cases[] = {
      {{}, std::nullopt, std::nullopt},  // as remembered, or as large as the desktop allows
      {{"--fullscreen"}, true, std::nullopt},
      {{"--window"}, false, std::nullopt},
      {{"--fullscreen", "--window"}, false, std::nullopt},  // the later one wins
      {{"--window", "--fullscreen"}, true, std::nullopt},
      {{"--scale", "1"}, std::nullopt, 1},
      {{"--scale=3"}, std::nullopt, 3},
      {{"--scale", "8"}, std::nullopt, 8},
      {{"--scale", "08"}, std::nullopt, 8},
      {{"--scale", "2", "--scale", "4"}, std::nullopt, 4},
      {{"--fullscreen", "--scale", "2"}, true, 2},  // 2x once Alt+Enter leaves fullscreen
      {{"--scale", "2", "--data", "d", "--fullscreen"}, true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    GameOptions options = parseCommandLine(c.args);
    // An empty optional differs from one holding false. A parser that stored false by default
    // would pass the `--window` row but fail the row without arguments.
    EXPECT_EQ(options.fullscreen, c.fullscreen);
    EXPECT_EQ(options.scale, c.scale);
    EXPECT_FALSE(options.showHelp);
  }
}

// The wording is part of the contract, since whole messages are compared. A file named alone
// counts as `--play`, so `a --record b` is reported as a clash of the two options. Options cannot
// be shortened: `--full` is unknown. Numbers take digits only, and one too large for a 32-bit
// integer, such as 99999999999, gets the ordinary range message with the text as typed.
TEST(CommandLineTest, RefusesWhatItCannotFollowNamingIt) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--bogus=1"}, "unknown option '--bogus'"},
      {{"-h"}, "unknown option '-h'"},
      {{"--"}, "unknown option '--'"},
      {{"a", "b"}, "unexpected argument 'b': one recording is played at a time"},
      {{"--play", "a", "b"}, "unexpected argument 'b': one recording is played at a time"},
      {{"a", "--play", "b"}, "option '--play' after 'a': one recording is played at a time"},
      {{"a", "--record", "b"}, "--record and --play cannot be used together"},
      {{"-"}, "unexpected argument '-'"},
      {{""}, "unexpected argument ''"},
      {{"--data"}, "option '--data' needs a value (DIR)"},
      {{"--data", ""}, "option '--data' needs a value (DIR)"},
      {{"--data="}, "option '--data' needs a value (DIR)"},
      {{"--help=yes"}, "option '--help' takes no value"},
      {{"--data", "ok", "--full"}, "unknown option '--full'"},
      {{"--fullscreen=yes"}, "option '--fullscreen' takes no value"},
      {{"--scale"}, "option '--scale' needs a value (N)"},
      {{"--scale="}, "option '--scale' needs a value (N)"},
      {{"--scale", "0"}, "option '--scale' needs a whole number from 1 to 8, not '0'"},
      {{"--scale", "9"}, "option '--scale' needs a whole number from 1 to 8, not '9'"},
      {{"--scale", "-2"}, "option '--scale' needs a whole number from 1 to 8, not '-2'"},
      {{"--scale", "+2"}, "option '--scale' needs a whole number from 1 to 8, not '+2'"},
      {{"--scale", "1.5"}, "option '--scale' needs a whole number from 1 to 8, not '1.5'"},
      {{"--scale", "2x"}, "option '--scale' needs a whole number from 1 to 8, not '2x'"},
      {{"--scale", " 2"}, "option '--scale' needs a whole number from 1 to 8, not ' 2'"},
      {{"--scale", "99999999999"},
       "option '--scale' needs a whole number from 1 to 8, not '99999999999'"},
      {{"--scale", "--fullscreen"},
       "option '--scale' needs a whole number from 1 to 8, not '--fullscreen'"},
      {{"--record"}, "option '--record' needs a value (FILE)"},
      {{"--play", ""}, "option '--play' needs a value (FILE)"},
      {{"--record", "a", "--play", "b"}, "--record and --play cannot be used together"},
      {{"--speed", "2"}, "--speed works only with --play"},
      {{"--record", "a", "--speed", "2"}, "--speed works only with --play"},
      {{"--play", "a", "--speed", "0"}, "bad speed '0' (expected a whole number from 1 to 100)"},
      {{"--play", "a", "--speed", "101"},
       "bad speed '101' (expected a whole number from 1 to 100)"},
      {{"--play", "a", "--speed", "99999999999"},
       "bad speed '99999999999' (expected a whole number from 1 to 100)"},
      {{"--play", "a", "--speed", "1.5"},
       "bad speed '1.5' (expected a whole number from 1 to 100)"},
      {{"--play", "a", "--speed", "-2"}, "bad speed '-2' (expected a whole number from 1 to 100)"},
      // Control bytes are shown escaped, not sent to the terminal; valid UTF-8 stays readable.
      {{"--\x1b[2Jbogus"}, "unknown option '--\\x1b[2Jbogus'"},
      {{"a", "caf\xc3\xa9\n"},
       "unexpected argument 'caf\xc3\xa9\\x0a': one recording is played at a time"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    try {
      parseCommandLine(c.args);
      // Reached only if nothing was thrown. The failure is recorded without leaving the test, so
      // the remaining rows still run.
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
      // Converting to a string makes this compare the text; two plain character pointers would be
      // compared by address.
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// Each system's usage text names the program, the data folders and the settings' place as that
// system writes them.
TEST(CommandLineTest, TheUsageTextSpeaksOfTheSystemsOwnNames) {
  const struct {
    SystemStyle style;
    // `unsaid` holds the other system's spellings, so a name left fixed in the shared text shows
    // up in one of the two rows.
    std::vector<std::string> said, unsaid;
  } cases[] = {
      {SystemStyle::Posix,
       {"Usage: zwackel [OPTION]... [FILE]\n", "res/ in the working directory, res/ next to the program",
        "\n../share/zwackel from the program's folder", "~/.config/zwackel"},
       {"zwackel.exe", "res\\", "%APPDATA%"}},
      {SystemStyle::Windows,
       {"Usage: zwackel.exe [OPTION]... [FILE]\n",
        "res\\ in the working directory, res\\ next to the program",
        "\n..\\share\\zwackel from the program's folder.\n", "%APPDATA%\\Zwackel\\Zwackel"},
       {"res/", "../", "~/.config", "/usr"}},
  };
  for (const auto& c : cases) {
    // The style is passed in, so both texts are checked on whichever system runs the test.
    const std::string usage = usageText(c.style);
    for (const std::string& text : c.said) EXPECT_THAT(usage, HasSubstr(text));
    for (const std::string& text : c.unsaid) EXPECT_THAT(usage, Not(HasSubstr(text)));
  }
}

TEST(CommandLineTest, TheUsageTextListsEveryOptionAndTheDataSearch) {
  const std::string usage = usageText();
  // Called without a style, the text must name the program without `.exe`.
  EXPECT_THAT(usage, testing::StartsWith("Usage: zwackel [OPTION]... [FILE]\n"));
  EXPECT_THAT(usage,
              HasSubstr("\nA FILE named alone is a recording to watch, as with --play FILE.\n"));
  // One column for the options, wide enough for the longest.
  EXPECT_THAT(usage, HasSubstr("\n  --data DIR        read gfx.png, tiles.png and map.txt"));
  EXPECT_THAT(usage, HasSubstr("\n  --record FILE     play, and record every game of this run"));
  EXPECT_THAT(usage, HasSubstr("\n  --play FILE       show the games recorded in FILE"));
  EXPECT_THAT(usage, HasSubstr("\n  --speed N         with --play: N times as fast"));
  EXPECT_THAT(usage,
              HasSubstr("\n  --fullscreen      start in fullscreen (Alt+Enter or F11 switches)\n"));
  // The closing line break pins the whole line. Entries checked without one may continue after the
  // quoted words.
  EXPECT_THAT(usage, HasSubstr("\n  --window          start in a window\n"));
  EXPECT_THAT(usage, HasSubstr("\n  --scale N         open the window at N times 600 x 600 pixels"));
  // This is the longest entry and sets the column: two spaces of indent, 16 characters and two
  // spaces of gap put each description after 20 characters. `--data DIR` has 10 characters and is
  // padded with eight spaces. A longer option would shift the column and break the expectations
  // above.
  EXPECT_THAT(usage, HasSubstr("\n  --steady-colours  reduced flashing"));
  EXPECT_THAT(usage, HasSubstr("\n  --help            show this help and exit\n"));
  EXPECT_THAT(usage, HasSubstr("\n  --version         show the version and exit\n"));
  EXPECT_THAT(usage, HasSubstr("settings.txt"));
  EXPECT_THAT(usage, HasSubstr("F1"));
  EXPECT_THAT(usage, HasSubstr("ZWACKEL_DATA"));
  // The loop below relies on this last line break: with it, each search for the end of a line
  // finds one.
  EXPECT_EQ(usage.back(), '\n');
  // `start` is the first character of a line and `end` its line break. For "ab\nc\n" the pairs are
  // 0 and 2, then 3 and 4; `start` then becomes 5, the size, and the loop ends.
  for (std::size_t start = 0, end; start < usage.size(); start = end + 1) {
    end = usage.find('\n', start);
    // The difference leaves out the line break, so a line of exactly 80 bytes passes and one of 81
    // fails.
    EXPECT_LE(end - start, 80u) << "too long for a terminal: " << usage.substr(start, end - start);
  }
}

// Options that choose what the remembered settings would otherwise choose, for this run only.
TEST(CommandLineTest, SoundAndColoursForThisRun) {
  const struct {
    std::vector<std::string> args;
    // Unlike `fullscreen` above, these expect plain false when not given.
    bool mute, steadyColours;
  } cases[] = {
      {{}, false, false},
      {{"--mute"}, true, false},
      {{"--steady-colours"}, false, true},
      {{"--steady-colours", "--mute", "--window"}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    GameOptions options = parseCommandLine(c.args);
    EXPECT_EQ(options.mute, c.mute);
    EXPECT_EQ(options.steadyColours, c.steadyColours);
  }
}

TEST(CommandLineTest, TheVersionIsTheProjects) {
  // The pattern must match the entire text, so nothing may follow the three numbers. The numbers
  // themselves are left open, and a new version needs no change here.
  EXPECT_THAT(versionText(), testing::MatchesRegex("zwackel [0-9]+\\.[0-9]+\\.[0-9]+"));
}

}  // namespace
}  // namespace zw
