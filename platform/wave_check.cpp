// The RIFF chunks of a WAV file, walked and checked against each other and the file's size.
#include "platform/wave_check.h"

#include <cstdint>
#include <optional>

namespace zw {

namespace {

// Walks a WAV file's chunks in file order and returns the first problem as text, or an empty
// string once a data chunk passes. The outer RIFF header is checked against the file's size first,
// so the walk can measure each chunk against the bytes left. A format chunk has to come before the
// data chunk, whose length in frames and seconds is worked out from it.
constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

// Builds the value from the highest byte down: 44 AC 00 00 (hex) gives 0xAC44, 44100. The cast to
// an unsigned byte keeps bytes of 0x80 and up from being sign-extended. The caller makes sure four
// bytes are there.
std::uint32_t little32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | std::uint8_t(bytes[at + std::size_t(i)]);
  return value;
}

std::uint16_t little16(std::string_view bytes, std::size_t at) {
  return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
}

struct Format {
  std::uint16_t tag, channels, blockAlign, bits;
  std::uint32_t rate, byteRate;
};

std::string formatProblem(const Format& f) {
  const bool pcm = f.tag == kPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  const bool floats = f.tag == kFloat && f.bits == 32;
  if (!pcm && !floats) {
    return "not uncompressed sound (format " + std::to_string(f.tag) + ", " +
           std::to_string(f.bits) + " bits a sample)";
  }
  if (f.channels < 1 || f.channels > 2) {
    return std::to_string(f.channels) + " channels (a sound effect has 1 or 2)";
  }
  if (f.rate < kMinSampleRate || f.rate > kMaxSampleRate) {
    return "a sample rate of " + std::to_string(f.rate) + " Hz (a sound effect has " +
           std::to_string(kMinSampleRate) + " to " + std::to_string(kMaxSampleRate) + " Hz)";
  }
  // For 16-bit stereo at 44100 Hz, blockAlign must be 2 * 16 / 8 = 4 and byteRate 176400. With the
  // checks above this also makes blockAlign at least 1, so waveProblem can divide by it.
  if (f.blockAlign != f.channels * f.bits / 8 || f.byteRate != f.rate * f.blockAlign) {
    return "its format chunk does not add up";
  }
  return "";
}

}  // namespace

std::string waveProblem(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return "not a WAV file";
  }
  // The header's size leaves out its own first 8 bytes: a file of 144 bytes says 136. Added in 64
  // bits, so a size near the 32-bit limit cannot wrap round to a small one.
  const std::uint64_t told = std::uint64_t(little32(bytes, 4)) + 8;
  if (told != bytes.size()) {
    return "its header says " + std::to_string(told) + " bytes, the file has " +
           std::to_string(bytes.size()) + (told > bytes.size() ? " (cut short?)" : "");
  }
  std::optional<Format> format;
  std::size_t at = 12;
  while (at < bytes.size()) {
    if (bytes.size() - at < 8) return "cut short in a chunk's header";
    const std::string_view id = bytes.substr(at, 4);
    const std::uint32_t size = little32(bytes, at + 4);
    at += 8;
    // Compared with what is left rather than added to `at`, so a huge size cannot overflow.
    if (size > bytes.size() - at) return "its " + std::string(id) + " chunk is cut short";
    if (id == "fmt ") {
      if (size < 16) return "its format chunk is too short";
      // An extensible format too short to hold a subformat keeps its own tag, which formatProblem
      // refuses.
      Format f{little16(bytes, at),      little16(bytes, at + 2), little16(bytes, at + 12),
               little16(bytes, at + 14), little32(bytes, at + 4), little32(bytes, at + 8)};
      // An extensible format names the plain one in the first two bytes of its subformat.
      if (f.tag == kExtensible && size >= 40) f.tag = little16(bytes, at + 24);
      if (std::string problem = formatProblem(f); !problem.empty()) return problem;
      format = f;
    } else if (id == "data") {
      if (!format) return "its sound comes before its format";
      if (size == 0 || size % format->blockAlign != 0) return "its sound is not whole samples";
      // A frame is one sample for every channel: 88200 bytes of 16-bit mono are 44100 frames, one
      // second at 44100 Hz.
      const std::uint64_t frames = size / format->blockAlign;
      if (frames > std::uint64_t(format->rate) * kMaxEffectSeconds) {
        return "it lasts " + std::to_string(frames / format->rate) + " s (a sound effect lasts " +
               "at most " + std::to_string(kMaxEffectSeconds) + " s)";
      }
      return "";
    }
    // Chunks start at even offsets, so an odd size is followed by a padding byte. If that byte is
    // missing at the file's end, `at` lands one past the size and the loop still stops.
    at += size + (size & 1);
  }
  return format ? "no sound in it (no data chunk)" : "no format chunk";
}

}  // namespace zw
