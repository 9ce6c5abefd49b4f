// Reading and writing the settings file. It is a few lines of "key value", after a first line
// naming the format; the reader takes what it understands and says what it did not.
#include "game/player_settings.h"

#include <vector>

#include "game/decimal.h"
#include "platform/printable.h"

namespace zw {

namespace {

constexpr std::string_view kMagic = "zwackel-settings";

// Exact match only: "On" or "on " with a trailing blank gives none, which readSetting turns into a
// line not understood.
std::optional<bool> onOff(std::string_view value) {
  if (value == "on") return true;
  if (value == "off") return false;
  return std::nullopt;
}

const char* onOff(bool value) { return value ? "on" : "off"; }

// "WIDTHxHEIGHT", each from kMinWindowSide to kMaxWindowSide.
bool readSize(std::string_view value, PlayerSettings& settings) {
  const std::size_t x = value.find('x');
  if (x == std::string_view::npos) return false;
  // parseDecimal refuses an empty side, a sign and anything above the maximum, so the conversions
  // to int below cannot overflow. A second 'x', as in "800x600x2", lands in the height and is
  // refused as a non-digit.
  const auto width = parseDecimal(value.substr(0, x), kMaxWindowSide);
  const auto height = parseDecimal(value.substr(x + 1), kMaxWindowSide);
  if (!width || !height || *width < std::uint64_t(kMinWindowSide) ||
      *height < std::uint64_t(kMinWindowSide)) {
    return false;
  }
  // Stored only once both sides have passed, so a refused line never leaves a width without its
  // height.
  settings.windowWidth = int(*width);
  settings.windowHeight = int(*height);
  return true;
}

// Sets the value of `key`; false when the key is unknown or the value is not one it takes.
bool readSetting(std::string_view key, std::string_view value, PlayerSettings& settings) {
  if (key == "window") return readSize(value, settings);
  // Picks the field to set as a pointer to member; null stands for an unknown key.
  bool PlayerSettings::*flag = key == "sound"            ? &PlayerSettings::soundOn
                               : key == "fullscreen"     ? &PlayerSettings::fullscreen
                               : key == "steady-colours" ? &PlayerSettings::steadyColours
                               : key == "help-seen"      ? &PlayerSettings::helpSeen
                                                         : nullptr;
  const std::optional<bool> on = onOff(value);
  if (!flag || !on) return false;
  settings.*flag = *on;
  return true;
}

// The views point into `text` and hold only as long as it does. A final newline adds no empty
// line: "a\nb\n" gives two lines.
std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> result;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    result.push_back(line);
    // Without a newline `end` is npos, and npos + 1 would wrap to 0, removing nothing and looping
    // forever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return result;
}

}  // namespace

SettingsReading parseSettings(std::string_view text) {
  SettingsReading reading;
  std::vector<std::string_view> all = lines(text);
  // Comparing the blank as well refuses a longer first word, and guarantees that the substr for
  // the format number starts within the line.
  if (all.empty() || all[0].substr(0, kMagic.size() + 1) != std::string(kMagic) + " ") {
    reading.problem = "not a settings file of the game";
    return reading;
  }
  const auto format = parseDecimal(all[0].substr(kMagic.size() + 1), 1'000'000);
  if (!format) {
    reading.problem = "not a settings file of the game";
    return reading;
  }
  // A newer game may write more; what this one knows of it is still read.
  const bool newer = *format > std::uint64_t(kSettingsFormat);
  int unread = 0;
  std::string firstUnread;
  // A key given twice keeps its last well-formed value.
  for (std::size_t i = 1; i < all.size(); ++i) {
    const std::string_view line = all[i];
    if (line.empty() || line[0] == '#') continue;
    const std::size_t space = line.find(' ');
    const bool read = space != std::string_view::npos &&
                      readSetting(line.substr(0, space), line.substr(space + 1), reading.settings);
    if (!read && ++unread == 1) {
      firstUnread = "line " + std::to_string(i + 1) + " '" + printable(line.substr(0, 40)) + "'";
    }
  }
  // Tested first, as lines unknown here are to be expected from a newer format and are not
  // reported as damage.
  if (newer) {
    reading.newerVersion = true;
    reading.problem =
        "written by a newer version of the game (format " + std::to_string(*format) + ")";
  } else if (unread > 0) {
    reading.problem = std::to_string(unread) + " line" + (unread > 1 ? "s" : "") +
                      " not understood, the first " + firstUnread;
  } else if (text.back() != '\n') {
    // A cut can leave a line that still reads well: "window 1000x1000" cut to "window 1000x100" is
    // accepted, and only the absent newline tells.
    reading.problem = "cut short";
  }
  return reading;
}

std::string formatSettings(const PlayerSettings& settings, std::string_view lineEnd) {
  std::string text;
  const auto line = [&text, lineEnd](const std::string& content) {
    text += content;
    text += lineEnd;
  };
  line(std::string(kMagic) + " " + std::to_string(kSettingsFormat));
  // parseSettings skips this line for its '#'.
  line("# Written by Zwackel when you change a setting in the game.");
  line(std::string("sound ") + onOff(settings.soundOn));
  line(std::string("fullscreen ") + onOff(settings.fullscreen));
  if (settings.windowWidth && settings.windowHeight) {
    line("window " + std::to_string(*settings.windowWidth) + "x" +
         std::to_string(*settings.windowHeight));
  }
  line(std::string("steady-colours ") + onOff(settings.steadyColours));
  line(std::string("help-seen ") + onOff(settings.helpSeen));
  return text;
}

}  // namespace zw
