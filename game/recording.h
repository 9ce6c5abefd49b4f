// Recorded games: the text format that holds everything needed to replay a run exactly (see
// docs/recording.md), its lines as the recorder writes them, and the reader that checks a file
// line by line before anything of it is played.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"
#include "rules/difficulty.h"

namespace zw {

inline constexpr int kRecordingFormat = 1;

// What the rules read from the keyboard in one tick: the walking keys held and the space-bar
// presses taken.
struct TickKeys {
  bool w = false, a = false, s = false, d = false;
  int spacePresses = 0;

  bool operator==(const TickKeys&) const = default;
};

// The walking keys in the order a tick line writes them, each with its letter there and the
// field of TickKeys that holds it.
struct WalkingKey {
  Key key;
  char letter;
  bool TickKeys::*held;
};
inline constexpr WalkingKey kWalkingKeys[] = {{Key::W, 'W', &TickKeys::w},
                                              {Key::A, 'A', &TickKeys::a},
                                              {Key::S, 'S', &TickKeys::s},
                                              {Key::D, 'D', &TickKeys::d}};

// Makes `keys` answer as the recorded tick read: the walking keys held or not, and the
// presses of the space bar counted.
void holdAndPress(const TickKeys& tick, KeyState& keys);

// One line of a recording (two for a new game), kept small: a long recording holds millions.
struct RecordedEntry {
  enum class Kind : std::uint8_t { NewGame, Resume, Tick, Pause };
  Kind kind = Kind::Tick;
  std::uint8_t presetLevel = 3;   // NewGame: the preset in force when the world was built
  std::uint16_t check = 0;        // Tick: the short fingerprint after the tick
  int line = 0;                   // line in the file, for messages
  std::uint32_t seed = 0;         // NewGame: what Enter seeded the generator with
  std::uint64_t randomState = 0;  // Resume: the generator's state as the game went on
  TickKeys keys;                  // Tick
};

struct Recording {
  std::uint64_t startUpFingerprint = 0;
  std::vector<RecordedEntry> entries;
  std::uint64_t ticks = 0;
  // The recording stops without its end line (the game was killed or crashed): it plays up to
  // its last complete tick, and its end state cannot be checked.
  bool cut = false;
  std::uint64_t finalFingerprint = 0;  // after the last tick (or the last new world); not if cut
  int endLine = 0;
};

// The largest recording read: about 17 hours of play (an hour makes about 0.9 MB). Anything
// larger was not made by the game, and would only fill the memory.
inline constexpr std::size_t kMaxRecordingBytes = 16u << 20;

// The settings a new game of preset `level` (1 to 5) is recorded with: the preset's values, with
// the growth threshold that every new world starts from.
Difficulty recordedDifficulty(int level);

// How a replay ends, the same for the game and the simulator: 0 when it ended where the
// recorded game did.
inline constexpr int kExitReplayDiverged = 1;    // a tick's state differs from the recorded one
inline constexpr int kExitRecordingRefused = 2;  // damaged, or not a recording of this version
inline constexpr int kExitRecordingCut = 3;      // played to where it stops; nothing to check

// What is said of a cut recording after it played: "cut after tick N; the end state cannot be
// checked".
std::string cutNotice(const Recording& recording);

// A file that cannot be replayed; the message names the file and the line.
class RecordingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A fingerprint as the lines write it: 16 lowercase hex digits.
std::string fingerprintText(std::uint64_t fingerprint);

// The lines of the format, each with its newline.
std::string headerLines(std::string_view gameVersion, std::uint64_t startUpFingerprint);
std::string newGameLines(std::uint32_t seed, const Difficulty& settings);
std::string resumeLine(std::uint64_t randomState);
std::string tickLine(const TickKeys& keys, std::uint16_t check);
std::string pauseLine();
std::string endLine(std::uint64_t ticks, std::uint64_t finalFingerprint);

// Reads a whole recording; `name` goes into the messages. Throws RecordingError at the first
// line that is wrong, and for a recording made by another version than `gameVersion`. A
// recording that stops early (its last line unfinished, or no end line) is read up to its last
// complete line and marked cut; one that stops within its three header lines is refused.
Recording parseRecording(std::string_view text, const std::string& name,
                         std::string_view gameVersion);

// Reads and parses a file; throws RecordingError also when it cannot be read, is not a regular
// file or is larger than kMaxRecordingBytes.
Recording loadRecording(const std::string& path, std::string_view gameVersion);

}  // namespace zw
