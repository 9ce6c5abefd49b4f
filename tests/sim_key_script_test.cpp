// Checks the simulator's key script reader: which keys each line holds and presses, that every
// line (blank or comment) is one tick, and that anything unknown is refused with its line number.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tools/sim/key_script.h"
#include "tools/sim/sim_error.h"

namespace zw::sim {

// Found by the test framework when it prints a mismatch.
void PrintTo(const KeyLine& line, std::ostream* os) {
  *os << "{w" << line.w << " a" << line.a << " s" << line.s << " d" << line.d << " space"
      << line.spacePresses << " new" << line.newGame << " presets";
  for (bool p : line.presetKeys) *os << p;
  *os << "}";
}

namespace {

TEST(SimKeyScriptTest, ReadsTheKeysOfALine) {
  struct Case {
    const char* text;
    KeyLine expected;
  };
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
    EXPECT_EQ(script.forTick(1), c.expected) << "line '" << c.text << "'";
  }
}

TEST(SimKeyScriptTest, LineKBelongsToTickKAndLaterTicksHoldNothing) {
  KeyScript script = parseKeyScript("W\n\n# a pause\nD SPACE\n", "keys");
  EXPECT_EQ(script.lineCount(), 4u);
  EXPECT_EQ(script.forTick(1), KeyLine{.w = true});
  EXPECT_EQ(script.forTick(2), KeyLine{});
  EXPECT_EQ(script.forTick(3), KeyLine{});
  EXPECT_EQ(script.forTick(4), (KeyLine{.d = true, .spacePresses = 1}));
  EXPECT_EQ(script.forTick(5), KeyLine{});
  EXPECT_EQ(script.forTick(1'000'000), KeyLine{});

  KeyScript unterminated = parseKeyScript("S\nA", "keys");
  EXPECT_EQ(unterminated.lineCount(), 2u);
  EXPECT_EQ(unterminated.forTick(2), KeyLine{.a = true});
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
  };
  for (const Case& c : cases) {
    try {
      parseKeyScript(c.text, "keys");
      ADD_FAILURE() << "accepted '" << c.text << "'";
    } catch (const SimError& e) {
      EXPECT_THAT(e.what(), testing::StartsWith(c.message)) << "script '" << c.text << "'";
    }
  }
}

TEST(SimKeyScriptTest, AMissingFileIsReportedByName) {
  try {
    loadKeyScript("no/such/dir/script.keys");
    ADD_FAILURE() << "a missing file was accepted";
  } catch (const SimError& e) {
    EXPECT_THAT(e.what(), testing::HasSubstr("no/such/dir/script.keys"));
  }
}

}  // namespace
}  // namespace zw::sim
