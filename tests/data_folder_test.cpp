// Finding the data folder: the order of the places, what makes a folder usable, links to the
// program, and the message that lists every place tried when none will do.
#include "platform/data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/resource_error.h"
#include "support/temp_dir.h"

namespace zw {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The places of the search, in their order, laid out in one scratch folder.
enum Place { Option, Environment, WorkingRes, ProgramRes, ShareBeside, Installed, kPlaces };

// Fixture with a scratch folder whose paths are only named, not made, by the constructor. A test
// fills the places it needs, takes allSources(), drops the sources it wants absent, and runs the
// search through found() or, where the error text matters, through findDataFolder() itself.
class DataFolderTest : public testing::Test {
 protected:
  DataFolderTest() {
    // The order must match Place, because folder() indexes this array with the enumerator. The
    // paths must also fit allSources(): "work" gives WorkingRes, while "app/bin" gives both
    // ProgramRes (its res/) and ShareBeside (../share/zwackel, so app/share/zwackel).
    folders_ = {
        root() / "option",      root() / "environment",       root() / "work" / "res",
        root() / "app/bin/res", root() / "app/share/zwackel", root() / "prefix/share/zwackel"};
  }

  fs::path root() const { return dir_.path(); }
  const fs::path& folder(Place place) const { return folders_[place]; }

  // The files hold a single "x", so these tests depend on which files exist and not on their
  // contents. An empty list writes nothing and so does not create the folder either.
  void fill(Place place, std::vector<const char*> files = {"gfx.png", "tiles.png", "map.txt"}) {
    for (const char* file : files) dir_.write((folder(place) / file).string(), "x");
  }

  // Every source given, each pointing at its place.
  DataSources allSources() const {
    DataSources sources;
    sources.dataOption = folder(Option).string();
    sources.environment = folder(Environment).string();
    sources.workingDirectory = root() / "work";
    // One source stands for two places, so resetting it takes both ProgramRes and ShareBeside out
    // of the search.
    sources.programFolder = root() / "app" / "bin";
    sources.installedFolder = folder(Installed);
    return sources;
  }

  // Turns the search's ResourceError into nullopt, so a table can hold "nothing chosen" as an
  // ordinary expected value. Any other exception still escapes and fails the test.
  std::optional<fs::path> found(const DataSources& sources) const {
    try {
      return findDataFolder(dataCandidates(sources));
    } catch (const ResourceError&) {
      return std::nullopt;
    }
  }

