// The option table and the parser that reads it.
#include "game/command_line.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/build_info.h"
#include "game/decimal.h"
#include "platform/printable.h"

namespace zw {

namespace {

// Only the lower bound is tested here; the upper one is handed to parseDecimal as its limit. Zero
// thus ends in the same message as text that does not parse, and the message repeats the text as
// typed, through printable.
int parseSpeed(const std::string& text) {
  const std::optional<std::uint64_t> speed = parseDecimal(text, kMaxPlaybackSpeed);
  if (!speed || *speed < 1) {
    throw UsageError("bad speed '" + printable(text) + "' (expected a whole number from 1 to " +
                     std::to_string(kMaxPlaybackSpeed) + ")");
  }
  return int(*speed);
}

// One row of the table that both the parser and the usage text read. `apply` is a plain function
// pointer, so the lambdas in the table cannot capture anything and put their result into the
// options they are given.
struct Option {
  // Includes the leading dashes, because findOption compares it with everything typed before the
  // '='.
  std::string_view name;
  std::string_view valueName;  // empty for an option that takes no value
  std::string_view help;
  // Stores the value; may throw UsageError when the value is not one the option takes.
  void (*apply)(GameOptions& options, const std::string& value);
};

std::string quoted(std::string_view argument) { return "'" + printable(argument) + "'"; }

// A whole number from 1 to kMaxScale, in plain digits, at most two of them.
int scaleFrom(const std::string& value) {
  // The length is tested before parsing, so "008" is refused although its value would be in range.
  const std::optional<std::uint64_t> scale =
      value.size() <= 2 ? parseDecimal(value, kMaxScale) : std::nullopt;
  if (!scale || *scale < 1) {
    throw UsageError("option '--scale' needs a whole number from 1 to " +
                     std::to_string(kMaxScale) + ", not " + quoted(value));
  }
  return int(*scale);
}

// The help text of --scale names the largest.
static_assert(kMaxScale == 8);

// In the order the usage text lists them.
constexpr Option kOptions[] = {
    {"--data", "DIR", "read gfx.png, tiles.png and map.txt from the folder DIR",
     [](GameOptions& o, const std::string& folder) { o.dataFolder = folder; }},
    {"--fullscreen", "", "start in fullscreen (Alt+Enter or F11 switches)",
     [](GameOptions& o, const std::string&) { o.fullscreen = true; }},
    {"--window", "", "start in a window",
     [](GameOptions& o, const std::string&) { o.fullscreen = false; }},
    {"--scale", "N", "open the window at N times 600 x 600 pixels, N from 1 to 8",
     [](GameOptions& o, const std::string& value) { o.scale = scaleFrom(value); }},
    {"--record", "FILE", "play, and record every game of this run into FILE",
     [](GameOptions& o, const std::string& file) { o.recordPath = file; }},
    {"--play", "FILE", "show the games recorded in FILE (Escape ends)",
     [](GameOptions& o, const std::string& file) { o.playPath = file; }},
    {"--speed", "N", "with --play: N times as fast (1 to 100)",
     [](GameOptions& o, const std::string& speed) { o.speed = parseSpeed(speed); }},
    {"--mute", "", "start with the sound muted (M switches it while playing)",
     [](GameOptions& o, const std::string&) { o.mute = true; }},
    {"--steady-colours", "", "reduced flashing: blinking lines in one steady colour",
     [](GameOptions& o, const std::string&) { o.steadyColours = true; }},
    {"--help", "", "show this help and exit",
     [](GameOptions& o, const std::string&) { o.showHelp = true; }},
    {"--version", "", "show the version and exit",
     [](GameOptions& o, const std::string&) { o.showVersion = true; }},
};

// Shared ending of the two errors for a second recording: a file alone after any recording, and
// --play after a file alone.
constexpr const char* kOneRecording = ": one recording is played at a time";

// Matches the whole name, so a shortened "--sca" is not found. The pointer leads into the static
// table and stays valid; nullptr means there is no such option.
const Option* findOption(std::string_view name) {
  for (const Option& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

// Each argument is checked and applied in turn, while rules between two options wait until after
// the loop, so "--speed 4 --play FILE" works in either order.
GameOptions parseCommandLine(const std::vector<std::string>& args) {
  GameOptions options;
  // Needed because the default speed is 1: "--speed 1" without --play could not be told from no
  // --speed at all.
  bool speedGiven = false;
  std::optional<std::string> fileAlone;  // a recording named without --play
  for (std::size_t i = 0; i < args.size() && !options.showHelp && !options.showVersion; ++i) {
    const std::string& argument = args[i];
    // A file named alone is a recording to play: how a desktop opens one with the game.
    if (!argument.empty() && argument[0] != '-') {
      // playPath is set by both forms, so "--play a b" fails here just as "a b" does.
      if (options.playPath)
        throw UsageError("unexpected argument " + quoted(argument) + kOneRecording);
      options.playPath = fileAlone = argument;
      continue;
    }
    // Catches the empty argument, "-", "--" and single-dash forms such as "-x". The first two are
    // reported as unexpected arguments, the others as unknown options.
    if (argument.size() < 3 || argument.compare(0, 2, "--") != 0) {
      throw UsageError(argument.size() > 1 ? "unknown option " + quoted(argument)
                                           : "unexpected argument " + quoted(argument));
    }
    // The first '=' splits the argument, so "--data=a=b" gives the value "a=b". Without one,
    // `equals` is npos and substr returns the whole argument as the name.
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const Option* option = findOption(name);
    if (!option) throw UsageError("unknown option " + quoted(name));
    std::string value;
    if (option->valueName.empty()) {
      // Tests for the '=' itself, so even "--mute=" with nothing after it is refused.
      if (equals != std::string::npos) {
        throw UsageError("option " + quoted(name) + " takes no value");
      }
    } else if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next argument becomes the value whatever it looks like, even with leading dashes;
      // advancing `i` keeps the loop from reading it again as an option.
      value = args[++i];
    }
    // Three cases meet here: "--data=", an empty argument after "--data", and "--data" as the last
    // argument.
    if (!option->valueName.empty() && value.empty()) {
      throw UsageError("option " + quoted(name) + " needs a value (" +
                       std::string(option->valueName) + ")");
    }
    // Must come before apply, which would silently replace the file named alone. Two --play
    // options pass, and the later one wins.
    if (name == "--play" && fileAlone) {
      throw UsageError("option '--play' after " + quoted(*fileAlone) + kOneRecording);
    }
    option->apply(options, value);
    if (name == "--speed") speedGiven = true;
  }
  // Returns before the checks on combinations, so "--speed 4 --help" still shows the help.
  if (options.showHelp || options.showVersion) return options;
  if (options.recordPath && options.playPath) {
    throw UsageError("--record and --play cannot be used together");
  }
  if (speedGiven && !options.playPath) throw UsageError("--speed works only with --play");
  return options;
}

std::string usageText(SystemStyle style) {
  const bool windows = style == SystemStyle::Windows;
  auto leftColumn = [](const Option& option) {
    std::string left(option.name);
    if (!option.valueName.empty()) {
      left += ' ';
      left += option.valueName;
    }
    return left;
  };
  // The longest left column sets the width: "--steady-colours" with 16 characters. Each row is
  // padded to width + 2, so "--mute" gets 12 spaces and the longest gets 2; as width is the
  // maximum, the unsigned subtraction below cannot wrap.
  std::size_t width = 0;
  for (const Option& option : kOptions) width = std::max(width, leftColumn(option).size());
  // The std::string around the first literal makes each following + a string concatenation; two
  // bare character pointers could not be added.
  std::string text = std::string("Usage: ") + (windows ? "zwackel.exe" : "zwackel") +
                     " [OPTION]... [FILE]\n"
                     "A day-and-night action game: gather diamonds, beware the Quopplers.\n"
                     "A FILE named alone is a recording to watch, as with --play FILE.\n\n"
                     "Options:\n";
  for (const Option& option : kOptions) {
    std::string left = leftColumn(option);
    text +=
        "  " + left + std::string(width + 2 - left.size(), ' ') + std::string(option.help) + "\n";
  }
  const std::string settingsPlace =
      windows ? "in %APPDATA%\\Zwackel\\Zwackel" : "in ~/.config/zwackel (or $XDG_CONFIG_HOME/zwackel)";
  const char* const data = windows ? "res\\" : "res/";
  const char* const shared = windows ? "..\\share\\zwackel" : "../share/zwackel";
  text += "\nThe game remembers the sound, fullscreen, the window's size and steady colours\n"
          "in settings.txt " + settingsPlace + "; the\n"
          "options above win for one run. Without --scale or a remembered size the window\n"
          "opens at the largest N that fits the desktop. In the game F1 shows the controls.\n"
          "Without --data the game takes the first folder holding all three files of:\n"
          "ZWACKEL_DATA, " + std::string(data) + " in the working directory, " + data +
          " next to the program,\n" + shared + " from the program's folder";
  // Only an installed Linux build has a folder of its own (the Windows build has no prefix).
  text += *kInstalledDataFolder && !windows
              ? std::string(", and\n  ") + kInstalledDataFolder + "\n"
              : ".\n";
  return text;
}

// The program's name is chosen here separately from usageText, so a change of name has to be made
// in both.
std::string usageHint(SystemStyle style) {
  return std::string(style == SystemStyle::Windows ? "zwackel.exe" : "zwackel") +
         " --help lists the options.";
}

std::string versionText() { return std::string("zwackel ") + kVersion; }

}  // namespace zw
