// The mixer's device, its channels and the samples on them.
#include "platform/mixer/mixer_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>

#include "platform/printable.h"
#include "platform/resource_error.h"

namespace zw {

namespace {

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;   // stereo, for panning
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough to feel immediate

#ifdef _WIN32
// Windows' sound drivers print nothing of their own: there is nothing to silence or restore.
class QuietStandardError {
 public:
  ~QuietStandardError() {}
};
#else
// Sends standard error to /dev/null for as long as it lives. The system's sound libraries print
// lines of their own while SDL probes for a device (ALSA on a machine without a sound card prints
// eight); the game says in one line of its own what came of it.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};
#endif

}  // namespace

// SDL's messages may hold a line break; printable() keeps the game's report to one line.
MixerSound::AudioDevice::AudioDevice() {
  QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    throw AudioUnavailable(printable(SDL_GetError()));
  }
  if (Mix_OpenAudio(kOutputRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
    std::string why = printable(Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw AudioUnavailable(why);
  }
}

MixerSound::AudioDevice::~AudioDevice() {
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSound::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

MixerSound::MixerSound(const std::vector<SampleFile>& files)
    : channelSample_(std::size_t(kChannels), files.size()) {
  Mix_AllocateChannels(kChannels);
  // SDL's strictest reading of a WAV file, as readSamples checked it: the header's sizes as they
  // are, nothing cut, nothing missing.
  SDL_SetHint(SDL_HINT_WAVE_RIFF_CHUNK_SIZE, "force");
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
  SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "strict");
  for (const SampleFile& file : files) {
    SDL_RWops* bytes = SDL_RWFromConstMem(file.bytes.data(), int(file.bytes.size()));
    Mix_Chunk* chunk = bytes ? Mix_LoadWAV_RW(bytes, 1) : nullptr;
    if (!chunk) {
      throw ResourceError("cannot load " + printable(file.path) + ": " + printable(Mix_GetError()));
    }
    samples_.push_back({std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk), file.maxPlaying});
  }
}

// The samples go before the device closes; nothing may still sound from them.
MixerSound::~MixerSound() {
  Mix_HaltChannel(-1);
  samples_.clear();
}

void MixerSound::start(std::size_t index, float volume, float pan) {
  if (index >= samples_.size()) return;
  int sounding = 0, freeChannel = -1;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (Mix_Playing(channel)) {
      sounding += channelSample_[std::size_t(channel)] == index;
    } else if (freeChannel < 0) {
      freeChannel = channel;
    }
  }
  if (sounding >= samples_[index].maxPlaying || freeChannel < 0) return;
  // The channel is idle, so its volume and panning can be set before it starts.
  Mix_Volume(freeChannel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  pan = std::clamp(pan, -1.0f, 1.0f);
  Mix_SetPanning(freeChannel, Uint8(255 * std::min(1.0f, 1 - pan)),
                 Uint8(255 * std::min(1.0f, 1 + pan)));
  if (Mix_PlayChannel(freeChannel, samples_[index].chunk.get(), 0) == freeChannel) {
    channelSample_[std::size_t(freeChannel)] = index;
  }
}

void MixerSound::stop() { Mix_HaltChannel(-1); }

int MixerSound::sounding() const { return Mix_Playing(-1); }

std::unique_ptr<Sound> openSoundOrSilence(const std::vector<SampleFile>& files,
                                          std::string& whyNot) {
  whyNot.clear();
  try {
    return std::make_unique<MixerSound>(files);
  } catch (const AudioUnavailable& e) {
    whyNot = std::string("no sound, playing silently (") + e.what() + ")";
    return std::make_unique<SilentSound>();
  }
}

}  // namespace zw
