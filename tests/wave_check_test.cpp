// What is taken as a sound effect: the shipped files and every plain layout a WAV file may have;
// and what is refused, with a reason that says what is wrong.
#include "platform/wave_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace zw {
namespace {

using testing::HasSubstr;

// The lowest 8 bits come first, as WAV fields are stored: little(1000, 4) gives the bytes E8 03 00
// 00. Callers ask for 2 or 4 bytes; above 4 the shift would reach the width of the 32-bit value,
// which C++ leaves undefined.
std::string little(std::uint32_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += char((value >> (8 * i)) & 0xFF);
  return text;
}

// The fields wave() turns into a file. Left alone they describe a well-formed one, so each case
// changes just what it is about.
struct Layout {
  std::uint16_t tag = 1, channels = 1, bits = 16;
  std::uint32_t rate = 22050, frames = 1000;
  std::string before;   // chunks before the format chunk
  std::string between;  // chunks between the format and the sound
  int fmtExtra = 0;     // bytes of the format chunk past its first 16
  std::int64_t riffDelta = 0;
};

// The plain layout, changed as `change` says.
Layout with(void (*change)(Layout&)) {
  Layout layout;
  change(layout);
  return layout;
}

// The size field counts the body without its padding byte, as RIFF wants: "INFOx" is stored with
// size 5 but takes 6 bytes, so the next chunk starts at an even offset.
std::string chunk(const std::string& id, const std::string& body) {
  std::string text = id + little(std::uint32_t(body.size()), 4) + body;
  if (body.size() % 2) text += '\0';
  return text;
}

std::string wave(const Layout& l) {
  // Bytes per frame, rounded down: 12 bits mono gives 1, and 0 bits gives 0, which leaves the data
  // chunk empty whatever `frames` says.
  const std::uint16_t align = std::uint16_t(l.channels * l.bits / 8);
  std::string fmt = little(l.tag, 2) + little(l.channels, 2) + little(l.rate, 4) +
                    little(l.rate * align, 4) + little(align, 2) + little(l.bits, 2);
  // fmtExtra includes the 2-byte length field written here, so it must be 0 or at least 2. With
  // 24, the length says 22 and the subformat begins at byte 6 of the extension, after 2 bytes of
  // valid bits and 4 of channel mask.
  if (l.fmtExtra > 0) {
    fmt += little(std::uint32_t(l.fmtExtra - 2), 2);
    std::string extension(std::size_t(l.fmtExtra - 2), '\0');
    if (l.fmtExtra >= 24) extension[6] = 1;  // the subformat: plain PCM
    fmt += extension;
  }
  const std::string body = "WAVE" + l.before + chunk("fmt ", fmt) + l.between +
                           chunk("data", std::string(std::size_t(l.frames) * align, '\x10'));
  // The RIFF size leaves out its own 8-byte header. riffDelta falsifies only this field; the sum
  // is made in 64 bits because a delta may be nearly 4 GiB.
  return "RIFF" + little(std::uint32_t(std::int64_t(body.size()) + l.riffDelta), 4) + body;
}

TEST(WaveCheckTest, TheShippedSoundsAreTaken) {
  // Each entry of the folder is checked, so a file there that is no acceptable sound fails the
  // test.
  for (const auto& entry : std::filesystem::directory_iterator(ZW_SOURCE_DIR "/res/sfx")) {
    SCOPED_TRACE(entry.path().string());
    EXPECT_EQ(waveProblem(test::readFile(entry.path())), "");
  }
}

TEST(WaveCheckTest, EveryPlainLayoutIsTaken) {
  const struct {
    const char* name;
    Layout layout;
  } cases[] = {
      {"16 bits mono", {}},
      {"8 bits stereo", with([](Layout& l) {
         l.channels = 2;
         l.bits = 8;
       })},
      {"24 bits", with([](Layout& l) { l.bits = 24; })},
      {"32-bit floats", with([](Layout& l) {
         l.tag = 3;
         l.bits = 32;
       })},
      {"extensible, naming plain PCM", with([](Layout& l) {
         l.tag = 0xFFFE;
         l.fmtExtra = 24;
       })},
      {"a list chunk of odd size first",
       with([](Layout& l) { l.before = chunk("LIST", "INFOx"); })},
      {"a fact chunk before the sound",
       with([](Layout& l) { l.between = chunk("fact", little(1000, 4)); })},
      {"the slowest rate", with([](Layout& l) { l.rate = 8000; })},
      {"the fastest rate", with([](Layout& l) { l.rate = 192000; })},
      {"as long as an effect may last", with([](Layout& l) {
         // Exactly kMaxEffectSeconds of sound, so the limit itself must still be accepted.
         l.rate = 8000;
         l.frames = 8000 * kMaxEffectSeconds;
       })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(waveProblem(wave(c.layout)), "");
  }
}

TEST(WaveCheckTest, AFileThatIsNoSoundEffectIsRefusedWithTheReason) {
  // 2044 bytes: 8 of RIFF header, then a body of 4 + 24 + 2008 = 2036. The data chunk's size field
  // sits at offset 40, where one case below puts 5000 in place of 2000.
  const std::string good = wave({});
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"empty", "", "not a WAV file"},
      {"text", "this is no sound\n", "not a WAV file"},
      {"cut in the sound", good.substr(0, good.size() - 100), "header says 2044 bytes"},
      {"a RIFF size of 4 GiB", wave(with([](Layout& l) { l.riffDelta = 0xFFFFFFFFll - 2036; })),
       "4294967303 bytes"},
      {"a RIFF size short of the file", wave(with([](Layout& l) { l.riffDelta = -10; })),
       "the file has 2044"},
      {"a chunk past the end", good.substr(0, 40) + little(5000, 4) + good.substr(44),
       "data chunk is cut short"},
      {"1 Hz", wave(with([](Layout& l) { l.rate = 1; })), "a sample rate of 1 Hz"},
      {"a million Hz", wave(with([](Layout& l) { l.rate = 1000000; })),
       "a sample rate of 1000000 Hz"},
      {"0 bits", wave(with([](Layout& l) {
         // The sound is empty here too, yet the reason must name the bit depth, not the missing
         // samples.
         l.bits = 0;
         l.frames = 0;
       })),
       "0 bits a sample"},
      {"12 bits", wave(with([](Layout& l) { l.bits = 12; })), "12 bits a sample"},
      {"compressed", wave(with([](Layout& l) { l.tag = 2; })), "format 2"},
      {"six channels", wave(with([](Layout& l) { l.channels = 6; })), "6 channels"},
      {"a minute long", wave(with([](Layout& l) {
         l.rate = 8000;
         l.bits = 8;
         // At one byte a frame, 480000 frames at 8000 Hz make the 60 s the reason must state.
         l.frames = 8000 * 60;
       })),
       "lasts 60 s"},
      {"no sound", wave(with([](Layout& l) { l.frames = 0; })), "not whole samples"},
      {"the sound before its format", "RIFF" + little(4 + 12, 4) + "WAVE" + chunk("data", "abcd"),
       "before its format"},
      {"no format at all", "RIFF" + little(4 + 8, 4) + "WAVE" + chunk("LIST", ""),
       "no format chunk"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string problem = waveProblem(c.bytes);
    EXPECT_THAT(problem, HasSubstr(c.reason));
    // The reason must stay on one line, whatever bytes the file held.
    EXPECT_EQ(problem.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace zw
