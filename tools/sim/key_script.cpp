// Key script parsing: blanks separate tokens, '#' comments out the rest of a line, and every
// line counts, blank or not, so line k always belongs to tick k.
#include "tools/sim/key_script.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/keyboard.h"
#include "platform/printable.h"
#include "tools/sim/sim_error.h"

namespace zw::sim {

namespace {

// Turns script text into one KeyLine per line: parseKeyScript cuts at newlines, parseLine drops
// the comment and splits the rest, and applyToken records each token. A newline is not a blank
// here because it never reaches parseLine. File name and line number travel down as a ready-made
// prefix for error messages.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Tokens are case-sensitive. Repeating a letter or digit changes nothing, but each SPACE adds a
// press, so "SPACE SPACE" counts 2.
void applyToken(std::string_view token, KeyLine& line, const std::string& where) {
  if (token == "W") {
    line.w = true;
  } else if (token == "A") {
    line.a = true;
  } else if (token == "S") {
    line.s = true;
  } else if (token == "D") {
    line.d = true;
  } else if (token == "SPACE") {
    ++line.spacePresses;
  } else if (token == "NEW") {
    if (line.newGame) throw SimError(where + ": NEW given twice on one line");
    line.newGame = true;
  } else if (token.size() == 1 && token[0] >= '1' && token[0] <= '5') {
    line.presetKeys[std::size_t(token[0] - '1')] = true;
  } else {
    throw SimError(where + ": unknown token '" + printable(token) +
                   "' (expected W A S D SPACE NEW 1-5)");
  }
}

KeyLine parseLine(std::string_view text, const std::string& where) {
  KeyLine line;
  if (auto comment = text.find('#'); comment != std::string_view::npos) {
    text = text.substr(0, comment);
  }
  std::size_t i = 0;
  while (i < text.size()) {
    if (isBlank(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !isBlank(text[end])) ++end;
    applyToken(text.substr(i, end - i), line, where);
    i = end;
  }
  // Checked once the whole line is read, so "3 NEW" and "NEW 3" are equally valid.
  for (bool pressed : line.presetKeys) {
    if (pressed && !line.newGame) throw SimError(where + ": a preset key 1-5 needs NEW");
  }
  return line;
}

}  // namespace

void holdAndPress(const KeyLine& line, KeyState& keys) {
  const std::pair<Key, bool> held[] = {
      {Key::W, line.w}, {Key::A, line.a}, {Key::S, line.s}, {Key::D, line.d}};
  // Keys the line does not name are released explicitly; otherwise a key held for one tick would
  // stay down in the next.
  for (auto [key, down] : held) {
    if (down) {
      keys.press(key);
    } else {
      keys.release(key);
    }
  }
  keys.addHits(Key::Space, line.spacePresses);
}

KeyScript parseKeyScript(std::string_view text, const std::string& name) {
  std::vector<KeyLine> lines;
  std::size_t start = 0;
  // A newline ends a line rather than starting another: "W\n" is one line, "W\n\nA" is three, and
  // empty text has none.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string where = name + ":" + std::to_string(lines.size() + 1);
    lines.push_back(parseLine(text.substr(start, end - start), where));
    start = end + 1;
  }
  return KeyScript(std::move(lines));
}

KeyScript loadKeyScript(const std::string& path) {
  // Binary mode leaves carriage returns in the text, where they count as blanks.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
  if (!file)
    throw SimError("cannot read key script " + printable(path) + ": " + std::strerror(errno));
  std::string text;
  char buffer[1 << 16];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, got);
  // fread returns 0 both at the end of the file and on an error, so a failed read must be told
  // apart here or a cut script would run.
  if (std::ferror(file.get())) {
    throw SimError("cannot read key script " + printable(path) + ": " + std::strerror(errno));
  }
  return parseKeyScript(text, path);
}

}  // namespace zw::sim
