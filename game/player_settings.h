// The player's choices that outlast a run: sound, fullscreen, the window's size, reduced flashing
// and whether the help card has been seen, as the small text file that holds them. The difficulty
// is not among them: every run starts at Normal.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zw {

struct PlayerSettings {
  bool soundOn = true;
  bool fullscreen = false;
  // The window's size in screen coordinates when last in a window; none: as the desktop allows.
  std::optional<int> windowWidth, windowHeight;
  bool steadyColours = false;
  bool helpSeen = false;

  bool operator==(const PlayerSettings&) const = default;
};

// The file's name in the settings folder, and the format it is written in.
inline constexpr const char* kSettingsFileName = "settings.txt";
inline constexpr int kSettingsFormat = 1;
// Larger than any file the game writes, by far; a larger one is not read.
inline constexpr std::size_t kMaxSettingsBytes = 4096;
// The window sizes a file may hold: from the smallest useful window to the largest display.
inline constexpr int kMinWindowSide = 100;
inline constexpr int kMaxWindowSide = 16384;

// What a settings file held. Every value it held well is taken; the rest keeps its default. A
// file that was not as the game writes it (damaged, cut short, written by a newer version) says
// so in `problem`, one line, and is to be kept aside rather than overwritten.
struct SettingsReading {
  PlayerSettings settings;
  std::string problem;        // empty: the file was as the game writes it
  bool newerVersion = false;  // the problem is only that a newer game wrote it
};

SettingsReading parseSettings(std::string_view text);

// How this system ends a line of a text file: Windows' editors expect a carriage return too.
#ifdef _WIN32
inline constexpr std::string_view kSystemLineEnd = "\r\n";
#else
inline constexpr std::string_view kSystemLineEnd = "\n";
#endif

// The file's text for `settings`, each line ended by `lineEnd`; either end is read back.
std::string formatSettings(const PlayerSettings& settings,
                           std::string_view lineEnd = kSystemLineEnd);

}  // namespace zw
