// The mixer on SDL's dummy and disk audio drivers: it loads the game's samples, limits the copies
// of each, says clearly which file it cannot load, falls silent without a device, and on the
// disk driver a Player walking over a diamond writes audible samples that M silences.
#include "platform/mixer/mixer_sound.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/game_loop.h"
#include "game/sound_effects.h"
#include "game/startup.h"
#include "platform/resource_error.h"
#include "rules/game.h"
#include "rules/player.h"
#include "support/app_passes.h"
#include "support/temp_dir.h"
#include "support/zwackel_in_front.h"

namespace zw {
namespace {

std::vector<SampleFile> shippedSamples() {
  std::vector<SampleFile> files = soundEffectFiles(ZW_SOURCE_DIR "/res");
  readSamples(files);
  return files;
}

// SDL reads the audio driver's environment variables when the mixer opens the device.
using test::ScopedVariable;

TEST(MixerSound, LimitsTheCopiesOfOneSampleAndTheChannels) {
  ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
  MixerSound mixer(shippedSamples());
  const std::size_t chime = sampleOf(GameEvent::DiamondPickedUp);
  for (int i = 0; i < 6; ++i) mixer.play(chime, 1.0f, 0.0f);
  EXPECT_EQ(mixer.sounding(), kSoundEffects[chime].maxPlaying);
  // The long ones, several times each: never more than the channels.
  for (int round = 0; round < 3; ++round) {
    for (std::size_t sample = 0; sample < kGameEventKinds; ++sample) mixer.play(sample, 1, 0);
  }
  EXPECT_EQ(mixer.sounding(), MixerSound::kChannels);
  mixer.stopAll();
  EXPECT_EQ(mixer.sounding(), 0);
}

TEST(MixerSound, MutingSilencesAndKeepsSilent) {
  ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
  MixerSound mixer(shippedSamples());
  mixer.play(sampleOf(GameEvent::ZwackelDestroyed), 1, 0);
  EXPECT_EQ(mixer.sounding(), 1);
  mixer.setMuted(true);
  EXPECT_EQ(mixer.sounding(), 0);
  mixer.play(sampleOf(GameEvent::ZwackelDestroyed), 1, 0);
  EXPECT_EQ(mixer.sounding(), 0);
  mixer.setMuted(false);
  mixer.play(sampleOf(GameEvent::ZwackelDestroyed), 1, 0);
  EXPECT_EQ(mixer.sounding(), 1);
}

TEST(MixerSound, ABrokenSampleIsNamed) {
  ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
  std::vector<SampleFile> files = shippedSamples();
  files[3].path = "somewhere/broken.wav";
  files[3].bytes = "RIFF this is no sound";
  try {
    MixerSound mixer(files);
    ADD_FAILURE() << "a broken sample was loaded";
  } catch (const ResourceError& e) {
    EXPECT_THAT(e.what(), testing::HasSubstr("cannot load somewhere/broken.wav: "));
  }
}

// Sound files are read like every file the game is handed: only regular files of a size a sound
// can have, with the system's reason when that fails, on a machine without sound too.
TEST(SampleFiles, AFileThatCannotBeReadIsNamedWithTheReason) {
  test::TempDir dir;
  const std::string big = dir.write("big.wav", std::string(kMaxSampleBytes + 1, 'x'));
  const std::string folder = (dir.path() / "folder.wav").string();
  std::filesystem::create_directories(folder);
  const std::string missing = (dir.path() / "missing.wav").string();
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {missing, "No such file or directory"},
      {folder, "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {big, "larger than 1048576 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::vector<SampleFile> files = soundEffectFiles(ZW_SOURCE_DIR "/res");
    files[5].path = c.path;
    try {
      readSamples(files);
      ADD_FAILURE() << "read";
    } catch (const ResourceError& e) {
      EXPECT_EQ(std::string(e.what()), "cannot read " + c.path + ": " + c.reason);
    }
  }
}

TEST(MixerSound, WithoutADeviceTheGamePlaysSilentlyAndSaysSoInOneLine) {
  ScopedVariable driver("SDL_AUDIODRIVER", "no-such-driver");
  std::string whyNot;
  std::unique_ptr<Sound> sound = openSoundOrSilence(shippedSamples(), whyNot);
  EXPECT_NE(dynamic_cast<SilentSound*>(sound.get()), nullptr);
  EXPECT_NE(whyNot.find("no sound"), std::string::npos) << whyNot;
  EXPECT_EQ(whyNot.find('\n'), std::string::npos) << whyNot;
  sound->play(0, 1, 0);  // and nothing breaks
}

TEST(MixerSound, WithADeviceThereIsNothingToSay) {
  ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
  std::string whyNot = "stale";
  std::unique_ptr<Sound> sound = openSoundOrSilence(shippedSamples(), whyNot);
  EXPECT_NE(dynamic_cast<MixerSound*>(sound.get()), nullptr);
  EXPECT_EQ(whyNot, "");
}

// --- The whole way, onto the disk driver ---------------------------------------------------------

class RealClock : public Clock {
 public:
  std::int32_t milliSecs() override { return static_cast<std::int32_t>(SDL_GetTicks()); }
  void idle() override { SDL_Delay(1); }
};

// Holds D, taps M if asked, and presses Escape once `done` says so. A game that never gets
// there is left after ten seconds, and the test then fails on what it finds.
class PlayerAtTheKeys : public ScriptedKeyboard {
 public:
  explicit PlayerAtTheKeys(bool mute) : giveUpAt_(SDL_GetTicks() + 10000) {
    state.press(Key::D);
    if (mute) tap(Key::M);
  }
  int keyHit(Key key) override {
    if (key == Key::Escape && (done() || SDL_TICKS_PASSED(SDL_GetTicks(), giveUpAt_))) return 1;
    return ScriptedKeyboard::keyHit(key);
  }

