// The simulator's sound: it plays nothing, but can write down every sound the game asks for, one
// line each, "TICK FILE VOLUME PAN" (the tick counted from 1 over the run, the sample's file
// name, and the volume and panning as the game's sound effects computed them, "%.9g"). It is what
// the desktop's mixer is handed for the same keys, and what the browser tests hold the page's
// sounds to.
#pragma once

#include <cstdint>
#include <cstdio>

#include "game/run_observer.h"
#include "platform/sound.h"

namespace zw::sim {

class SoundLog : public Sound, public RunObserver {
 public:
  // Writes to `out` (none: nowhere).
  explicit SoundLog(std::FILE* out) : out_(out) {}

  void tickStarting(const Game&) override { ++tick_; }

 protected:
  void start(std::size_t index, float volume, float pan) override;
  void stop() override {}

 private:
  std::FILE* out_;
  std::uint64_t tick_ = 0;
};

}  // namespace zw::sim
