// Key script parsing: blanks separate tokens, '#' comments out the rest of a line, and every
// line counts, blank or not, so line k always belongs to tick k.
#include "tools/trace_format/key_script.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/printable.h"
#include "platform/whole_file.h"
#include "tools/trace_format/input_error.h"

namespace zw::sim {

namespace {

// Enough of an unknown token to show in a message; every known token is shorter.
constexpr std::size_t kTokenShown = 40;

// Carriage return counts as a blank, so lines ending in CR LF parse like those ending in LF. Line
// feed is absent because next() stops on it first.
bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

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
    // Checked before the increment, since overflowing an int is undefined behaviour.
    if (line.spacePresses == std::numeric_limits<int>::max()) {
      throw InputError(where + ": too many SPACE presses on one line");
    }
    ++line.spacePresses;
  } else if (token == "NEW") {
    if (line.newGame) throw InputError(where + ": NEW given twice on one line");
    line.newGame = true;
  } else if (token.size() == 1 && token[0] >= '1' && token[0] <= '5') {
    // Key '1' sets index 0 and '5' index 4; repeating a key changes nothing.
    line.presetKeys[std::size_t(token[0] - '1')] = true;
  } else {
    throw InputError(where + ": unknown token '" + printable(token) +
                     "' (expected W A S D SPACE NEW 1-5)");
  }
}

}  // namespace

bool KeyScript::nothingLeft() {
  if (!file_) return textOffset_ >= text_.size();
  const int c = nextByte();
  if (c == EOF) return true;
  // The pushed-back byte is the first that the following nextByte() returns, so looking ahead
  // loses nothing.
  std::ungetc(c, file_.get());
  return false;
}

int KeyScript::nextByte() {
  if (!file_) {
    // Going through unsigned char keeps byte 0xFF (255) distinct from the negative EOF, as getc
    // does.
    return textOffset_ < text_.size() ? static_cast<unsigned char>(text_[textOffset_++]) : EOF;
  }
  const int c = std::getc(file_.get());
  if (c == EOF && std::ferror(file_.get())) {
    // Saved first, because building the message may itself change errno.
    const int reason = errno;
    throw InputError("cannot read key script " + name_ + ": " + std::strerror(reason));
  }
  return c;
}

void KeyScript::finishToken(KeyLine& line, const std::string& where) {
  // Set from the 41st byte of a token on; no known token is that long, so it is refused without
  // comparing.
  if (tokenCut_) {
    throw InputError(where + ": unknown token '" + printable(token_) +
                     "...' (expected W A S D SPACE NEW 1-5)");
  }
  if (!token_.empty()) applyToken(token_, line, where);
  token_.clear();
}

KeyLine KeyScript::next() {
  KeyLine line;
  if (atEnd_) return line;
  const std::string where = name_ + ":" + std::to_string(++lineNumber_);
  bool comment = false;
  for (int c = nextByte(); c != '\n'; c = nextByte()) {
    if (c == EOF) break;
    if (comment) continue;
    if (c == '#' || isBlank(c)) {
      // '#' ends a token just as a blank does: "W#x" still holds W. In a run of blanks the token
      // is empty and nothing is applied.
      finishToken(line, where);
      comment = c == '#';
    } else if (token_.size() < kTokenShown) {
      token_ += static_cast<char>(c);
    } else {
      tokenCut_ = true;
    }
  }
  // The last token may have no blank after it, only the line feed or the end of input.
  finishToken(line, where);
  // Waits for the whole line, so "3 NEW" is accepted as well as "NEW 3".
  for (bool pressed : line.presetKeys) {
    if (pressed && !line.newGame) throw InputError(where + ": a preset key 1-5 needs NEW");
  }
  // Looking ahead here makes "W\n" one line and "W\n\n" two.
  atEnd_ = nothingLeft();
  return line;
}

KeyScript parseKeyScript(std::string text, const std::string& name) {
  KeyScript script;
  script.name_ = printable(name);
  script.text_ = std::move(text);
  script.atEnd_ = script.nothingLeft();
  return script;
}

KeyScript loadKeyScript(const std::string& path) {
  KeyScript script;
  script.name_ = printable(path);
  try {
    script.file_ = openRegularFile(path);
  } catch (const WholeFileError& e) {
    throw InputError("cannot read key script " + script.name_ + ": " + e.what());
  }
  script.atEnd_ = script.nothingLeft();
  return script;
}

}  // namespace zw::sim
