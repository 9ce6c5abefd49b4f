// Key codes of the browser's keyboard events, mapped to the game's keys.
#include "platform/web/key_codes.h"

#include <array>
#include <utility>

namespace zw {

namespace {

// A row's position in this table is the browser key's number, so lookups by code, by number and
// the list for the page all agree as long as they read the same table. Several codes may share one
// game key, yet each keeps its own number. The array's length is written out and has to follow the
// rows.
constexpr std::array<std::pair<std::string_view, Key>, 23> kCodes = {{
    {"Escape", Key::Escape},  {"Enter", Key::Enter},    {"NumpadEnter", Key::Enter},
    {"Space", Key::Space},    {"Digit1", Key::Digit1},  {"Digit2", Key::Digit2},
    {"Digit3", Key::Digit3},  {"Digit4", Key::Digit4},  {"Digit5", Key::Digit5},
    {"Numpad1", Key::Digit1}, {"Numpad2", Key::Digit2}, {"Numpad3", Key::Digit3},
    {"Numpad4", Key::Digit4}, {"Numpad5", Key::Digit5}, {"KeyW", Key::W},
    {"KeyA", Key::A},         {"KeyS", Key::S},         {"KeyD", Key::D},
    {"ArrowUp", Key::W},      {"ArrowLeft", Key::A},    {"ArrowDown", Key::S},
    {"ArrowRight", Key::D},   {"KeyM", Key::M},
}};

}  // namespace

std::optional<Key> gameKeyForCode(std::string_view code) {
  const std::optional<int> index = gameCodeIndex(code);
  if (!index) return std::nullopt;
  return gameKeyForCodeIndex(*index);
}

int gameCodeCount() { return int(kCodes.size()); }

std::optional<int> gameCodeIndex(std::string_view code) {
  // Compares the whole code, case included; the codes are unique, so the first match is the only
  // one.
  for (std::size_t i = 0; i < kCodes.size(); ++i) {
    if (kCodes[i].first == code) return int(i);
  }
  return std::nullopt;
}

std::string_view gameCodeName(int index) {
  if (index < 0 || index >= gameCodeCount()) return {};
  return kCodes[std::size_t(index)].first;
}

std::optional<Key> gameKeyForCodeIndex(int index) {
  if (index < 0 || index >= gameCodeCount()) return std::nullopt;
  return kCodes[std::size_t(index)].second;
}

std::string gameCodeList() {
  std::string list;
  for (const auto& [name, key] : kCodes) {
    // Separators go between names only, so splitting at spaces gives each name at its own number;
    // no code may contain a space.
    if (!list.empty()) list += ' ';
    list += name;
  }
  return list;
}

}  // namespace zw
