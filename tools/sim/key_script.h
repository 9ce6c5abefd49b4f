// The key script: what the user does before each tick, one line per tick.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zw {
class KeyState;
}

namespace zw::sim {

struct KeyLine {
  bool w = false, a = false, s = false, d = false;  // held during the tick
  int spacePresses = 0;                             // counted before the tick
  bool newGame = false;                             // Enter on the title screen before the tick
  std::array<bool, 5> presetKeys{};                 // keys 1 to 5 pressed before that Enter

  bool operator==(const KeyLine&) const = default;
};

class KeyScript {
 public:
  KeyScript() = default;
  explicit KeyScript(std::vector<KeyLine> lines) : lines_(std::move(lines)) {}

  // The line for tick k (from 1); ticks beyond the script hold and press nothing.
  const KeyLine& forTick(std::uint64_t tick) const {
    static const KeyLine kNothing;
    return tick >= 1 && tick <= lines_.size() ? lines_[tick - 1] : kNothing;
  }
  std::size_t lineCount() const { return lines_.size(); }

 private:
  std::vector<KeyLine> lines_;
};

// Holds and releases W, A, S and D as the line says and counts its space-bar presses.
void holdAndPress(const KeyLine& line, KeyState& keys);

// Parses script text; `name` goes into the messages. Throws SimError naming the line.
KeyScript parseKeyScript(std::string_view text, const std::string& name);

// Reads and parses a script file; throws SimError when it cannot be read or parsed.
KeyScript loadKeyScript(const std::string& path);

}  // namespace zw::sim
