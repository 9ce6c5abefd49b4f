// The lines of the sound log.
#include "tools/sim/sound_log.h"

#include <cinttypes>

#include "game/sound_effects.h"

namespace zw::sim {

void SoundLog::start(std::size_t index, float volume, float pan) {
  if (!out_ || index >= kSoundEffects.size()) return;
  std::fprintf(out_, "%" PRIu64 " %s %.9g %.9g\n", tick_, kSoundEffects[index].fileName,
               double(volume), double(pan));
}

}  // namespace zw::sim
