// Writing and reading the lines of a recording. The reader is strict: every line must be one the
// recorder writes, in an order it writes them, so that a damaged file is refused at the line
// where the damage is instead of replaying half-way.
#include "game/recording.h"

#include <optional>

#include "game/decimal.h"
#include "platform/keyboard.h"
#include "platform/printable.h"
#include "platform/whole_file.h"
#include "rules/world_reset.h"

namespace zw {

namespace {

// Must stay free of spaces, because readMagic compares it with the first word of a line that was
// split at spaces.
constexpr std::string_view kMagic = "zwackel-recording";
constexpr std::uint64_t kMaxSetting = 1'000'000;
// The longest line the recorder writes is the settings line, about 130 characters; a longer one
// is damage, refused before it is split into words.
constexpr std::size_t kMaxLineLength = 256;
constexpr int kHeaderLines = 3;

// Fills the digits from the right, four bits at a time, so short values keep their leading zeros:
// 0x2a in 4 digits gives "002a". A value too wide for `digits` loses its high digits.
std::string hex(std::uint64_t value, int digits) {
  static const char kHex[] = "0123456789abcdef";
  std::string text(std::size_t(digits), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) text[std::size_t(i)] = kHex[value & 15];
  return text;
}

// Takes exactly the spelling hex() writes: the full width and lowercase letters. "002a" with 4
// digits gives 42, while "2a" and "002A" are refused. Widths up to 16 fit the result.
std::optional<std::uint64_t> parseHex(std::string_view text, std::size_t digits) {
  if (text.size() != digits) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    value = value << 4 | std::uint64_t(digit);
  }
  return value;
}

// The preset level whose name the settings carry; the start values are those of level 3.
int presetLevel(const Difficulty& settings) {
  for (int level = 1; level <= 5; ++level) {
    if (kPresets[level - 1].difficultyName == settings.difficultyName) return level;
  }
  return 3;
}

// Splits at every single space and keeps empty words, so doubled or trailing spaces change the
// word count and the line is refused later. The views point into `line` and live no longer than
// its text.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> result;
  std::size_t start = 0;
  // With <= instead of <, an empty line still yields one empty word, so readLine may look at w[0]
  // without a size check.
  while (start <= line.size()) {
    std::size_t end = line.find(' ', start);
    if (end == std::string_view::npos) end = line.size();
    result.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

// Inverse of the key part of tickLine. "WD+2" is cut at the plus into 2 presses and the letters W
// and D; "-+2" means presses with no walking key held.
std::optional<TickKeys> parseTickKeys(std::string_view text) {
  TickKeys keys;
  if (auto plus = text.find('+'); plus != std::string_view::npos) {
    auto presses = parseDecimal(text.substr(plus + 1), 1'000'000);
    // tickLine leaves the plus out when there are no presses, so "+0" is not a line it writes.
    if (!presses || *presses == 0) return std::nullopt;
    keys.spacePresses = int(*presses);
    text = text.substr(0, plus);
  }
  if (text == "-") return keys;
  // W, A, S and D, each at most once and in that order.
  std::size_t next = 0;
  // `next` only moves forward, which enforces the order: in "DW" the D moves it past the end of
  // the table, and the W then finds nothing. A repeated letter fails the same way.
  for (char c : text) {
    while (next < std::size(kWalkingKeys) && kWalkingKeys[next].letter != c) ++next;
    if (next == std::size(kWalkingKeys)) return std::nullopt;
    keys.*kWalkingKeys[next].held = true;
    ++next;
  }
  // Nothing before the plus, as in "+3", is refused because tickLine writes a dash when no walking
  // key is held.
  if (text.empty()) return std::nullopt;
  return keys;
}

// A state machine over the lines: three header lines, then entries, then the end line. The flags
// say what may come next, and each accepted line updates them. An object reads one text only,
// since the flags are not reset and the recording is moved out at the end.
class Reader {
 public:
  // Neither the name nor the version is copied, so both must outlive the reader.
  Reader(const std::string& name, std::string_view gameVersion)
      : name_(name), gameVersion_(gameVersion) {}

  Recording read(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
      ++line_;
      std::size_t end = text.find('\n', start);
      // An unfinished last line is where a killed game stopped writing; after the end line
      // nothing was ever written.
      if (end == std::string_view::npos) {
        if (ended_) fail("text after the end line");
        return cutShort();
      }
      std::string_view line = text.substr(start, end - start);
      // A file that went through a mail program may have gained carriage returns.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (line.size() > kMaxLineLength) fail("a line of more than 256 characters");
      readLine(line);
      start = end + 1;
    }
    // Counts the line that would have come next, so line_ means the same here as for an unfinished
    // last line. After exactly three complete lines it is 4, which cutShort accepts; for an empty
    // text it is 1.
    ++line_;
    if (line_ == 1) fail("the file is empty, not a Zwackel recording");
    if (!ended_) return cutShort();
    return std::move(recording_);
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw RecordingError(name_ + ":" + std::to_string(line_) + ": " + what);
  }

  // What a recording that stops early still holds: everything up to its last complete line,
  // without a new game whose settings line never came.
  Recording cutShort() {
    // line_ is the number of the unfinished or absent line, so at 3 only two header lines are
    // complete.
    if (line_ <= kHeaderLines) fail("the recording stops within its first three lines");
    // The last entry is the unfinished new game: while expectSettings_ is set, no other line can
    // add an entry.
    if (expectSettings_) recording_.entries.pop_back();
    recording_.cut = true;
    return std::move(recording_);
  }

  void readLine(std::string_view line) {
    if (ended_) fail("text after the end line");
    std::vector<std::string_view> w = words(line);
    if (line_ == 1) return readMagic(w);
    if (line_ == 2) return readVersion(w);
    if (line_ == 3) return readStartUp(w);
    // Has to come before the keywords, so that nothing but a settings line can follow "new".
    if (expectSettings_) return readSettings(w);
    if (w[0] == "new") return readNewGame(w);
    if (w[0] == "resume") return readResume(w);
    if (w[0] == "pause" && w.size() == 1) {
      add(RecordedEntry::Kind::Pause);
      paused_ = inGame_;
      return;
    }
    if (w[0] == "end") return readEnd(w);
    // Both words are parsed before the game's state is looked at, so an unreadable line gets the
    // general message below and a well-formed tick in the wrong place gets its own.
    if (w.size() == 2) {
      auto keys = parseTickKeys(w[0]);
      auto check = parseHex(w[1], 4);
      if (keys && check) {
        if (!inGame_) fail("a tick before the first new game");
        if (paused_) fail("a tick while the game is paused (no resume or new game since)");
        RecordedEntry& entry = add(RecordedEntry::Kind::Tick);
        entry.keys = *keys;
        entry.check = std::uint16_t(*check);
        ++recording_.ticks;
        return;
      }
    }
    fail("cannot read this line (expected a tick, new, resume, pause or end)");
  }

  void readMagic(const std::vector<std::string_view>& w) {
    if (w.size() != 2 || w[0] != kMagic) {
      fail("not a Zwackel recording (the first line must be '" + std::string(kMagic) + " " +
           std::to_string(kRecordingFormat) + "')");
    }
    // Checked apart from the magic word, so that a recording of another format is named as such.
    // The quoted text comes from the file, hence the length limit and printable().
    if (w[1] != std::to_string(kRecordingFormat)) {
      fail("recording format '" + printable(w[1].substr(0, 20)) + "'; this game reads format " +
           std::to_string(kRecordingFormat));
    }
  }

  void readVersion(const std::vector<std::string_view>& w) {
    if (w.size() != 2 || w[0] != "game" || w[1].empty()) {
      fail("expected 'game' and the version that made the recording");
    }
    if (w[1] != gameVersion_) {
      fail("recorded by zwackel " + printable(w[1].substr(0, 40)) + "; this is zwackel " +
           std::string(gameVersion_) + ", and a recording plays only in the version that made it");
    }
  }

  void readStartUp(const std::vector<std::string_view>& w) {
    std::optional<std::uint64_t> value;
    // A wrong word count, a wrong keyword and bad digits all leave `value` empty, so one check
    // covers them.
    if (w.size() == 2 && w[0] == "startup") value = parseHex(w[1], 16);
    if (!value) fail("expected 'startup' and a fingerprint of 16 hex digits");
    recording_.startUpFingerprint = *value;
  }

  void readNewGame(const std::vector<std::string_view>& w) {
    std::optional<std::uint64_t> seed;
    if (w.size() == 2) seed = parseDecimal(w[1], 0xFFFFFFFFu);
    if (!seed) fail("expected 'new' and a seed from 0 to 4294967295");
    // The entry is incomplete until readSettings fills in its preset level. inGame_ also waits for
    // that line.
    add(RecordedEntry::Kind::NewGame).seed = std::uint32_t(*seed);
    expectSettings_ = true;
  }

  void readSettings(const std::vector<std::string_view>& w) {
    const std::string expected =
        "expected the settings line after 'new': settings level=1..5 personCount=N "
        "startQuopplers=N growthThreshold=N greed=N lure=N quopplerSpeed=N personSpeed=N";
    // The nine words are "settings", the level and the seven numbers. The size test comes first
    // because the other tests index into `w`.
    if (w.size() != 9 || w[0] != "settings" || w[1].substr(0, 6) != "level=") fail(expected);
    auto level = parseDecimal(w[1].substr(6), 5);
    // Together with the limit of 5, this keeps the index into kPresets between 0 and 4.
    if (!level || *level < 1) fail(expected);
    // Starting from the preset supplies the name, which the line does not carry but the comparison
    // below needs.
    Difficulty settings = kPresets[*level - 1];
    std::size_t i = 2;
    bool good = true;
    // Values are matched by position as well as by key, so this relies on newGameLines writing
    // them through the same forEachNumber. The callback only notes a failure in `good`; the
    // refusal follows after the visit.
    forEachNumber(settings, [&](std::string_view key, int& value) {
      std::string_view word = w[i++];
      auto parsed =
          word.substr(0, key.size()) == key && word.size() > key.size() && word[key.size()] == '='
              ? parseDecimal(word.substr(key.size() + 1), kMaxSetting)
              : std::nullopt;
      if (parsed) {
        value = int(*parsed);
      } else {
        good = false;
      }
    });
    if (!good) fail(expected);
    // The game records only the settings a preset gives a new world; anything else was not made
    // by it (a world of a million villagers would take seconds a tick).
    if (settings != recordedDifficulty(int(*level))) {
      fail("these are not the settings of preset " + std::to_string(*level) +
           ", the only ones the game records");
    }
    // The last entry is the one readNewGame added on the line before.
    recording_.entries.back().presetLevel = std::uint8_t(*level);
    expectSettings_ = false;
    inGame_ = true;
    paused_ = false;
  }

  void readResume(const std::vector<std::string_view>& w) {
    std::optional<std::uint64_t> state;
    if (w.size() == 2) state = parseHex(w[1], 16);
    if (!state) fail("expected 'resume' and the generator's state in 16 hex digits");
    if (!inGame_) fail("resume without a game to resume");
    add(RecordedEntry::Kind::Resume).randomState = *state;
    paused_ = false;
  }

  void readEnd(const std::vector<std::string_view>& w) {
    std::optional<std::uint64_t> ticks, print;
    if (w.size() == 3 && w[1].substr(0, 6) == "ticks=" && w[2].substr(0, 12) == "fingerprint=") {
      ticks = parseDecimal(w[1].substr(6), ~std::uint64_t(0) / 10);
      print = parseHex(w[2].substr(12), 16);
    }
    if (!ticks || !print) fail("expected 'end ticks=N fingerprint=' and 16 hex digits");
    // Catches whole tick lines lost or inserted, which the line-by-line checks cannot notice.
    if (*ticks != recording_.ticks) {
      fail("the end line counts " + std::to_string(*ticks) + " ticks, the recording holds " +
           std::to_string(recording_.ticks) + " (lines are missing or added)");
    }
    recording_.finalFingerprint = *print;
    recording_.endLine = line_;
    ended_ = true;
  }

  // The returned reference is good only until the next add, which may move the entries.
  RecordedEntry& add(RecordedEntry::Kind kind) {
    RecordedEntry& entry = recording_.entries.emplace_back();
    entry.kind = kind;
    entry.line = line_;
    return entry;
  }

  const std::string& name_;
  std::string_view gameVersion_;
  Recording recording_;
  // Counted up before a line is read, so messages number lines from 1.
  int line_ = 0;
  bool expectSettings_ = false;
  // Set by the first complete new game and never cleared; a pause is kept in paused_ instead.
  bool inGame_ = false;
  bool paused_ = false;  // a pause came after the last tick, with no resume or new game since
  bool ended_ = false;
};

}  // namespace

