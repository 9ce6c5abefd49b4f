// The game's command line: its options, their usage text and the parser, all from one table, so
// that a new option is one entry there and one field here.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zw {

struct GameOptions {
  bool showHelp = false;
  bool showVersion = false;
  // Options that choose what the player's remembered settings would otherwise choose: given, they
  // win for this run and are not remembered.
  bool mute = false;                      // --mute: start with the sound muted
  std::optional<bool> fullscreen;         // --fullscreen true, --window false; the later wins
  std::optional<int> scale;               // --scale N; none: the remembered or the desktop's size
  bool steadyColours = false;             // --steady-colours: reduced flashing
  std::optional<std::string> dataFolder;  // --data DIR
  std::optional<std::string> recordPath;  // --record FILE
  std::optional<std::string> playPath;    // --play FILE, or FILE alone
  int speed = 1;                          // --speed N, only with --play
};

// The largest --scale: eight times the picture is larger than any display.
inline constexpr int kMaxScale = 8;
inline constexpr int kMaxPlaybackSpeed = 100;

// A command line the game cannot follow; the message names the argument, escaped for one line.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the arguments after the program name in order, as "--name VALUE" or "--name=VALUE"; a
// later option overrides an earlier one. One argument that is not an option names a recording
// to play, as --play does, and takes the place of --play. Stops at --help or --version. Throws
// UsageError at the first argument it cannot follow.
GameOptions parseCommandLine(const std::vector<std::string>& args);

// How the usage text names the program, its folders and where the settings are kept.
enum class SystemStyle {
  Posix,    // zwackel, res/, ~/.config/zwackel
  Windows,  // zwackel.exe, res\, %APPDATA%\Zwackel\Zwackel
};
#ifdef _WIN32
inline constexpr SystemStyle kThisSystem = SystemStyle::Windows;
#else
inline constexpr SystemStyle kThisSystem = SystemStyle::Posix;
#endif

// What --help prints, and what follows the message of a usage error: as this system writes
// names, or as `style` says.
std::string usageText(SystemStyle style = kThisSystem);
// What a message box says after a usage error, where the whole usage text would not fit.
std::string usageHint(SystemStyle style = kThisSystem);

// What --version prints: "zwackel" and the project's version.
std::string versionText();

}  // namespace zw
