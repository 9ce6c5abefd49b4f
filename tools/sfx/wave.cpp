// WAV files are written byte by byte, so the result does not depend on the machine's byte order.
#include "wave.h"

#include <cstdlib>
#include <string>

namespace sfx {

namespace {

// Converts a wave to the bytes of a WAV file and back, with small helpers that put and get numbers
// low byte first. Encoding writes one fixed layout, while decoding walks the chunks in whatever
// order they come, skips the kinds it does not know and stops at the first data chunk. The get
// helpers and tagAt do no bounds checks, so decodeWav has to compare sizes before it calls them.
void put16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(std::uint8_t(value & 0xFF));
  out.push_back(std::uint8_t((value >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

std::uint32_t get16(const std::vector<std::uint8_t>& in, std::size_t at) {
  return std::uint32_t(in[at]) | std::uint32_t(in[at + 1]) << 8;
}

std::uint32_t get32(const std::vector<std::uint8_t>& in, std::size_t at) {
  return get16(in, at) | get16(in, at + 2) << 16;
}

bool tagAt(const std::vector<std::uint8_t>& in, std::size_t at, const char* tag) {
  return std::string(in.begin() + long(at), in.begin() + long(at) + 4) == tag;
}

}  // namespace

double Wave::peak() const {
  int largest = 0;
  // Widening to int first lets -32768 become 32768, so the result can come out slightly above 1. A
  // wave without samples gives 0.
  for (std::int16_t s : samples) largest = std::max(largest, std::abs(int(s)));
  return largest / 32767.0;
}

std::vector<std::uint8_t> encodeWav(const Wave& wave) {
  const auto dataBytes = std::uint32_t(wave.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // Counts everything after this field: the 44 header bytes less the first 8, plus the samples.
  // 100 samples give 236 here in a file of 244 bytes.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, std::uint32_t(wave.rate));
  put32(out, std::uint32_t(wave.rate) * 2);  // bytes per second
  put16(out, 2);                             // bytes per sample frame
  put16(out, 16);                            // bits per sample
  putTag(out, "data");
  put32(out, dataBytes);
  for (std::int16_t s : wave.samples) put16(out, std::uint16_t(s));
  return out;
}

Wave decodeWav(const std::vector<std::uint8_t>& in) {
  if (in.size() < 12 || !tagAt(in, 0, "RIFF") || !tagAt(in, 8, "WAVE")) {
    throw BadWav("not a RIFF WAVE file");
  }
  Wave wave;
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= in.size();) {
    const std::uint32_t size = get32(in, at + 4);
    const std::size_t body = at + 8;
    // The loop condition keeps body within the file, so the subtraction cannot wrap, and no sum
    // with a huge size is needed.
    if (size > in.size() - body) throw BadWav("a chunk runs past the end of the file");
    if (tagAt(in, at, "fmt ")) {
      if (size < 16) throw BadWav("format chunk too short");
      if (get16(in, body) != 1 || get16(in, body + 2) != 1 || get16(in, body + 14) != 16) {
        throw BadWav("not mono 16-bit PCM");
      }
      wave.rate = int(get32(in, body + 4));
      haveFormat = true;
    } else if (tagAt(in, at, "data")) {
      if (!haveFormat) throw BadWav("samples before the format");
      // An odd last byte is half a sample and is dropped.
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        wave.samples.push_back(std::int16_t(get16(in, body + i)));
      }
      return wave;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  throw BadWav("no samples");
}

}  // namespace sfx
