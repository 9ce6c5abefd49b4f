// The player's settings file (game/player_settings.h) on the disk: read once at start, written
// again only when the player changes something, and then whole or not at all. Two copies of the
// game may write it at once: each write is whole, and the last one stands. A file that was not
// as the game writes it (damaged, cut short, hostile, or from a newer version) never stops the
// game: it is told in one line, its good values are taken, and before the first write it is moved
// aside (settings.txt.damaged, or .newer; -2, -3, ... after those) rather than lost.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/player_settings.h"

namespace zw {

class SettingsStore {
 public:
  using Tell = std::function<void(const std::string&)>;

  // Reads the file in `folder`; none: there is no place for it, and nothing is read or written.
  // `tell` gets the one-line messages about the file.
  SettingsStore(std::optional<std::filesystem::path> folder, Tell tell);

  // What the file held (the defaults for what it did not).
  const PlayerSettings& settings() const { return saved_; }

  // Writes `settings` when they differ from what the file holds. A failure is told; the old file
  // stays as it was, and the same settings are not tried again (the game asks after every frame).
  void save(const PlayerSettings& settings);

  // The file's path, if there is a place for it.
  const std::optional<std::filesystem::path>& path() const { return path_; }

 private:
  std::optional<std::filesystem::path> path_;
  Tell tell_;
  PlayerSettings saved_;
  // Moves the file read at start aside before the first write; false, told, when it cannot.
  bool keepAside(const std::string& name);

  std::optional<PlayerSettings> failed_;  // the settings whose writing failed last
  std::string keepAsideSuffix_;  // not empty: the file on the disk is to be kept, not replaced
  std::string readBytes_;        // the file as it was read at start
};

}  // namespace zw
