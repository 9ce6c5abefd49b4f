// The settings file: what a reading keeps of good, damaged, cut, hostile and newer files, and the
// store that writes it again only on a change, whole or not at all, keeping a bad file aside.
#include "game/player_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "main/settings_store.h"
#include "support/temp_dir.h"

namespace zw {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using namespace std::string_literals;

// The store tests rely on this differing from the defaults, because a save of equal settings
// writes no file and would leave them nothing to look at.
PlayerSettings chosen() {
  PlayerSettings s;
  s.soundOn = false;
  s.fullscreen = true;
  s.windowWidth = 1234;
  s.windowHeight = 987;
  s.steadyColours = true;
  s.helpSeen = true;
  return s;
}

// Written with either system's line ends, every line ends so, and it reads back the same.
TEST(PlayerSettingsTest, WhatIsWrittenIsReadBackWithEitherLineEnd) {
  for (const std::string_view lineEnd : {std::string_view("\n"), std::string_view("\r\n")}) {
    for (const PlayerSettings& settings : {PlayerSettings{}, chosen()}) {
      const std::string text = formatSettings(settings, lineEnd);
      std::size_t lines = 0;
      for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        ++lines;
        EXPECT_EQ(at >= 1 && text[at - 1] == '\r', lineEnd.size() == 2) << text;
      }
      EXPECT_GE(lines, 6u);
      EXPECT_EQ(text.back(), '\n');
      const SettingsReading reading = parseSettings(text);
      EXPECT_EQ(reading.settings, settings);
      EXPECT_EQ(reading.problem, "");
    }
  }
}

