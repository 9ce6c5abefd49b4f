// Where the game keeps the player's files, as the platform has them: the settings folder and the
// folder for screenshots. On Linux the XDG folders ($XDG_CONFIG_HOME, else ~/.config; the
// pictures folder of $XDG_PICTURES_DIR or of user-dirs.dirs, else ~/Pictures); elsewhere SDL's
// preference path and the user's Pictures folder.
#pragma once

#include <filesystem>
#include <optional>

namespace zw {

// The folder for the settings file; none when the platform names no place (no home folder).
std::optional<std::filesystem::path> settingsFolder();

// The folder screenshots go to (made when the first is saved); none as above.
std::optional<std::filesystem::path> screenshotFolder();

}  // namespace zw
