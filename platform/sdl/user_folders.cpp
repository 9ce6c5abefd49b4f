// The player's folders, from the environment and the desktop's own list of them.
#include "platform/sdl/user_folders.h"

#include <SDL.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/whole_file.h"

namespace zw {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "zwackel";
// The desktop writes a few hundred bytes; far more is no list of folders.
constexpr std::size_t kMaxUserDirsBytes = std::size_t{64} << 10;

// An environment variable that holds an absolute path; XDG ignores relative ones.
std::optional<fs::path> absoluteFrom(const char* variable) {
  const char* value = std::getenv(variable);
  // Unset, empty and relative values all count as missing, so callers fall back the same way for
  // each.
  if (!value || !*value || !fs::path(value).is_absolute()) return std::nullopt;
  return fs::path(value);
}

std::optional<fs::path> home() {
#ifdef _WIN32
  return absoluteFrom("USERPROFILE");
#else
  return absoluteFrom("HOME");
#endif
}

#ifndef _WIN32
// XDG_PICTURES_DIR="$HOME/Bilder" in user-dirs.dirs, as the desktop sets it for the player's
// language.
// Read as every file the game is handed: a regular file of a size the desktop's own list can
// have, or not at all (a pipe would hang the start, a link to a device fill the memory).
std::optional<fs::path> picturesOfUserDirs(const fs::path& configHome, const fs::path& homeFolder) {
  std::string text;
  try {
    text = readWholeFile((configHome / "user-dirs.dirs").string(), kMaxUserDirsBytes);
  } catch (const WholeFileError&) {
    return std::nullopt;
  }
  std::istringstream list(text);
  const std::string key = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(list, line);) {
    if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.rfind("$HOME", 0) == 0) return homeFolder / value.substr(value.size() > 5 ? 6 : 5);
    if (fs::path(value).is_absolute()) return fs::path(value);
  }
  return std::nullopt;
}
#endif

}  // namespace

std::optional<fs::path> settingsFolder() {
#ifdef __linux__
  if (auto config = absoluteFrom("XDG_CONFIG_HOME")) return *config / kFolderName;
  if (auto homeFolder = home()) return *homeFolder / ".config" / kFolderName;
  return std::nullopt;
#else
  char* path = SDL_GetPrefPath("Zwackel", "Zwackel");
  if (!path) return std::nullopt;
  // SDL returns UTF-8, which char8_t tells the path to expect; it copies the text before SDL_free
  // releases it.
  fs::path folder(reinterpret_cast<const char8_t*>(path));
  SDL_free(path);
  return folder;
#endif
}

std::optional<fs::path> screenshotFolder() {
  const std::optional<fs::path> homeFolder = home();
#ifndef _WIN32
  if (auto pictures = absoluteFrom("XDG_PICTURES_DIR")) return *pictures / "Zwackel";
  // The list may refer to $HOME, so it is read only when the home folder is known, even if
  // XDG_CONFIG_HOME is set.
  if (homeFolder) {
    const fs::path configHome = absoluteFrom("XDG_CONFIG_HOME").value_or(*homeFolder / ".config");
    if (auto pictures = picturesOfUserDirs(configHome, *homeFolder)) return *pictures / "Zwackel";
  }
#endif
  if (homeFolder) return *homeFolder / "Pictures" / "Zwackel";
  return std::nullopt;
}

}  // namespace zw
