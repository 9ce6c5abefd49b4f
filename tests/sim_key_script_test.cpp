// Checks the simulator's key script reader: which keys each line holds and presses, that every
// line (blank or comment) is one tick, that anything unknown is refused with its line number, and
// that the script is read only as far as the ticks go.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"
#include "tools/trace_format/input_error.h"
#include "tools/trace_format/key_script.h"

namespace zw::sim {

// Found by the test framework when it prints a mismatch.
void PrintTo(const KeyLine& line, std::ostream* os) {
  *os << "{w" << line.w << " a" << line.a << " s" << line.s << " d" << line.d << " space"
      << line.spacePresses << " new" << line.newGame << " presets";
  // The flags are printed as digits run together in index order, so presets 2 and 5 show as 01001
  // in a mismatch.
  for (bool p : line.presetKeys) *os << p;
  *os << "}";
}

namespace {

// Each case takes a single next() and compares the whole KeyLine, so a key set by mistake fails as
// surely as one missed.
TEST(SimKeyScriptTest, ReadsTheKeysOfALine) {
  struct Case {
    const char* text;
    KeyLine expected;
  };
  // Fields left out of an initializer keep their defaults. Letters and presets are flags, so a
  // repeat changes nothing, while each SPACE adds one press. A # starts a comment even inside a
  // token, so "NEW#1" holds no preset. A carriage return counts as blank, which lets files with
  // CRLF endings work. Presets may stand on either side of NEW, and digit n sets index n - 1: "5
  // NEW 2" sets indices 4 and 1.
  const Case cases[] = {
      {"", {}},
      {"W A S D", {.w = true, .a = true, .s = true, .d = true}},
      {"  D\tSPACE  ", {.d = true, .spacePresses = 1}},
      {"SPACE SPACE SPACE", {.spacePresses = 3}},
      {"W W", {.w = true}},
      {"W # S D", {.w = true}},
      {"#S", {}},
      {"NEW#1", {.newGame = true}},
      {"D\r", {.d = true}},
      {"NEW", {.newGame = true}},
      {"5 NEW 2", {.newGame = true, .presetKeys = {false, true, false, false, true}}},
      {"NEW 3 3 S", {.s = true, .newGame = true, .presetKeys = {false, false, true}}},
  };
  for (const Case& c : cases) {
    KeyScript script = parseKeyScript(c.text, "keys");
    EXPECT_EQ(script.next(), c.expected) << "line '" << c.text << "'";
  }
}

TEST(SimKeyScriptTest, LineKBelongsToTickKAndLaterTicksHoldNothing) {
  KeyScript script = parseKeyScript("W\n\n# a pause\nD SPACE\n", "keys");
  EXPECT_EQ(script.next(), KeyLine{.w = true});
  EXPECT_EQ(script.next(), KeyLine{});
  EXPECT_EQ(script.next(), KeyLine{});
  EXPECT_FALSE(script.atEnd());
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(script.next(), (KeyLine{.d = true, .spacePresses = 1}));
  EXPECT_TRUE(script.atEnd()) << "the final line feed ends line 4, it starts no line 5";
  // next() may be called any number of times past the last line and keeps returning an empty
  // KeyLine.
  for (int tick = 5; tick < 1000; ++tick) EXPECT_EQ(script.next(), KeyLine{}) << "tick " << tick;
  EXPECT_TRUE(script.atEnd());

  // A last line without a line feed still counts as a line of its own.
  KeyScript unterminated = parseKeyScript("S\nA", "keys");
  EXPECT_EQ(unterminated.next(), KeyLine{.s = true});
  EXPECT_EQ(unterminated.next(), KeyLine{.a = true});
  EXPECT_TRUE(unterminated.atEnd());

  EXPECT_TRUE(parseKeyScript("", "keys").atEnd());
  // A default-constructed script behaves like an empty text: already at its end, yet safe to ask
  // for a tick.
  KeyScript none;
  EXPECT_TRUE(none.atEnd());
  EXPECT_EQ(none.next(), KeyLine{});
}

TEST(SimKeyScriptTest, RefusesWhatItDoesNotKnowNamingTheLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"w", "keys:1: unknown token 'w'"},
      {"W\n\nD JUMP", "keys:3: unknown token 'JUMP'"},
      {"SPACE2", "keys:1: unknown token 'SPACE2'"},
      {"6 NEW", "keys:1: unknown token '6'"},
      {"NEW 12", "keys:1: unknown token '12'"},
      {"W\x01", "keys:1: unknown token 'W\\x01'"},
      {"D\n3", "keys:2: a preset key 1-5 needs NEW"},
      {"NEW NEW", "keys:1: NEW given twice"},
      {"W\n\n\nD\n\nA B", "keys:6: unknown token 'B'"},
      {"NEW\x1b[2J", "keys:1: unknown token 'NEW\\x1b[2J'"},
      {"W#ok\nSPACE\tSPACEBAR", "keys:2: unknown token 'SPACEBAR'"},
  };
  for (const Case& c : cases) {
    try {
      // Lines are parsed only when next() asks for them, so the script must be run to its end for
      // a bad later line to throw.
      KeyScript script = parseKeyScript(c.text, "keys");
      while (!script.atEnd()) script.next();
      ADD_FAILURE() << "accepted '" << c.text << "'";
    } catch (const InputError& e) {
      // Only the start is compared because the message goes on with the list of expected tokens.
      EXPECT_THAT(e.what(), testing::StartsWith(c.message)) << "script '" << c.text << "'";
    }
  }
}

