// Key codes of the browser's keyboard events, mapped to the game's keys.
#include "platform/web/key_codes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zw {

namespace {

constexpr std::array<std::pair<std::string_view, Key>, 22> kCodes = {{
    {"Escape", Key::Escape},  {"Enter", Key::Enter},    {"NumpadEnter", Key::Enter},
    {"Space", Key::Space},    {"Digit1", Key::Digit1},  {"Digit2", Key::Digit2},
    {"Digit3", Key::Digit3},  {"Digit4", Key::Digit4},  {"Digit5", Key::Digit5},
    {"Numpad1", Key::Digit1}, {"Numpad2", Key::Digit2}, {"Numpad3", Key::Digit3},
    {"Numpad4", Key::Digit4}, {"Numpad5", Key::Digit5}, {"KeyW", Key::W},
    {"KeyA", Key::A},         {"KeyS", Key::S},         {"KeyD", Key::D},
    {"ArrowUp", Key::W},      {"ArrowLeft", Key::A},    {"ArrowDown", Key::S},
    {"ArrowRight", Key::D},
}};

}  // namespace

std::optional<Key> gameKeyForCode(std::string_view code) {
  for (const auto& [name, key] : kCodes) {
    if (name == code) return key;
  }
  return std::nullopt;
}

bool CodeKeys::down(std::string_view code) {
  std::optional<Key> key = gameKeyForCode(code);
  if (!key) return false;
  if (std::find(held_.begin(), held_.end(), code) == held_.end()) held_.emplace_back(code);
  // Counts a press only when the game key was not already held, through this key or another.
  keys_.press(*key);
  return true;
}

bool CodeKeys::up(std::string_view code) {
  std::optional<Key> key = gameKeyForCode(code);
  if (!key) return false;
  std::erase(held_, code);
  bool stillHeld = std::any_of(held_.begin(), held_.end(), [&](const std::string& other) {
    return gameKeyForCode(other) == key;
  });
  if (!stillHeld) keys_.release(*key);
  return true;
}

void CodeKeys::focusLost() {
  held_.clear();
  keys_.focusLost();
}

}  // namespace zw
