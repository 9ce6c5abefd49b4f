// The data folder search: the candidates in their order, the check of one folder, and the
// message that lists them all when none will do.
#include "platform/data_folder.h"

#include <cstdlib>

#include "platform/printable.h"
#include "platform/resource_error.h"

namespace zw {

namespace fs = std::filesystem;

namespace {

// Relative folders are taken from the working directory at start-up, and shown that way.
fs::path absoluteFrom(const std::optional<fs::path>& base, const fs::path& folder) {
  // From /home/a, "../d" becomes /home/d. The path is tidied as text only, without asking the
  // disk. An absolute folder, or a relative one when no base is known, comes back unchanged.
  return base && folder.is_relative() ? (*base / folder).lexically_normal() : folder;
}

// One name stands alone, two give "a and b", three give "a, b and c"; no names give an empty text.
std::string joinedWithAnd(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

DataSources dataSourcesOfProcess(std::optional<std::string> dataOption,
                                 std::optional<fs::path> programFolder, fs::path installedFolder) {
  DataSources sources;
  sources.dataOption = std::move(dataOption);
  if (const char* value = std::getenv("ZWACKEL_DATA")) sources.environment = value;
  std::error_code error;
  fs::path cwd = fs::current_path(error);
  // If the working directory cannot be read it stays unset: `dataCandidates` then leaves out its
  // res/ folder, and relative folders stay relative.
  if (!error) sources.workingDirectory = cwd;
  sources.programFolder = std::move(programFolder);
  sources.installedFolder = std::move(installedFolder);
  return sources;
}

// The order is the priority, since `findDataFolder` takes the first folder that will do. The
// `true` marks a folder the user named, which must work or end the search.
std::vector<DataCandidate> dataCandidates(const DataSources& sources) {
  std::vector<DataCandidate> candidates;
  const auto& cwd = sources.workingDirectory;
  if (sources.dataOption) {
    candidates.push_back({absoluteFrom(cwd, *sources.dataOption), "--data", true});
  }
  // A variable set to nothing counts as not set; otherwise it would name the working directory
  // itself and stop the search there.
  if (sources.environment && !sources.environment->empty()) {
    candidates.push_back({absoluteFrom(cwd, *sources.environment), "ZWACKEL_DATA", true});
  }
  if (cwd) candidates.push_back({*cwd / "res", "res/ in the working directory"});
  if (const auto& program = sources.programFolder) {
    candidates.push_back({(*program / "res").lexically_normal(), "next to the program"});
    // For a program in /opt/z/bin this is /opt/z/share/zwackel.
    candidates.push_back({(*program / ".." / "share" / "zwackel").lexically_normal(),
                          "../share/zwackel from the program"});
  }
  if (!sources.installedFolder.empty()) {
    candidates.push_back({sources.installedFolder, "install prefix"});
  }
  return candidates;
}

// An empty result means the folder can be used. Otherwise it is a phrase that `findDataFolder`
// puts after a colon, naming every missing file at once rather than just the first.
std::string dataFolderProblem(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return "no such folder";
  std::vector<std::string> missing;
  for (const char* file : kDataFiles) {
    if (!fs::is_regular_file(folder / file, error)) missing.emplace_back(file);
  }
  return missing.empty() ? "" : "no " + joinedWithAnd(missing);
}

fs::path findDataFolder(const std::vector<DataCandidate>& candidates) {
  std::string tried;
  for (const DataCandidate& candidate : candidates) {
    const std::string problem = dataFolderProblem(candidate.folder);
    if (problem.empty()) return candidate.folder;
    // A named folder that fails is not passed over, or the game could quietly run on other data
    // than the user asked for. A bad --data therefore ends the search before ZWACKEL_DATA is
    // looked at.
    if (candidate.namedByUser) {
      throw ResourceError("the data folder " + printable(candidate.folder.string()) + " (" +
                          candidate.origin + ") cannot be used: " + problem);
    }
    tried +=
        "\n  " + printable(candidate.folder.string()) + " (" + candidate.origin + "): " + problem;
  }
  // Reached only when no candidate was named by the user and each one failed, so `tried` holds a
  // line for every folder.
  std::vector<std::string> files(std::begin(kDataFiles), std::end(kDataFiles));
  throw ResourceError("no game data found; " + joinedWithAnd(files) +
                      " must all be in one of these folders:" + tried +
                      "\nName the folder with --data DIR or in ZWACKEL_DATA.");
}

fs::path folderOfProgram(const fs::path& program) {
  std::error_code error;
  // Links are followed, so a program started through a link is placed in the folder of the real
  // file.
  fs::path resolved = fs::weakly_canonical(program, error);
  if (error) resolved = fs::absolute(program, error);
  return resolved.parent_path();
}

std::optional<fs::path> runningProgramFolder(const char* argv0) {
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error) return self.parent_path();
  // Used where /proc/self/exe cannot be read, as outside Linux. A bare name without a folder part
  // was found through the search path and says nothing about where the program lies, so it gives
  // no folder.
  if (argv0 && fs::path(argv0).has_parent_path()) return folderOfProgram(argv0);
  return std::nullopt;
}

fs::path findDataFolderOfProcess(std::optional<std::string> dataOption,
                                 std::optional<fs::path> programFolder, fs::path installedFolder) {
  return findDataFolder(dataCandidates(dataSourcesOfProcess(
      std::move(dataOption), std::move(programFolder), std::move(installedFolder))));
}

}  // namespace zw
