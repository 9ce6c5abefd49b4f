// Replaying the entries of a recording in order.
#include "game/playback.h"

#include <stdexcept>

#include "game/app.h"
#include "game/fingerprint.h"
#include "game/title_screen.h"
#include "rules/game.h"

namespace zw {

Playback::Playback(const Recording& recording, App& app, ScriptedKeyboard& keys, GameRandom& random)
    : recording_(recording), app_(app), keys_(keys), random_(random) {
  lastFingerprint_ = fingerprint(app_.game);
  if (lastFingerprint_ != recording_.startUpFingerprint) noteDivergence(0, 3);
}

Playback::Step Playback::next() {
  while (position_ < recording_.entries.size()) {
    const RecordedEntry& entry = recording_.entries[position_++];
    switch (entry.kind) {
      case RecordedEntry::Kind::NewGame:
        applyDifficulty(app_.game, entry.presetLevel);
        app_.beginNewGame(entry.seed);
        lastFingerprint_ = fingerprint(app_.game);
        break;
      case RecordedEntry::Kind::Resume:
        random_.restoreState(entry.randomState);
        app_.resumeGame();
        break;
      case RecordedEntry::Kind::Tick:
        runTickEntry(entry);
        return Step::Tick;
      case RecordedEntry::Kind::Pause:
        app_.leaveGame();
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
  // The reader lets no tick follow a pause without a resume or a new game in between, and the
  // game's clock has every pass tick.
  const StepResult result = app_.step();
  if (result != StepResult::TickShown) {
    throw std::logic_error("a replayed tick did not tick: the game's clock must be a TickingClock");
  }
  lastFingerprint_ = fingerprint(app_.game);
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
