// Sound effects through SDL2_mixer: the audio device, the loaded samples, and a limit on how many
// copies of one sample sound at once. Nothing of SDL shows through this header.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sound.h"

struct Mix_Chunk;

namespace zw {

// There is no audio device to play on (a server, a container, a machine without sound).
class AudioUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MixerSound : public Sound {
 public:
  static constexpr int kChannels = kSoundChannels;

  // Opens the audio device and loads every sample from the bytes read (readSamples). Throws
  // AudioUnavailable without a device, and ResourceError naming the file when a sample is
  // broken.
  explicit MixerSound(const std::vector<SampleFile>& files);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  // Channels sounding now.
  int sounding() const;

 protected:
  void start(std::size_t index, float volume, float pan) override;
  void stop() override;

 private:
  // Starts SDL's audio and opens the mixer's device; closes both after the samples are gone.
  struct AudioDevice {
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
  };
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct Sample {
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    int maxPlaying;
  };

  AudioDevice device_;
  std::vector<Sample> samples_;
  std::vector<std::size_t> channelSample_;  // what each channel last started
};

// The mixer when there is an audio device; otherwise silence, with the reason in `whyNot` (one
// line). A sample that cannot be loaded still throws ResourceError.
std::unique_ptr<Sound> openSoundOrSilence(const std::vector<SampleFile>& files,
                                          std::string& whyNot);

}  // namespace zw
