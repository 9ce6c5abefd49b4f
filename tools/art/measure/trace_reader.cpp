// Reads a zwackel-sim trace (JSON Lines) with a small JSON reader of its own: the trace is the
// simulator's output, and the measures need only a few of its values.
#include "trace_reader.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace art::measure {

namespace {

// One JSON value; objects keep their members in order.
struct Json {
  enum class Type { Null, Bool, Number, String, Array, Object };
  Type type = Type::Null;
  double number = 0;
  std::string text;
  std::vector<Json> items;         // an array's, or an object's values
  std::vector<std::string> names;  // an object's names, one for each of its items

  // Linear search by name, where the first of two equal names wins. A value that is not an object
  // has no names and so throws too.
  const Json& operator[](const std::string& name) const {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return items[i];
    }
    throw std::runtime_error("trace: no \"" + name + "\" in a record");
  }
  // Cuts the fraction off towards zero; a string, array or object gives 0.
  int asInt() const { return static_cast<int>(number); }
};

// A recursive descent parser: `read` looks at the first character to choose the kind of value and
// calls itself for nested ones, while `at_` moves forward through the one text.
class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : text_(text) {}

  // Anything but blanks after the first value is an error, so two records run together on one line
  // are refused.
  Json readWhole() {
    Json value = read();
    skipBlanks();
    if (at_ != text_.size()) fail("text after the value");
    return value;
  }

 private:
  // The byte counts from the start of this text, which is one line of the trace, not the whole
  // file.
  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error("trace: " + what + " at byte " + std::to_string(at_));
  }
  void skipBlanks() {
    // '\n' is not in the list because getline has already removed it; '\r' remains when the file
    // has Windows line ends, as it is opened in binary.
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r')) {
      ++at_;
    }
  }
  // Only peeks: `at_` stops on the returned character, and the caller must step over it.
  char next() {
    skipBlanks();
    if (at_ >= text_.size()) fail("unexpected end");
    return text_[at_];
  }
  void expect(char c) {
    if (next() != c) fail(std::string("expected '") + c + "'");
    ++at_;
  }

  // Steps over the closing bracket of `value`.
  Json closed(Json& value) {
    ++at_;
    // `value` is a reference here, so without the move the whole tree under it would be copied at
    // each closing bracket.
    return std::move(value);
  }

  Json read() {
    Json value;
    const char c = next();
    if (c == '{') {
      value.type = Json::Type::Object;
      ++at_;
      // The empty object is handled before the loop, which demands a name first; this also makes
      // {"a":1,} fail.
      if (next() == '}') return closed(value);
      while (true) {
        value.names.push_back(readString());
        expect(':');
        value.items.push_back(read());
        if (next() == '}') return closed(value);
        expect(',');
      }
    }
    if (c == '[') {
      value.type = Json::Type::Array;
      ++at_;
      if (next() == ']') return closed(value);
      while (true) {
        value.items.push_back(read());
        if (next() == ']') return closed(value);
        expect(',');
      }
    }
    if (c == '"') {
      value.type = Json::Type::String;
      value.text = readString();
      return value;
    }
    for (const char* word : {"null", "true", "false"}) {
      const std::string w(word);
      // compare shortens its range at the end of the text, so a cut-off word is a mismatch, not a
      // read past the end.
      if (text_.compare(at_, w.size(), w) == 0) {
        at_ += w.size();
        value.type = w == "null" ? Json::Type::Null : Json::Type::Bool;
        value.number = w == "true" ? 1 : 0;
        return value;
      }
    }
    const char* start = text_.c_str() + at_;
    char* end = nullptr;
    // The text ends in a null character, so strtod stops there at the latest; `end` tells how many
    // bytes the number took.
    value.number = std::strtod(start, &end);
    if (end == start) fail("not a value");
    at_ += static_cast<std::size_t>(end - start);
    value.type = Json::Type::Number;
    return value;
  }

  // The trace's strings that matter here are plain ASCII; escapes are kept as the character.
  std::string readString() {
    expect('"');
    std::string out;
    while (at_ < text_.size() && text_[at_] != '"') {
      // Skipping the backslash first keeps an escaped quote from ending the string: a\"b is read
      // as a"b.
      if (text_[at_] == '\\') ++at_;
      if (at_ < text_.size()) out += text_[at_++];
    }
    if (at_ >= text_.size()) fail("unterminated string");
    ++at_;
    return out;
  }

  // A reference, not a copy: the text must outlive the reader.
  const std::string& text_;
  std::size_t at_ = 0;
};

