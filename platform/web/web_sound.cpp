// The page's sound effects: the game's calls passed to the page's Web Audio script.
#include "platform/web/web_sound.h"

extern "C" {
// In platform/web/web_sound.js.
void zw_sound_set_up(int maxSounding, double maxBytes);
void zw_sound_add(const char* path, int maxPlaying);
void zw_sound_load();
void zw_sound_play(int index, float volume, float pan);
void zw_sound_stop();
}

namespace zw {

WebSound::WebSound(const std::vector<SampleFile>& files) {
  zw_sound_set_up(kSoundChannels, double(kMaxSampleBytes));
  for (const SampleFile& file : files) zw_sound_add(file.path.c_str(), file.maxPlaying);
}

void WebSound::load() { zw_sound_load(); }

void WebSound::start(std::size_t index, float volume, float pan) {
  zw_sound_play(int(index), volume, pan);
}

void WebSound::stop() { zw_sound_stop(); }

}  // namespace zw
