// The recorder observes the run, and stands between the game and its keyboard during ticks.
#include "game/recorder.h"

#include "game/fingerprint.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "rules/game.h"

namespace zw {

namespace {

// Where `keys` holds a walking key, and its bit in `asked`; null for any other key.
bool* heldSlot(TickKeys& keys, Key key, unsigned& bit) {
  // The index in kWalkingKeys gives the bit: W is 1, A is 2, S is 4 and D is 8.
  for (std::size_t i = 0; i < std::size(kWalkingKeys); ++i) {
    if (kWalkingKeys[i].key == key) {
      bit = 1u << i;
      return &(keys.*kWalkingKeys[i].held);
    }
  }
  return nullptr;
}

}  // namespace

bool Recorder::NotingKeyboard::keyDown(Key key) {
  bool down = inner_.keyDown(key);
  unsigned bit = 0;
  // The bit is needed because a recorded "not held" looks the same as "not asked yet". If W is up
  // at the first question and down at the second, the tick keeps W as not held.
  if (bool* slot = heldSlot(read, key, bit); inTick && slot && !(asked & bit)) {
    *slot = down;
    asked |= bit;
  }
  return down;
}

int Recorder::NotingKeyboard::keyHit(Key key) {
  int presses = inner_.keyHit(key);
  // Sums the calls within a tick: answers of 2 and then 1 are recorded as 3 presses.
  if (inTick && key == Key::Space) read.spacePresses += presses;
  return presses;
}

Recorder::Recorder(TextSink& out, Keyboard& keyboard, const GameRandom& random,
                   std::string_view gameVersion)
    : out_(out), notingKeyboard_(keyboard), random_(random), gameVersion_(gameVersion) {}

void Recorder::write(const std::string& text) {
  if (!finished_) out_.write(text);
}

void Recorder::startedUp(const Game& game) {
  lastFingerprint_ = fingerprint(game);
  lastFlush_ = game.nowTime;
  write(headerLines(gameVersion_, lastFingerprint_));
  out_.flush();
}

// The fingerprint is renewed here so that a run finished before its next tick ends with the new
// world's state, as Playback::next computes it for a NewGame entry.
void Recorder::newGameStarted(const Game& game, std::uint32_t seed) {
  write(newGameLines(seed, difficultyInForce(game)));
  lastFingerprint_ = fingerprint(game);
}

void Recorder::gameResuming(const Game&) { write(resumeLine(random_.state())); }

// Clears what the last tick read; a bit left in `asked` would keep this tick's answer from being
// noted.
void Recorder::tickStarting(const Game&) {
  notingKeyboard_.inTick = true;
  notingKeyboard_.read = {};
  notingKeyboard_.asked = 0;
}

void Recorder::tickEnded(const Game& game) {
  notingKeyboard_.inTick = false;
  lastFingerprint_ = fingerprint(game);
  ++ticks_;
  write(tickLine(notingKeyboard_.read, tickCheck(lastFingerprint_)));
  if (tickDue(lastFlush_, game.nowTime, kFlushSpacing - 1)) {
    out_.flush();
    lastFlush_ = game.nowTime;
  }
}

void Recorder::gamePaused(const Game& game) {
  write(pauseLine());
  out_.flush();
  lastFlush_ = game.nowTime;
}

// `finished_` is set last because write() drops everything once it is true, the end line included.
void Recorder::finish() {
  write(endLine(ticks_, lastFingerprint_));
  out_.flush();
  finished_ = true;
}

}  // namespace zw