std::vector<ActorAt> actorsOf(const Json& state) {
  std::vector<ActorAt> actors;
  for (const Json& a : state["actors"].items) {
    // [id, class, kind, x, y, animFrame, reach, contact, ...]
    actors.push_back({.id = a.items.at(0).asInt(),
                      .actorClass = a.items.at(1).text,
                      .kind = a.items.at(2).asInt(),
                      .x = a.items.at(3).asInt(),
                      .y = a.items.at(4).asInt(),
                      .animFrame = a.items.at(5).asInt()});
  }
  return actors;
}

}  // namespace

// The bounds come from the rows that were read, so an empty grid answers -1 everywhere. A stored
// '2' comes back as 2.
int TileGrid::at(int column, int row) const {
  if (row < 0 || row >= static_cast<int>(rows.size())) return -1;
  const std::string& line = rows[static_cast<std::size_t>(row)];
  if (column < 0 || column >= static_cast<int>(line.size())) return -1;
  return line[static_cast<std::size_t>(column)] - '0';
}

// With several actors of the class, the first in list order is returned. The pointer goes into
// `actors` and is lost when that list changes.
const ActorAt* TickState::find(const std::string& actorClass) const {
  auto it = std::find_if(actors.begin(), actors.end(),
                         [&](const ActorAt& a) { return a.actorClass == actorClass; });
  return it == actors.end() ? nullptr : &*it;
}

const ActorAt* TickState::focus() const {
  auto it =
      std::find_if(actors.begin(), actors.end(), [&](const ActorAt& a) { return a.id == focusId; });
  return it == actors.end() ? nullptr : &*it;
}

std::map<std::uint64_t, TickState> readTicks(const std::string& path,
                                             const std::vector<std::uint64_t>& ticks) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the trace " + path);
  // max_element of an empty list has nothing to point to, hence the 0, which ends the loop at the
  // first tick record.
  const std::uint64_t last = ticks.empty() ? 0 : *std::max_element(ticks.begin(), ticks.end());
  std::map<std::uint64_t, TickState> wanted;
  TileGrid grid;
  std::string line;
  while (std::getline(in, line)) {
    const Json record = JsonReader(line).readWhole();
    const std::string& type = record["type"].text;
    if (type == "reset") {
      // The start-up world (game 0) is never played; the first game's reset gives the map.
      grid.rows.clear();
      for (const Json& row : record["grid"].items) grid.rows.push_back(row.text);
      continue;
    }
    if (type != "tick") continue;
    // Records list only changed tiles, so they are applied on unwanted ticks too; skipping one
    // would leave every later grid wrong.
    for (const Json& change : record["tiles"].items) {
      const int column = change.items.at(0).asInt(), row = change.items.at(1).asInt();
      // A change is [column, row, code], but the grid is stored by row: [3, 7, 2] puts '2' in
      // rows[7][3].
      grid.rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)) =
          static_cast<char>('0' + change.items.at(2).asInt());
    }
    const auto tick = static_cast<std::uint64_t>(record["tick"].number);
    if (std::find(ticks.begin(), ticks.end(), tick) != ticks.end()) {
      const Json& state = record["state"];
      TickState& kept = wanted[tick];
      kept.tick = tick;
      kept.clock = static_cast<float>(state["clock"].number);
      kept.daylight = static_cast<float>(state["daylight"].number);
      kept.focusId = state["focus"].asInt();
      kept.actors = actorsOf(state);
      // A copy, as `grid` goes on changing with the ticks that follow.
      kept.tiles = grid;
    }
    // Asked for 450 and 850, reading stops after tick 850, so records of later games are not
    // reached. This relies on ticks rising through the file.
    if (tick >= last) break;
  }
  // The trace may end before the last wanted tick, so each one is checked before the caller relies
  // on it.
  for (std::uint64_t tick : ticks) {
    if (!wanted.count(tick)) {
      throw std::runtime_error("the trace " + path + " has no tick " + std::to_string(tick));
    }
  }
  return wanted;
}

}  // namespace art::measure
