// A short mono sound of 16-bit samples, and its WAV file form (RIFF, PCM), both ways.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace sfx {

struct Wave {
  int rate = 22050;  // samples per second
  std::vector<std::int16_t> samples;

  double seconds() const { return double(samples.size()) / rate; }
  // The largest magnitude, as a share of full scale (1 = 32767).
  double peak() const;
};

// The bytes of a WAV file holding the wave: 44 bytes of header, then the samples, little-endian.
std::vector<std::uint8_t> encodeWav(const Wave& wave);

class BadWav : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads back a mono 16-bit PCM WAV file; throws BadWav saying what is wrong with anything else.
Wave decodeWav(const std::vector<std::uint8_t>& bytes);

}  // namespace sfx
