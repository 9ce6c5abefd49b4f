// A sound that remembers what the game asked of it instead of playing anything.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/sound.h"

namespace zw::test {

struct PlayedSound {
  std::size_t sample;
  float volume;
  float pan;
};

class RecordingSound : public Sound {
 public:
  std::vector<PlayedSound> played;
  int stops = 0;  // calls that silenced everything, muting included

 protected:
  void start(std::size_t sample, float volume, float pan) override {
    played.push_back({sample, volume, pan});
  }
  void stop() override { ++stops; }
};

}  // namespace zw::test
