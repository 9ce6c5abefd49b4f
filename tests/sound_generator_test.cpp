// The synthesized sound effects: each one loud enough to hear and never clipping, short, silent
// at both ends so that it does not click, pitched the way its event sounds; the committed files
// are what the game can load; and the WAV reader refuses what it cannot read.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/sound_effects.h"
#include "sfx/effects.h"
#include "sfx/synth.h"
#include "support/printers.h"
#include "support/temp_dir.h"

namespace zw {
namespace {

using sfx::Wave;

// The pitch of a stretch of samples, from how often they cross zero.
double pitchOf(const Wave& wave, double from, double to) {
  auto first = std::size_t(from * wave.rate), last = std::size_t(to * wave.rate);
  int crossings = 0;
  for (std::size_t i = first + 1; i < last; ++i) {
    crossings += (wave.samples[i - 1] < 0) != (wave.samples[i] < 0);
  }
  return crossings / 2.0 / (to - from);
}

// Shortest and longest an effect may be: long enough to be heard, short enough not to trail
// behind the game.
struct Expected {
  GameEvent event;
  double shortest;
  double longest;
  double peak;
};

constexpr Expected kExpected[] = {
    {GameEvent::DiamondPickedUp, 0.15, 0.6, sfx::kLoudPeak},
    {GameEvent::DiamondDropped, 0.08, 0.4, sfx::kSoftPeak},
    {GameEvent::VillagerInfected, 0.2, 0.8, sfx::kLoudPeak},
    {GameEvent::VillagerCured, 0.1, 0.4, sfx::kLoudPeak},
    {GameEvent::PlayerKnockedBack, 0.08, 0.3, sfx::kLoudPeak},
    {GameEvent::PlayerQuopped, 0.4, 1.0, sfx::kLoudPeak},
    {GameEvent::ZwackelDestroyed, 0.6, 1.5, sfx::kLoudPeak},
    {GameEvent::Dawn, 0.4, 1.2, sfx::kSoftPeak},
    {GameEvent::Dusk, 0.4, 1.2, sfx::kSoftPeak},
};
static_assert(std::size(kExpected) == kGameEventKinds);

void expectPlayable(const Wave& wave, const Expected& e) {
  EXPECT_EQ(wave.rate, sfx::kRate) << e.event;
  EXPECT_GE(wave.seconds(), e.shortest) << e.event;
  EXPECT_LE(wave.seconds(), e.longest) << e.event;
  // Loud enough, and the peak the recipe asked for: nothing was cut off on the way.
  EXPECT_NEAR(wave.peak(), e.peak, 0.001) << e.event;
  int largest = 0;
  for (std::int16_t s : wave.samples) largest = std::max(largest, std::abs(int(s)));
  EXPECT_LT(largest, 32767) << e.event << " touches full scale";
  ASSERT_FALSE(wave.samples.empty());
  EXPECT_LT(std::abs(int(wave.samples.front())), 100) << e.event << " starts with a click";
  EXPECT_LT(std::abs(int(wave.samples.back())), 100) << e.event << " ends with a click";
}

TEST(SoundGenerator, EveryEffectIsShortAudibleAndNeverClips) {
  for (const Expected& e : kExpected) expectPlayable(sfx::makeEffect(e.event), e);
}

TEST(SoundGenerator, TheCommittedFilesAreWhatTheGameCanPlay) {
  for (const Expected& e : kExpected) {
    const SoundEffect& effect = kSoundEffects[static_cast<std::size_t>(e.event)];
    ASSERT_EQ(effect.event, e.event);
    std::string path = std::string(ZW_SOURCE_DIR "/res/sfx/") + effect.fileName;
    const std::string bytes = test::readFile(path);
    Wave wave;
    ASSERT_NO_THROW(wave = sfx::decodeWav({bytes.begin(), bytes.end()})) << path;
    expectPlayable(wave, e);
  }
}

TEST(SoundGenerator, PitchesGoTheWayTheirEventsDo) {
  struct {
    GameEvent event;
    bool rises;
  } cases[] = {{GameEvent::VillagerCured, true},   {GameEvent::PlayerQuopped, false},
               {GameEvent::DiamondDropped, false}, {GameEvent::Dawn, true},
               {GameEvent::Dusk, false},           {GameEvent::ZwackelDestroyed, true}};
  for (const auto& c : cases) {
    Wave wave = sfx::makeEffect(c.event);
    double quarter = wave.seconds() / 4;
    double early = pitchOf(wave, 0, quarter), late = pitchOf(wave, 2 * quarter, 3 * quarter);
    if (c.rises) {
      EXPECT_GT(late, early * 1.2) << c.event;
    } else {
      EXPECT_LT(late, early / 1.2) << c.event;
    }
  }
}

TEST(SoundGenerator, TheSameRecipeMakesTheSameSamples) {
  for (const Expected& e : kExpected) {
    EXPECT_EQ(sfx::makeEffect(e.event).samples, sfx::makeEffect(e.event).samples) << e.event;
  }
}

TEST(SoundGenerator, AWaveSurvivesTheFileUnchanged) {
  Wave wave;
  wave.rate = 11025;
  wave.samples = {0, 1, -1, 32767, -32768, 1234, -4321};
  Wave back = sfx::decodeWav(sfx::encodeWav(wave));
  EXPECT_EQ(back.rate, 11025);
  EXPECT_EQ(back.samples, wave.samples);
  EXPECT_EQ(sfx::encodeWav(wave).size(), 44u + 2 * wave.samples.size());
}

TEST(SoundGenerator, TheReaderRefusesWhatItCannotPlay) {
  Wave wave;
  wave.samples = {1, 2, 3};
  const std::vector<std::uint8_t> good = sfx::encodeWav(wave);
  auto changed = [&](std::size_t at, std::uint8_t value) {
    auto bytes = good;
    bytes[at] = value;
    return bytes;
  };
  struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"not RIFF", changed(0, 'X')},
      {"not WAVE", changed(8, 'X')},
      {"compressed", changed(20, 3)},
      {"stereo", changed(22, 2)},
      {"8-bit", changed(34, 8)},
      {"cut short inside the samples", std::vector<std::uint8_t>(good.begin(), good.end() - 3)},
      {"no data chunk", std::vector<std::uint8_t>(good.begin(), good.begin() + 36)},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(sfx::decodeWav(c.bytes), sfx::BadWav) << c.what;
  }
}

}  // namespace
}  // namespace zw