  test::TempDir dir_;
  std::array<fs::path, kPlaces> folders_;
};

TEST_F(DataFolderTest, TakesTheFirstPlaceHoldingAllThreeFiles) {
  const struct {
    const char* what;
    std::vector<Place> complete;
    // With map.txt missing, a partial folder must be passed over when it is an implicit place, but
    // must end the search when it is named by --data.
    std::vector<Place> partial;  // gfx.png and tiles.png, but no map.txt
    std::optional<Place> chosen;
  } cases[] = {
      {"nothing anywhere", {}, {}, std::nullopt},
      {"every place complete: --data first",
       {Option, Environment, WorkingRes, ProgramRes, ShareBeside, Installed},
       {},
       Option},
      {"--data partial: the game stops",
       {Environment, WorkingRes, Installed},
       {Option},
       std::nullopt},
      {"ZWACKEL_DATA before the working directory", {Environment, WorkingRes}, {}, Environment},
      {"a player's own res/ before the program's",
       {WorkingRes, ProgramRes, ShareBeside, Installed},
       {},
       WorkingRes},
      {"res/ next to the program before ../share/zwackel",
       {ProgramRes, ShareBeside, Installed},
       {},
       ProgramRes},
      {"a moved install before the install prefix", {ShareBeside, Installed}, {}, ShareBeside},
      {"the install prefix last", {Installed}, {WorkingRes, ProgramRes}, Installed},
      {"partial everywhere",
       {},
       {Option, Environment, WorkingRes, ProgramRes, ShareBeside, Installed},
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Files left by the case before would complete places this case expects to be empty. The wipe
    // takes the working directory along, so it is made again even for cases that put nothing in
    // it.
    fs::remove_all(root());
    fs::create_directories(root() / "work");
    for (Place place : c.complete) fill(place);
    for (Place place : c.partial) fill(place, {"gfx.png", "tiles.png"});
    // --data and ZWACKEL_DATA are given only where the case has a folder for them.
    auto listed = [&](Place place) {
      return std::count(c.complete.begin(), c.complete.end(), place) +
                 std::count(c.partial.begin(), c.partial.end(), place) >
             0;
    };
    DataSources sources = allSources();
    // A named folder that cannot be used ends the search, so leaving these two set would spoil the
    // cases about later places. In "the install prefix last", for example, the missing option
    // folder would stop the search before Installed was reached.
    if (!listed(Option)) sources.dataOption.reset();
    if (!listed(Environment)) sources.environment.reset();
    std::optional<fs::path> chosen = found(sources);
    if (c.chosen) {
      EXPECT_EQ(chosen, folder(*c.chosen));
    } else {
      EXPECT_EQ(chosen, std::nullopt);
    }
  }
}

// Sources are taken away from the front one at a time, and each time the next filled place must
// answer. WorkingRes stays unfilled, so the search passes over it on the way from the environment
// to the program's folder.
TEST_F(DataFolderTest, SkipsSourcesThatAreNotGiven) {
  fill(Option);
  fill(Environment);
  fill(ProgramRes);
  fill(Installed);
  DataSources sources = allSources();
  sources.dataOption.reset();
  EXPECT_EQ(found(sources), folder(Environment)) << "no --data";
  // Set but empty, unlike the reset above: it must count as not given, not as a named folder that
  // stops the search.
  sources.environment = "";
  EXPECT_EQ(found(sources), folder(ProgramRes)) << "an empty ZWACKEL_DATA is no folder";
  sources.programFolder.reset();
  EXPECT_EQ(found(sources), folder(Installed)) << "the program's folder unknown";
  // A build without an install prefix (the Windows zip) neither searches nor names one: an empty
  // path would stand for the working directory.
  sources.installedFolder.clear();
  for (const DataCandidate& candidate : dataCandidates(sources)) {
    EXPECT_NE(candidate.origin, "install prefix");
  }
}

// Nothing is filled here, as only the candidate paths are looked at, not what they hold.
TEST_F(DataFolderTest, RelativeFoldersAreTakenFromTheWorkingDirectory) {
  DataSources sources = allSources();
  sources.dataOption = "../option";
  sources.environment = "mine";
  std::vector<DataCandidate> candidates = dataCandidates(sources);
  ASSERT_GE(candidates.size(), 2u);
  // Paths compare element by element without consulting the disk, so "work/../option" would not
  // equal "option": the candidate has to come back with its steps resolved.
  EXPECT_EQ(candidates[0].folder, folder(Option));
  EXPECT_EQ(candidates[1].folder, root() / "work" / "mine");
}

TEST_F(DataFolderTest, AFolderNeedsEachFileAsAFile) {
  const struct {
    const char* what;
    std::vector<const char*> files;
    // Creating this directory also creates the folder around it. That is how "an empty folder"
    // comes to exist without any of the three files, while "no folder at all" leaves it absent.
    const char* directory;  // made a folder instead of a file, or none
    const char* problem;
  } cases[] = {
      {"all three", {"gfx.png", "tiles.png", "map.txt"}, nullptr, ""},
      {"no folder at all", {}, nullptr, "no such folder"},
      {"an empty folder", {}, "unrelated", "no gfx.png, tiles.png and map.txt"},
      {"no map", {"gfx.png", "tiles.png"}, nullptr, "no map.txt"},
      {"no sheets", {"map.txt"}, nullptr, "no gfx.png and tiles.png"},
      {"a folder named like the map", {"gfx.png", "tiles.png"}, "map.txt", "no map.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder(Option));
    fill(Option, c.files);
    if (c.directory) fs::create_directories(folder(Option) / c.directory);
    // An empty string means the folder is usable; otherwise the text names just the files that are
    // missing.
    EXPECT_EQ(dataFolderProblem(folder(Option)), c.problem);
  }
}

TEST_F(DataFolderTest, LinksToTheFilesCount) {
  fill(Installed);
  fs::create_directories(folder(Option));
  for (const char* file : kDataFiles) {
    fs::create_symlink(folder(Installed) / file, folder(Option) / file);
  }
  EXPECT_EQ(dataFolderProblem(folder(Option)), "");
}

// The data lies beside the real program and not beside either link, so the links have to be
// followed to the end: links/zwackel to links/more/zwackel to app/bin/zwackel.
TEST_F(DataFolderTest, AProgramStartedThroughALinkFindsItsOwnData) {
  fill(ProgramRes);
  dir_.write("app/bin/zwackel", "program");
  fs::create_directories(root() / "links" / "more");
  fs::create_symlink(root() / "app/bin/zwackel", root() / "links/more/zwackel");
  fs::create_symlink(root() / "links/more/zwackel", root() / "links/zwackel");  // a chain
  const struct {
    const char* what;
    fs::path started;
  } cases[] = {
      {"the program itself", root() / "app/bin/zwackel"},
      {"a link to it", root() / "links/more/zwackel"},
      {"a link to a link", root() / "links/zwackel"},
      {"a path with steps back", root() / "links/../app/bin/./zwackel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(folderOfProgram(c.started), root() / "app" / "bin");
    DataSources sources;
    sources.programFolder = folderOfProgram(c.started);
    // The install prefix is listed but left empty, so it cannot stand in for the program's own
    // res/ if the wrong folder was worked out.
    sources.installedFolder = folder(Installed);
    EXPECT_EQ(found(sources), folder(ProgramRes));
  }
}

// A folder the player named is used or the game stops: it never falls through to data found
// elsewhere, which a modder testing their own folder would play unawares.
TEST_F(DataFolderTest, AFolderTheUserNamedIsUsedOrTheGameStops) {
  const struct {
    const char* what;
    bool option, environment;     // which of the two are given
    std::vector<Place> complete;  // every other place complete too
    std::optional<Place> chosen;
    const char* message;  // with the scratch folder as "T", when the game stops
  } cases[] = {
      {"--data holds the data", true, true, {Option}, Option, ""},
      {"--data missing",
       true,
       true,
       {Environment, Installed},
       std::nullopt,
       "the data folder T/option (--data) cannot be used: no such folder"},
      {"--data wins over a good ZWACKEL_DATA", true, true, {Option, Environment}, Option, ""},
      {"ZWACKEL_DATA missing",
       false,
       true,
       {WorkingRes, Installed},
       std::nullopt,
       "the data folder T/environment (ZWACKEL_DATA) cannot be used: no such folder"},
      {"ZWACKEL_DATA unused when --data will do", true, true, {Option}, Option, ""},
      {"nothing named: the implicit places fall through", false, false, {Installed}, Installed, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root());
    for (Place place : c.complete) fill(place);
    DataSources sources = allSources();
    if (!c.option) sources.dataOption.reset();
    if (!c.environment) sources.environment.reset();
    try {
      const fs::path chosen = findDataFolder(dataCandidates(sources));
      // Reaching this line means a folder was accepted, so a case that expects the game to stop
      // fails here, before the empty optional is read.
      ASSERT_TRUE(c.chosen) << "used " << chosen;
      EXPECT_EQ(chosen, folder(*c.chosen));
    } catch (const ResourceError& error) {
      ASSERT_FALSE(c.chosen) << error.what();
      std::string message = error.what();
      // The scratch path is known only at run time, so each occurrence is shortened to "T" before
      // comparing, turning root()/option into T/option. The loop ends because "T" does not bring
      // the path back.
      for (std::size_t at; (at = message.find(root().string())) != std::string::npos;) {
        message.replace(at, root().string().size(), "T");
      }
      EXPECT_EQ(message, c.message);
    }
  }
  // What a named folder lacks is named.
  fs::remove_all(root());
  fill(Option, {"tiles.png", "map.txt"});
  // Complete data in a later place makes this a real test: the search must stop at the named
  // folder although it could have gone on.
  fill(Installed);
  try {
    findDataFolder(dataCandidates(allSources()));
    FAIL() << "a folder without gfx.png was used";
  } catch (const ResourceError& error) {
    EXPECT_THAT(error.what(), HasSubstr("(--data) cannot be used: no gfx.png"));
  }
}

TEST_F(DataFolderTest, WhenNothingWillDoTheMessageListsEveryPlaceTried) {
  fill(WorkingRes, {"gfx.png", "tiles.png"});
  fill(Installed, {"map.txt"});
  DataSources sources = allSources();
  // With either of these given, the search would stop at that missing folder and never get to the
  // list of places.
  sources.dataOption.reset();
  sources.environment.reset();
  try {
    findDataFolder(dataCandidates(sources));
    FAIL() << "found data where there is none";
  } catch (const ResourceError& error) {
    const std::string message = error.what();
    EXPECT_THAT(message, HasSubstr("gfx.png, tiles.png and map.txt"));
    // Kept in search order, which the loop below relies on. The four reasons cover a folder
    // lacking one file, two that do not exist and one lacking two files.
    const std::pair<Place, const char*> expected[] = {
        {WorkingRes, "(res/ in the working directory): no map.txt"},
        {ProgramRes, "(next to the program): no such folder"},
        {ShareBeside, "(../share/zwackel from the program): no such folder"},
        {Installed, "(install prefix): no gfx.png and tiles.png"},
    };
    std::size_t previous = 0;
    for (const auto& [place, why] : expected) {
      // The leading newline and two spaces pin each place to the start of its own indented line,
      // so a path mentioned elsewhere in the message does not match.
      const std::size_t at = message.find("\n  " + folder(place).string() + " " + why);
      ASSERT_NE(at, std::string::npos) << why << " missing from:\n" << message;
      // Each position must lie beyond the last, which proves the order as well as the presence.
      // Starting from 0 works because the matched text cannot come first: the message opens with
      // other words.
      EXPECT_GT(at, previous) << "out of order: " << why;
      previous = at;
    }
    EXPECT_THAT(message, HasSubstr("--data DIR"));
  }
}

TEST_F(DataFolderTest, ThePlacesComeFromTheProcess) {
  test::WorkingDirectory inDir(root());
  // Declared outside the block so that it is checked after the scoped variable has ended: the
  // value must have been taken during the call, not looked up later.
  DataSources sources;
  {
    test::ScopedVariable given("ZWACKEL_DATA", "from-env");
    sources = dataSourcesOfProcess("from-option", root() / "app", "/installed");
  }
  EXPECT_EQ(sources.dataOption, "from-option");
  EXPECT_EQ(sources.environment, "from-env");
  // Compared with current_path() and not root(), since the system may spell the same folder
  // differently, for example when the temporary folder is reached through a link.
  EXPECT_EQ(sources.workingDirectory, fs::current_path());
  EXPECT_EQ(sources.programFolder, root() / "app");
  EXPECT_EQ(sources.installedFolder, "/installed");
  // Clears any value from the environment the tests were started in, which would otherwise decide
  // the result. An unset variable must give nullopt, not an empty string.
  test::ScopedVariable unset("ZWACKEL_DATA", std::nullopt);
  EXPECT_EQ(dataSourcesOfProcess(std::nullopt, std::nullopt, "/i").environment, std::nullopt)
      << "ZWACKEL_DATA unset";
}

TEST(RunningProgramFolderTest, IsTheFolderOfThisTestProgram) {
  std::optional<fs::path> folder = runningProgramFolder(nullptr);
  ASSERT_TRUE(folder);
  // Ties the test to the executable's name: if the test program is renamed, this must change with
  // it.
  EXPECT_TRUE(fs::is_regular_file(*folder / "zwackel_tests")) << *folder;
}

}  // namespace
}  // namespace zw