// Keys not held are released explicitly, so that none stays down from an earlier tick.
void holdAndPress(const TickKeys& tick, KeyState& keys) {
  for (const WalkingKey& walking : kWalkingKeys) {
    if (tick.*walking.held) {
      keys.press(walking.key);
    } else {
      keys.release(walking.key);
    }
  }
  keys.addHits(Key::Space, tick.spacePresses);
}

std::string cutNotice(const Recording& recording) {
  return "cut after tick " + std::to_string(recording.ticks) + "; the end state cannot be checked";
}

// `level` is used as an index unchecked and must be 1 to 5. readSettings compares against this
// result, so changing it changes which recordings are accepted.
Difficulty recordedDifficulty(int level) {
  Difficulty settings = kPresets[level - 1];
  settings.growthThreshold = kNewWorldGrowthThreshold;
  return settings;
}

std::string fingerprintText(std::uint64_t fingerprint) { return hex(fingerprint, 16); }

// `gameVersion` must be one non-empty word, because readVersion expects exactly two words on its
// line. The number of lines here has to match kHeaderLines.
std::string headerLines(std::string_view gameVersion, std::uint64_t startUpFingerprint) {
  return std::string(kMagic) + " " + std::to_string(kRecordingFormat) + "\ngame " +
         std::string(gameVersion) + "\nstartup " + fingerprintText(startUpFingerprint) + "\n";
}

