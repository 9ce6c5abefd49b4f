// The key script: what the user does before each tick, one line per tick. It is read as the
// ticks need it, a line at a time and a token at a time, so a run holds no more of it than one
// short token, however large the file: lines beyond the last tick run are never read.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "game/recording.h"

namespace zw::sim {

struct KeyLine {
  bool w = false, a = false, s = false, d = false;  // held during the tick
  int spacePresses = 0;                             // counted before the tick
  bool newGame = false;                             // Enter on the title screen before the tick
  std::array<bool, 5> presetKeys{};                 // keys 1 to 5 pressed before that Enter

  // What the rules read from the keyboard in this line's tick.
  TickKeys tickKeys() const { return {w, a, s, d, spacePresses}; }

  bool operator==(const KeyLine&) const = default;
};

class KeyScript {
 public:
  // No script: no tick holds or presses anything.
  KeyScript() = default;

  // The line for the next tick, line 1 first; once the script has ended, and without a script,
  // a line that holds and presses nothing. Throws InputError naming the line when it holds
  // something unknown, or the file when it cannot be read.
  KeyLine next();
  // True once every line has been read: an empty script has no line, and a final line feed
  // ends the last line rather than starting another.
  bool atEnd() const { return atEnd_; }

 private:
  friend KeyScript parseKeyScript(std::string text, const std::string& name);
  friend KeyScript loadKeyScript(const std::string& path);

  int nextByte();
  bool nothingLeft();  // reads ahead one byte, and puts it back
  void finishToken(KeyLine& line, const std::string& where);

  std::string name_;  // for messages, already printable
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, &std::fclose};
  std::string text_;  // the script itself when it does not come from a file
  std::size_t textOffset_ = 0;
  std::uint64_t lineNumber_ = 0;
  bool atEnd_ = true;
  std::string token_;  // the token being read, cut short once it is longer than any known one
  bool tokenCut_ = false;
};

// A script held in memory; `name` goes into the messages.
KeyScript parseKeyScript(std::string text, const std::string& name);

// Opens a script file, to be read as the ticks need it; throws InputError when it cannot be opened.
KeyScript loadKeyScript(const std::string& path);

}  // namespace zw::sim