// The first line decides how much can be kept. Without a good "zwackel-settings" line with a
// number the reading is all defaults; with one, a bad line costs just its own value, and "sound
// off" survives beside it. A higher format number is still read for what it shares, with its own
// message.
TEST(PlayerSettingsTest, AFileNotAsTheGameWritesItKeepsWhatItHeldWell) {
  const std::string good = formatSettings(chosen());
  PlayerSettings soundOnly;
  soundOnly.soundOn = false;
  const struct {
    const char* name;
    // A std::string, not a char pointer: the binary row holds NUL bytes, which would end a C
    // string early.
    std::string text;
    PlayerSettings kept;
    const char* problem;  // a part of the message; "" for none
  } cases[] = {
      {"as written", good, chosen(), ""},
      {"line ends of another system", "zwackel-settings 1\r\nsound off\r\n", soundOnly, ""},
      {"empty", "", {}, "not a settings file"},
      {"another kind of file", "[settings]\nsound=off\n", {}, "not a settings file"},
      {"binary", "\x89PNG\r\n\x1a\n\0\0\0"s, {}, "not a settings file"},
      {"cut short in a line", good.substr(0, good.find("steady") + 9),
       [] {
         // The cut leaves nine characters counted from "steady", so that line is the one not
         // understood. The help value came after it and is gone altogether: it falls back to its
         // default without being counted, hence "1 line".
         PlayerSettings s = chosen();
         s.steadyColours = false;
         s.helpSeen = false;
         return s;
       }(),
       "1 line not understood"},
      {"cut short after a value", "zwackel-settings 1\nsound off", soundOnly, "cut short"},
      {"an absurd size", "zwackel-settings 1\nsound off\nwindow 99999999x3\n", soundOnly,
       "line 3 'window 99999999x3'"},
      {"a size too small", "zwackel-settings 1\nsound off\nwindow 10x10\n", soundOnly,
       "not understood"},
      {"a value it does not take", "zwackel-settings 1\nsound off\nfullscreen maybe\n", soundOnly,
       "not understood"},
      {"control bytes", "zwackel-settings 1\nsound off\nfull\x1b[2Jscreen on\n", soundOnly,
       "full\\x1b[2Jscreen"},
      {"an unknown key", "zwackel-settings 1\nsound off\ndifficulty 5\n", soundOnly,
       "not understood"},
      {"a newer version", "zwackel-settings 7\nsound off\nvolume 3\n", soundOnly,
       "newer version of the game (format 7)"},
      {"a format that is no number", "zwackel-settings x\nsound off\n", {}, "not a settings"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SettingsReading reading = parseSettings(c.text);
    EXPECT_EQ(reading.settings, c.kept);
    // An empty expectation has to be compared exactly, since HasSubstr("") matches any message and
    // would let an unwanted one pass.
    if (*c.problem) {
      EXPECT_THAT(reading.problem, HasSubstr(c.problem));
    } else {
      EXPECT_EQ(reading.problem, "");
    }
    // The message quotes text from the file, so this holds it to a single line whatever the file
    // contained. The control bytes row likewise expects the escape byte spelled out as \x1b.
    EXPECT_EQ(reading.problem.find('\n'), std::string::npos);
  }
}

class SettingsStoreTest : public testing::Test {
 protected:
  // Each call reads the directory afresh, which stands for another start of the game. The callback
  // holds this fixture, so a store must not outlive the test. Messages of all stores in a test
  // gather in told.
  SettingsStore store() {
    return SettingsStore(dir.path() / "zwackel",
                         [this](const std::string& m) { told.push_back(m); });
  }
  fs::path file() const { return dir.path() / "zwackel" / "settings.txt"; }

  test::TempDir dir;
  std::vector<std::string> told;
};

// The check for no file has to stand between the two saves, as the second one creates it.
TEST_F(SettingsStoreTest, AMissingFileMeansTheDefaultsAndIsWrittenOnlyOnAChange) {
  SettingsStore settings = store();
  EXPECT_EQ(settings.settings(), PlayerSettings{});
  settings.save(PlayerSettings{});
  EXPECT_FALSE(fs::exists(file())) << "nothing changed";
  settings.save(chosen());
  EXPECT_EQ(store().settings(), chosen()) << "a second start remembers";
  EXPECT_TRUE(told.empty());
}

TEST_F(SettingsStoreTest, AFileThatCannotBeReadStopsNothingAndIsKeptAsideBeforeTheFirstWrite) {
  const struct {
    const char* name;
    std::string bytes;
    const char* told;
    const char* keptAs;
  } cases[] = {
      {"damaged", "zwackel-settings 1\nsound off\nwindow huge\n", "not understood", ".damaged"},
      {"huge", std::string(kMaxSettingsBytes + 1, 'x'), "larger than 4096 bytes", ".damaged"},
      {"newer", "zwackel-settings 2\nsound off\nvolume 3\n", "newer version", ".newer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir.path() / "zwackel");
    dir.write("zwackel/settings.txt", c.bytes);
    told.clear();
    SettingsStore settings = store();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told[0], HasSubstr(c.told));
    EXPECT_EQ(test::readFile(file()), c.bytes) << "left as it is until a setting changes";
    settings.save(settings.settings());
    EXPECT_EQ(test::readFile(file()), c.bytes) << "nothing changed, nothing written";
    PlayerSettings changed = settings.settings();
    changed.fullscreen = !changed.fullscreen;
    settings.save(changed);
    fs::path kept = file();
    kept += c.keptAs;
    EXPECT_EQ(test::readFile(kept), c.bytes) << "kept aside, not lost";
    EXPECT_EQ(told.size(), 1u) << "one fault, one line";
    EXPECT_THAT(told[0], HasSubstr("kept aside as settings.txt" + std::string(c.keptAs)));
    EXPECT_EQ(store().settings(), changed);
  }
}

// Each damaged file of a series is kept, numbered as screenshots are, never one over another.
TEST_F(SettingsStoreTest, AnEarlierDamagedFileIsKeptBesideTheNextOne) {
  const std::string damage[] = {"first damage\n", "second damage\n", "third damage\n"};
  for (const std::string& bytes : damage) {
    dir.write("zwackel/settings.txt", bytes);
    SettingsStore settings = store();
    settings.save(chosen());
  }
  EXPECT_EQ(test::readFile(dir.path() / "zwackel/settings.txt.damaged"), damage[0]);
  EXPECT_EQ(test::readFile(dir.path() / "zwackel/settings.txt.damaged-2"), damage[1]);
  EXPECT_EQ(test::readFile(dir.path() / "zwackel/settings.txt.damaged-3"), damage[2]);
  EXPECT_EQ(store().settings(), chosen());
}

// Where another copy of the game has written a whole file since this one read the damaged one,
// that file is not taken for the damaged one: it is simply replaced, the last write standing.
TEST_F(SettingsStoreTest, AFileAnotherCopyWroteMeanwhileIsNotKeptAsDamaged) {
  dir.write("zwackel/settings.txt", "damage\n");
  SettingsStore first = store(), second = store();
  first.save(chosen());
  PlayerSettings other;
  other.fullscreen = true;
  second.save(other);
  EXPECT_EQ(test::readFile(dir.path() / "zwackel/settings.txt.damaged"), "damage\n");
  EXPECT_FALSE(fs::exists(dir.path() / "zwackel/settings.txt.damaged-2"));
  EXPECT_EQ(store().settings(), other);
}

// Links in the settings folder: one the player made to a file kept elsewhere is written
// through, and stays; one planted where the game used to write its temporary file is never
// followed; one to nothing is kept aside like a damaged file.
TEST_F(SettingsStoreTest, LinksAreWrittenThroughOnlyToThePlayersOwnFile) {
  const struct {
    const char* name;
    const char* link;  // in the settings folder
    const char* to;    // in the test's folder; "" for a link to nothing
    bool settingsIsTheLink;
  } cases[] = {
      {"settings kept with other dotfiles", "settings.txt", "dotfiles/settings.txt", true},
      {"a link planted as the old temporary file", "settings.txt.new", "precious", false},
      {"a hidden link planted beside it", ".settings.txt.new", "precious", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir.path() / "zwackel");
    fs::remove_all(dir.path() / "dotfiles");
    fs::create_directories(dir.path() / "zwackel");
    const fs::path target = dir.path() / c.to;
    dir.write(c.to, c.settingsIsTheLink ? formatSettings(PlayerSettings{}) : "precious\n");
    fs::create_symlink(target, dir.path() / "zwackel" / c.link);
    told.clear();
    store().save(chosen());
    EXPECT_TRUE(told.empty()) << told.front();
    EXPECT_EQ(store().settings(), chosen());
    if (c.settingsIsTheLink) {
      EXPECT_TRUE(fs::is_symlink(file())) << "the link stays";
      EXPECT_EQ(parseSettings(test::readFile(target)).settings, chosen());
    } else {
      EXPECT_EQ(test::readFile(target), "precious\n") << "never written through";
      EXPECT_FALSE(fs::is_symlink(file()));
    }
  }
  fs::remove_all(dir.path() / "zwackel");
  fs::create_directories(dir.path() / "zwackel");
  fs::create_symlink(dir.path() / "nothing", file());
  SettingsStore dangling = store();
  dangling.save(chosen());
  EXPECT_TRUE(fs::is_symlink(dir.path() / "zwackel/settings.txt.damaged"));
  EXPECT_EQ(store().settings(), chosen());
}

// A write that fails halfway (here: a limit on the size of files, as a full disk would) leaves
// the old file whole, no temporary file behind, and says why.
TEST_F(SettingsStoreTest, AFailedWriteLeavesTheOldFileWhole) {
  SettingsStore settings = store();
  settings.save(chosen());
  const std::string before = test::readFile(file());
  {
    const test::FileSizeLimit limit(16);
    settings.save(PlayerSettings{});
    settings.save(PlayerSettings{});  // asked again after the next frame: told once only
  }
  EXPECT_EQ(test::readFile(file()), before);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_THAT(told[0], HasSubstr("cannot write the settings file"));
  EXPECT_THAT(told[0], HasSubstr("File too large"));
  EXPECT_EQ(test::filesIn(dir.path() / "zwackel"), std::vector<std::string>{"settings.txt"});
  EXPECT_EQ(store().settings(), chosen());
  // Another change is tried again, and written once the place is fit for it.
  PlayerSettings other;
  other.fullscreen = true;
  settings.save(other);
  EXPECT_EQ(store().settings(), other);
}

// With no directory the save is dropped in memory too: settings() still gives the defaults
// afterwards. That is no failure, so nobody is told.
TEST_F(SettingsStoreTest, WithoutAPlaceNothingIsReadOrWritten) {
  SettingsStore settings(std::nullopt, [this](const std::string& m) { told.push_back(m); });
  settings.save(chosen());
  EXPECT_EQ(settings.settings(), PlayerSettings{});
  EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace zw