// Writes both lines in one string. The level is found by the preset's name, the numbers come from
// `settings` itself.
std::string newGameLines(std::uint32_t seed, const Difficulty& settings) {
  std::string text =
      "new " + std::to_string(seed) + "\nsettings level=" + std::to_string(presetLevel(settings));
  forEachNumber(settings, [&](const char* key, int value) {
    text += ' ';
    text += key;
    text += '=';
    text += std::to_string(value);
  });
  return text + "\n";
}

std::string resumeLine(std::uint64_t randomState) {
  return "resume " + hex(randomState, 16) + "\n";
}

// W and D held with 2 presses and check 0x2a give "WD+2 002a"; nothing held or pressed gives "-
// 002a".
std::string tickLine(const TickKeys& keys, std::uint16_t check) {
  std::string text;
  for (const WalkingKey& walking : kWalkingKeys) {
    if (keys.*walking.held) text += walking.letter;
  }
  // Must be decided before the presses are appended, while an empty text still means that no
  // walking key is held.
  if (text.empty()) text += '-';
  if (keys.spacePresses > 0) {
    text += '+';
    text += std::to_string(keys.spacePresses);
  }
  text += ' ';
  text += hex(check, 4);
  text += '\n';
  return text;
}

std::string pauseLine() { return "pause\n"; }

std::string endLine(std::uint64_t ticks, std::uint64_t finalFingerprint) {
  return "end ticks=" + std::to_string(ticks) +
         " fingerprint=" + fingerprintText(finalFingerprint) + "\n";
}

Recording parseRecording(std::string_view text, const std::string& name,
                         std::string_view gameVersion) {
  return Reader(name, gameVersion).read(text);
}

Recording loadRecording(const std::string& path, std::string_view gameVersion) {
  std::string text;
  try {
    text = readWholeFile(path, kMaxRecordingBytes);
  } catch (const WholeFileError& e) {
    // Turned into a RecordingError so that callers handle an unreadable file and a damaged one
    // alike.
    throw RecordingError("cannot read recording " + printable(path) + ": " + e.what());
  }
  // The temporary name lives until the call returns, which is long enough for the reader's
  // reference to it.
  return parseRecording(text, printable(path), gameVersion);
}

}  // namespace zw
