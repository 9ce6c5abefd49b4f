// Checks the simulator's command line: values land in the right option, numbers keep to their
// ranges, and every malformed argument is refused with a message naming it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/sim/options.h"
#include "tools/trace_format/input_error.h"

namespace zw::sim {
namespace {

// The options read as booleans here are empty until their argument appears, which is how a caller
// can tell "not given" from a given value.
TEST(SimOptionsTest, DefaultsWithoutArguments) {
  SimOptions options = parseOptions({});
  EXPECT_FALSE(options.mapPath);
  EXPECT_FALSE(options.dataFolder);
  EXPECT_FALSE(options.preset);
  EXPECT_EQ(options.seed, 1u);
  // This default is also the limit for pictures: the refused "--shot 1001:x.png" further down
  // gives no --ticks and is measured against these 1000 ticks.
  EXPECT_EQ(options.ticks, 1000u);
  EXPECT_FALSE(options.keysPath);
  EXPECT_FALSE(options.persons);
  EXPECT_FALSE(options.quopplers);
  EXPECT_FALSE(options.tracePath);
  EXPECT_FALSE(options.soundsPath);
  EXPECT_FALSE(options.quiet);
  EXPECT_EQ(options.contacts, ContactSearch::Grid);
}

TEST(SimOptionsTest, TakesEveryOptionWithItsValue) {
  // The numbers sit on the ends of their ranges: 4294967295 is the largest 32-bit seed and 1000000
  // the largest population, and one more of either is refused in the table of malformed arguments.
  // --quiet stands alone, as it takes no value.
  SimOptions options = parseOptions(
      {"--map",       "m.txt",   "--data",  "d",      "--preset", "5",         "--seed",
       "4294967295",  "--ticks", "0",       "--keys", "k.keys",   "--persons", "1000000",
       "--quopplers", "0",       "--trace", "-",      "--sounds", "s.txt",     "--quiet"});
  EXPECT_EQ(options.mapPath, "m.txt");
  EXPECT_EQ(options.dataFolder, "d");
  EXPECT_EQ(options.preset, 5);
  EXPECT_EQ(options.seed, 4294967295u);
  EXPECT_EQ(options.ticks, 0u);
  EXPECT_EQ(options.keysPath, "k.keys");
  EXPECT_EQ(options.persons, 1'000'000);
  EXPECT_EQ(options.quopplers, 0);
  // A trace name of "-" means standard output. Only one of the two outputs may claim it, so
  // --sounds names a real file here.
  EXPECT_TRUE(options.traceToStdout());
  EXPECT_EQ(options.soundsPath, "s.txt");
  EXPECT_FALSE(options.soundsToStdout());
  EXPECT_TRUE(options.quiet);
}

TEST(SimOptionsTest, ChoosesHowContactsAreFound) {
  EXPECT_EQ(parseOptions({"--contacts", "brute"}).contacts, ContactSearch::BruteForce);
  // Grid is also the default, so "--contacts grid" alone would pass even if it were ignored.
  // Putting brute first proves that the word is read.
  EXPECT_EQ(parseOptions({"--contacts", "brute", "--contacts", "grid"}).contacts,
            ContactSearch::Grid);
}

TEST(SimOptionsTest, ShotsAreKeptInTheirOrder) {
  // The ticks are deliberately unsorted, so sorting the shots would fail the test. Tick 500 equals
  // --ticks, which shows that the last tick may still be pictured.
  SimOptions options = parseOptions({"--shot", "title:t.png", "--ticks", "500", "--shot",
                                     "500:dir/last.png", "--shot", "1:a:b.png"});
  // An ASSERT, because the indexing below would run past the end of a shorter list.
  ASSERT_EQ(options.shots.size(), 3u);
  // The title picture has no tick rather than tick 0, which is refused as a number.
  EXPECT_EQ(options.shots[0].tick, std::nullopt);
  EXPECT_EQ(options.shots[0].path, "t.png");
  EXPECT_EQ(options.shots[1].tick, 500u);
  EXPECT_EQ(options.shots[1].path, "dir/last.png");
  EXPECT_EQ(options.shots[2].tick, 1u);
  EXPECT_EQ(options.shots[2].path, "a:b.png") << "the file name is everything after the tick";
  EXPECT_TRUE(parseOptions({}).shots.empty());
}

TEST(SimOptionsTest, TheLastOfARepeatedOptionWins) {
  SimOptions options = parseOptions({"--seed", "3", "--seed", "9", "--trace", "-", "--trace", "t"});
  EXPECT_EQ(options.seed, 9u);
  EXPECT_EQ(options.tracePath, "t");
  // Whether the trace goes to standard output follows the final name; the earlier "-" leaves
  // nothing behind.
  EXPECT_FALSE(options.traceToStdout());
}

TEST(SimOptionsTest, RefusesMalformedArgumentsNamingThem) {
  struct Case {
    std::vector<std::string> args;
    // Only a part of the message, so the wording around it may change without breaking a row.
    const char* mentioned;
  };
  // Where two options must agree, their order does not matter: "--shot 20:x.png" is refused
  // although the "--ticks 19" that rules it out comes later. In the control byte rows the doubled
  // backslash stands for a single one, so the message holds the four visible characters \x0a in
  // place of a newline.
  const Case cases[] = {
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-1"}, "'-1' for --seed"},
      {{"--seed", "+1"}, "'+1' for --seed"},
      {{"--seed", "4294967296"}, "4294967296 for --seed is too large"},
      {{"--seed", "99999999999999999999999"}, "for --seed is too large"},
      {{"--ticks", ""}, "empty value for --ticks"},
      {{"--ticks", "1e3"}, "'1e3' for --ticks"},
      {{"--preset", "0"}, "bad preset '0'"},
      {{"--preset", "6"}, "bad preset '6'"},
      {{"--persons", "1000001"}, "1000001 for --persons is too large"},
      {{"--quopplers", " 5"}, "' 5' for --quopplers"},
      {{"--map", ""}, "empty file name for --map"},
      {{"--data", ""}, "empty folder name for --data"},
      {{"--data"}, "--data needs a value"},
      {{"--\x7f"}, "unknown argument '--\\x7f'"},
      {{"--trace", ""}, "empty file name for --trace"},
      {{"--sounds", ""}, "empty file name for --sounds"},
      {{"--sounds"}, "--sounds needs a value"},
      {{"--sounds", "-", "--trace", "-"}, "cannot both go to standard output"},
      {{"--contacts", "Grid"}, "'Grid' for --contacts"},
      {{"--contacts"}, "--contacts needs a value"},
      {{"--quit"}, "unknown argument '--quit'"},
      {{"map.txt"}, "unknown argument 'map.txt'"},
      {{"--map=m.txt"}, "unknown argument '--map=m.txt'"},
      // Control bytes never reach the terminal raw.
      {{"--seed", "1\n2"}, "bad value '1\\x0a2' for --seed"},
      {{"--preset", "\x1b[2J"}, "bad value '\\x1b[2J' for --preset"},
      {{"--ticks\r"}, "unknown argument '--ticks\\x0d'"},
      {{"--shot"}, "--shot needs a value"},
      {{"--shot", "shot.png"}, "bad value 'shot.png' for --shot"},
      {{"--shot", "12:"}, "empty file name for --shot 12:"},
      {{"--shot", "0:x.png"}, "no frame at tick 0"},
      {{"--shot", "Title:x.png"}, "'Title' for --shot"},
      {{"--shot", "-5:x.png"}, "'-5' for --shot"},
      {{"--shot", "1001:x.png"}, "--shot of tick 1001 beyond --ticks 1000"},
      {{"--shot", "20:x.png", "--ticks", "19"}, "--shot of tick 20 beyond --ticks 19"},
  };
  for (const Case& c : cases) {
    try {
      parseOptions(c.args);
      // Reached only when nothing was thrown. The failure is not fatal, so the remaining rows
      // still run; an exception of another type would leave the loop and end the test.
      ADD_FAILURE() << "accepted " << testing::PrintToString(c.args);
    } catch (const InputError& e) {
      EXPECT_THAT(e.what(), testing::HasSubstr(c.mentioned)) << testing::PrintToString(c.args);
    }
  }
}

}  // namespace
}  // namespace zw::sim