  std::function<bool()> done;

 private:
  std::uint32_t giveUpAt_;
};

struct DiskOutput {
  std::size_t frames = 0;  // stereo sample frames written
  double peak = 0;         // largest magnitude, as a share of full scale
};

// The Player walks east onto a diamond one tile away, in a real game loop on the real clock,
// with every sound written by the disk driver into a file, which is then measured.
DiskOutput playOntoADiamond(bool mute) {
  test::TempDir dir;
  const std::string file = (dir.path() / "output.raw").string();
  {
    ScopedVariable driver("SDL_AUDIODRIVER", "disk");
    ScopedVariable output("SDL_DISKAUDIOFILE", file);
    MixerSound mixer(shippedSamples());
    NullCanvas canvas;
    PlayerAtTheKeys keyboard(mute);
    RealClock clock;
    ScriptedRandom random;
    SpriteSheets sheets = blankSpriteSheets();
    Game game({canvas, keyboard, clock, random, mixer});
    game.spriteSheet = sheets.sprites.get();
    game.tileSheet = sheets.tiles.get();
    game.difficulty.lure = 0;
    test::addZwackel(game, 1500, 1500);
    auto player = makeActor<Player>(game);
    player->x = player->y = 8 * 50 + 4;
    game.actors.addLast(player);
    game.focusActor = player;
    game.tiles.set(51, 50, Diamond);
    App app(game);
    // The player stays until the chime has sounded out, or for as long as it would have.
    std::uint32_t pickedUpAt = 0;
    keyboard.done = [&] {
      if (player->diamonds == 0) return false;
      if (pickedUpAt == 0) pickedUpAt = SDL_GetTicks();
      return mixer.sounding() == 0 && SDL_TICKS_PASSED(SDL_GetTicks(), pickedUpAt + 600);
    };
    test::gameStretch(app);
    EXPECT_EQ(player->diamonds, 1);
  }
  const std::string bytes = test::readFile(file);
  DiskOutput out;
  out.frames = bytes.size() / 4;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    auto sample = std::int16_t(std::uint8_t(bytes[i]) | std::uint8_t(bytes[i + 1]) << 8);
    double level = std::abs(int(sample)) / 32767.0;
    out.peak = std::max(out.peak, level);
  }
  return out;
}

TEST(MixerSound, WalkingOverADiamondIsHeardOnTheDiskDriver) {
  DiskOutput out = playOntoADiamond(false);
  ASSERT_GT(out.frames, 44100u / 4) << "the driver wrote next to nothing";
  // The chime's peak is 0.7 at full volume; the mixer may scale it a little.
  EXPECT_GT(out.peak, 0.3);
  EXPECT_LT(out.peak, 0.99);
}

TEST(MixerSound, MSilencesTheDiamondOnTheDiskDriver) {
  DiskOutput out = playOntoADiamond(true);
  ASSERT_GT(out.frames, 44100u / 4) << "the driver wrote next to nothing";
  EXPECT_EQ(out.peak, 0.0);
}

}  // namespace
}  // namespace zw
