// Finding the folder that holds the game's data (gfx.png, tiles.png, map.txt), wherever the
// program was started from and wherever it was installed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zw {

// The files a data folder must hold, all of them.
inline constexpr const char* kDataFiles[] = {"gfx.png", "tiles.png", "map.txt"};

// A folder to look in and why it is looked at, for the message when none of them will do.
struct DataCandidate {
  std::filesystem::path folder;
  std::string origin;
  // --data or ZWACKEL_DATA: the player chose this folder, so it is used or the game stops; a
  // modder testing their own data must never play the installed data unawares.
  bool namedByUser = false;
};

// Everything the search order depends on, gathered by the caller so that the search itself
// reads nothing from the process.
struct DataSources {
  std::optional<std::string> dataOption;   // --data DIR
  std::optional<std::string> environment;  // ZWACKEL_DATA; empty counts as unset
  std::optional<std::filesystem::path> workingDirectory;
  std::optional<std::filesystem::path> programFolder;  // the folder of the running executable
  std::filesystem::path installedFolder;               // compiled in from the install prefix;
                                                       // empty where there is none (Windows)
};

// The sources as this process sees them: ZWACKEL_DATA and the working directory are read now.
DataSources dataSourcesOfProcess(std::optional<std::string> dataOption,
                                 std::optional<std::filesystem::path> programFolder,
                                 std::filesystem::path installedFolder);

// The folders in the order they are tried: --data, ZWACKEL_DATA, res/ in the working directory,
// res/ next to the program (the build tree has one), ../share/zwackel from the program's folder
// (a relocated install), then the folder of the install prefix.
std::vector<DataCandidate> dataCandidates(const DataSources& sources);

// What keeps `folder` from being the data folder, in a few words ("no such folder", "no map.txt",
// ...); empty when it holds every file of kDataFiles as a regular file (links to files count).
std::string dataFolderProblem(const std::filesystem::path& folder);

// The first candidate without a problem (dataFolderProblem). Throws ResourceError when the first
// folder the user named will not do (one line naming it and what it lacks), or, when the user
// named none, listing every folder tried and what was wrong with it when none will do.
std::filesystem::path findDataFolder(const std::vector<DataCandidate>& candidates);

// The folder of a program given the path it was started by, with symbolic links resolved so that
// a link in another folder still leads to the program's own data.
std::filesystem::path folderOfProgram(const std::filesystem::path& program);

// The running program's folder without SDL: /proc/self/exe where the system has it, else the
// path it was started by (argv[0]) when that names a folder; none otherwise.
std::optional<std::filesystem::path> runningProgramFolder(const char* argv0);

// The whole search as a program runs it: the sources of this process (dataSourcesOfProcess),
// the candidates in their order, and the first that will do, or ResourceError.
std::filesystem::path findDataFolderOfProcess(std::optional<std::string> dataOption,
                                              std::optional<std::filesystem::path> programFolder,
                                              std::filesystem::path installedFolder);

}  // namespace zw
