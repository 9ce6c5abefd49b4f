// Replaying the entries of a recording in order.
#include "game/playback.h"

#include "game/fingerprint.h"
#include "game/game_loop.h"
#include "state/game_state.h"
#include "game/title_screen.h"

namespace zw {

Playback::Playback(const Recording& recording, Game& game, ScriptedKeyboard& keys,
                   GameRandom& random, Watcher* watcher)
    : recording_(recording), game_(game), keys_(keys), random_(random), watcher_(watcher) {
  lastFingerprint_ = fingerprint(game_);
  if (lastFingerprint_ != recording_.startUpFingerprint) noteDivergence(0, 3);
}

Playback::Step Playback::next() {
  while (position_ < recording_.entries.size()) {
    const RecordedEntry& entry = recording_.entries[position_++];
    switch (entry.kind) {
      case RecordedEntry::Kind::NewGame:
        game_.settings = recordedSettings(entry.presetLevel);
        startNewGame(game_, entry.seed);
        ++games_;
        lastFingerprint_ = fingerprint(game_);
        if (watcher_) watcher_->worldReset(game_, games_);
        break;
      case RecordedEntry::Kind::Resume:
        random_.restoreState(entry.randomState);
        break;
      case RecordedEntry::Kind::Tick:
        runTickEntry(entry);
        return Step::Tick;
      case RecordedEntry::Kind::Pause:
        return Step::Pause;
    }
  }
  // A cut recording has no end state to compare with.
  if (!ended_ && !recording_.cut && lastFingerprint_ != recording_.finalFingerprint) {
    noteDivergence(ticks_, recording_.endLine);
  }
  ended_ = true;
  return Step::End;
}

void Playback::runTickEntry(const RecordedEntry& entry) {
  holdAndPress(entry.keys, keys_.state);
  ++ticks_;
  if (watcher_) watcher_->tickStarting(game_);
  game_.canvas.cls();
  runTick(game_);
  if (watcher_) watcher_->tickEnded(game_, games_, ticks_);
  lastFingerprint_ = fingerprint(game_);
  if (tickCheck(lastFingerprint_) != entry.check) noteDivergence(ticks_, entry.line);
}

bool Playback::nextTickEndsStretch() const {
  std::size_t i = position_;
  while (i < recording_.entries.size() && recording_.entries[i].kind != RecordedEntry::Kind::Tick) {
    ++i;
  }
  return i + 1 >= recording_.entries.size() ||
         recording_.entries[i + 1].kind != RecordedEntry::Kind::Tick;
}

void Playback::noteDivergence(std::uint64_t tick, int line) {
  if (!divergence_) divergence_ = Divergence{tick, line};
}

}  // namespace zw
