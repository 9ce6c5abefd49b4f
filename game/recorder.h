// Records a run of the game as it is played: the start-up world, every new game with its seed
// and settings, where each resumed game's random numbers went on, and what every tick read from
// the keyboard, with a short fingerprint after each tick (format: docs/recording.md).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/recording.h"
#include "game/run_observer.h"
#include "platform/keyboard.h"
#include "platform/text_sink.h"

namespace zw {

class GameRandom;

class Recorder : public RunObserver {
 public:
  // `keyboard` is the one the game would use and `random` the game's generator. Lines go to
  // `out` as they happen, and are flushed at every pause and at least once a second of play, so
  // that a game killed at any moment leaves a recording that plays up to a second before.
  Recorder(TextSink& out, Keyboard& keyboard, const GameRandom& random,
           std::string_view gameVersion);

  // Flushed when a tick ends this many milliseconds or more after the last flush.
  static constexpr std::uint32_t kFlushSpacing = 1000;

  // The keyboard to give the game: it answers as the real one does and, during a tick, notes
  // what the rules read.
  Keyboard& keyboard() { return notingKeyboard_; }

  // Writes the head of the recording; call right after start-up.
  void startedUp(const Game& game);
  // Writes the end line and flushes. Nothing is written after it.
  void finish();

  void newGameStarted(const Game& game, std::uint32_t seed) override;
  void gameResuming(const Game& game) override;
  void tickStarting(const Game& game) override;
  void tickEnded(const Game& game) override;
  void gamePaused(const Game& game) override;

 private:
  // Passes every question on; in a tick it keeps the first answer for each walking key and adds
  // up the space-bar presses taken.
  class NotingKeyboard : public Keyboard {
   public:
    explicit NotingKeyboard(Keyboard& inner) : inner_(inner) {}
    bool keyDown(Key key) override;
    int keyHit(Key key) override;
    int pendingHits(Key key) const override { return inner_.pendingHits(key); }
    void setFocusLossKey(std::optional<Key> key) override { inner_.setFocusLossKey(key); }

    bool inTick = false;
    TickKeys read;
    unsigned asked = 0;  // walking keys already answered in this tick, one bit each

   private:
    Keyboard& inner_;
  };

  void write(const std::string& text);

  TextSink& out_;
  NotingKeyboard notingKeyboard_;
  const GameRandom& random_;
  std::string gameVersion_;
  std::uint64_t ticks_ = 0;
  std::uint64_t lastFingerprint_ = 0;
  std::int32_t lastFlush_ = 0;  // the game's clock at the last flush
  bool finished_ = false;
};

}  // namespace zw
