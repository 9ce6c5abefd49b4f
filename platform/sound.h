// Sound effects: a few samples loaded at start-up and played on a handful of channels. The
// desktop plays them through its mixer (platform/mixer/), the browser through Web Audio
// (platform/web/); the silent one serves the simulator, the tests and machines without an audio
// device.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zw {

// A sample file, how many copies of it may sound at once, and its bytes once read.
struct SampleFile {
  std::string path;
  int maxPlaying = 1;
  std::string bytes;
};

// How many sounds may play at once, on any platform: more at once would only be noise.
inline constexpr int kSoundChannels = 8;

// The largest sound file read: twenty times the longest effect the game ships. A larger one is
// no sound effect (a link to a device, say) and would only fill the memory.
inline constexpr std::size_t kMaxSampleBytes = 1u << 20;

// Reads the bytes of every file and checks them as sound (platform/wave_check.h), whether or not
// a sound device will play them, so that a missing or broken file is told at start on any
// machine. Throws ResourceError naming the first file that cannot be read or played, with the
// reason.
void readSamples(std::vector<SampleFile>& files);

class Sound {
 public:
  virtual ~Sound() = default;

  // Starts sample `index` at `volume` (0 to 1), panned from -1 (left) to 1 (right). Nothing
  // happens while muted, while the sample's limit of copies already sounds, or when every
  // channel is busy.
  void play(std::size_t index, float volume, float pan) {
    if (!muted_) start(index, volume, pan);
  }
  // Silences whatever sounds now.
  void stopAll() { stop(); }
  // Muting also silences what sounds now.
  void setMuted(bool muted) {
    muted_ = muted;
    if (muted) stop();
  }
  bool muted() const { return muted_; }

 protected:
  virtual void start(std::size_t index, float volume, float pan) = 0;
  virtual void stop() = 0;

 private:
  bool muted_ = false;
};

class SilentSound : public Sound {
 protected:
  void start(std::size_t, float, float) override {}
  void stop() override {}
};

}  // namespace zw
