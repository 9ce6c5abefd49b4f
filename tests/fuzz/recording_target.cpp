// Fuzz target: a recording read whole, as zwackel --play and zwackel-sim --play read it.
#include <cstdlib>
#include <string>

#include "game/recording.h"
#include "targets.h"

namespace zw::fuzz {

void parseRecordingInput(Input data) {
  try {
    const Recording recording =
        parseRecording(std::string(data.begin(), data.end()), "fuzz.zwrec", "1.0.0");
    // What the reader accepts is what a replay can follow: ticks counted, lines in order, every
    // tick after a new game.
    std::uint64_t ticks = 0;
    int line = 3;
    bool inGame = false;
    for (const RecordedEntry& entry : recording.entries) {
      if (entry.line <= line) std::abort();
      line = entry.line;
      if (entry.kind == RecordedEntry::Kind::NewGame) inGame = true;
      if (entry.kind == RecordedEntry::Kind::Tick) {
        if (!inGame || entry.keys.spacePresses < 0) std::abort();
        ++ticks;
      }
    }
    if (ticks != recording.ticks) std::abort();
    // A cut recording has no end line; any other has it after every entry.
    if (recording.cut ? recording.endLine != 0 : recording.endLine <= line) std::abort();
  } catch (const RecordingError& error) {
    requireOneLine(error.what());
  }
}

}  // namespace zw::fuzz