TEST(SimKeyScriptTest, AnEndlessTokenIsShownCutShort) {
  // The token is 1,048,576 characters long, of which the message keeps the first 40 and then
  // "...".
  KeyScript script = parseKeyScript("W\n" + std::string(1 << 20, 'X') + " D", "keys");
  EXPECT_EQ(script.next(), KeyLine{.w = true});
  try {
    script.next();
    ADD_FAILURE() << "accepted a megabyte token";
  } catch (const InputError& e) {
    EXPECT_EQ(std::string(e.what()), "keys:2: unknown token '" + std::string(40, 'X') +
                                         "...' (expected W A S D SPACE NEW 1-5)");
  }
}

TEST(SimKeyScriptTest, ManyPressesOnOneLongLineAreCounted) {
  std::string line;
  for (int i = 0; i < 100'000; ++i) line += "SPACE ";
  // The line holds 600,000 characters of presses before its comment, so neither the count nor the
  // line length may have a small limit.
  KeyScript script = parseKeyScript(line + "# and a comment " + std::string(100'000, '#'), "k");
  EXPECT_EQ(script.next(), KeyLine{.spacePresses = 100'000});
  EXPECT_TRUE(script.atEnd());
}

TEST(SimKeyScriptTest, LinesAreReadOnlyAsTheTicksAskForThem) {
  // A bad line stays unread, and so unreported, while no tick reaches it.
  test::TempDir dir;
  KeyScript script = loadKeyScript(dir.write("late.keys", "D\nA\nJUMP\n"));
  EXPECT_EQ(script.next(), KeyLine{.d = true});
  EXPECT_EQ(script.next(), KeyLine{.a = true});
  // Loading and the first two ticks succeed; the error comes with the third call, which reaches
  // JUMP.
  EXPECT_THROW(script.next(), InputError);
}

TEST(SimKeyScriptTest, AFileThatCannotBeReadIsReportedByName) {
  test::TempDir dir;
  try {
    KeyScript script = loadKeyScript(dir.path().string());  // a directory opens, reads fail
    // A failed read must not pass for the end of the file, or the directory would be taken as an
    // empty script.
    script.next();
    ADD_FAILURE() << "read a directory as a key script";
  } catch (const InputError& e) {
    EXPECT_THAT(e.what(), testing::HasSubstr("cannot read key script " + dir.path().string()));
  }
}

TEST(SimKeyScriptTest, AMissingFileIsReportedByName) {
  try {
    // Here loading alone has to throw, since no tick is ever asked for.
    loadKeyScript("no/such/dir/script.keys");
    ADD_FAILURE() << "a missing file was accepted";
  } catch (const InputError& e) {
    EXPECT_THAT(e.what(), testing::HasSubstr("no/such/dir/script.keys"));
  }
}

}  // namespace
}  // namespace zw::sim
