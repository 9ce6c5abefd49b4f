// From events to sounds: how loud and where each event sounds, the game loop playing a tick's
// sounds and silencing them when the game is left, and M muting in a game and on the title
// screen without changing anything the rules do.
#include "game/sound_effects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app.h"
#include "game/game_loop.h"
#include "game/startup.h"
#include "game/title_screen.h"
#include "rules/player.h"
#include "support/app_passes.h"
#include "support/test_game.h"
#include "support/watched_game.h"
#include "support/zwackel_in_front.h"
#include "tools/trace_format/trace_state.h"

namespace zw {
namespace {

using test::centre;
using test::PlayedSound;

// sampleOf must return the row's index in kSoundEffects, so a row out of event order fails here.
// Each path is compared with the earlier ones only, which still covers every pair once.
TEST(SoundEffects, TheTableGivesEveryEventItsOwnFileInEventOrder) {
  std::vector<SampleFile> files = soundEffectFiles("/data");
  ASSERT_EQ(files.size(), kGameEventKinds);
  for (std::size_t i = 0; i < kSoundEffects.size(); ++i) {
    EXPECT_EQ(sampleOf(kSoundEffects[i].event), i);
    EXPECT_EQ(files[i].path, std::string("/data/sfx/") + kSoundEffects[i].fileName);
    EXPECT_EQ(files[i].maxPlaying, kSoundEffects[i].maxPlaying);
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(files[i].path, files[j].path);
  }
}

TEST(SoundEffects, EveryFileIsCopiedNextToTheBuiltProgram) {
  for (const SampleFile& file : soundEffectFiles(ZW_BINARY_DIR "/res")) {
    EXPECT_TRUE(std::filesystem::is_regular_file(file.path)) << file.path;
  }
}

// The expected volumes fit 1 - 0.75 * distance / 424.26, where 424.26 is the distance of (300,
// 300), with a floor of 0.25: 150 to the right gives 1 - 0.75 * 0.3536 = 0.7348. Pan follows dx
// alone, as 0.8 * dx / 300, and stops at 0.8 to either side, so -1000 pans like -300.
TEST(SoundEffects, AFarEventIsQuieterAndPannedToItsSide) {
  struct {
    int dx, dy;
    float volume, pan;
  } cases[] = {{0, 0, 1.0f, 0.0f},       {300, 300, 0.25f, 0.8f}, {-300, -300, 0.25f, -0.8f},
               {-1000, 0, 0.25f, -0.8f}, {150, 0, 0.7348f, 0.4f}, {0, 299, 0.4714f, 0.0f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(volumeAtOffset(c.dx, c.dy), c.volume, 0.01) << c.dx << ", " << c.dy;
    EXPECT_NEAR(panAtOffset(c.dx), c.pan, 1e-6) << c.dx;
  }
  // The last pair compared is 390 and 400, still short of the distance where the volume reaches
  // its floor. Further out neighbouring volumes are equal and the strict comparison would fail.
  for (int d = 0; d < 400; d += 10) EXPECT_GT(volumeAtOffset(d, 0), volumeAtOffset(d + 10, 0));
}

TEST(SoundEffects, ATicksEventsSoundRelativeToTheFocusAndLeaveTheListEmpty) {
  test::TestGame t;
  auto player = t.add<Player>(1000, 1000);
  t.game.focusActor = player;
  noteEvent(t.game, GameEvent::DiamondPickedUp, 1000, 1000);
  // The focus is at x 1000, so this event lies 150 to its right, which gives the offset (150, 0)
  // expected below.
  noteEvent(t.game, GameEvent::VillagerInfected, 1150, 1000);
  noteEverywhere(t.game, GameEvent::Dusk);
  playTickSounds(t.game);
  const std::vector<PlayedSound>& played = t.sound.played;
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].sample, sampleOf(GameEvent::DiamondPickedUp));
  EXPECT_EQ(played[0].volume, 1.0f);
  EXPECT_EQ(played[1].sample, sampleOf(GameEvent::VillagerInfected));
  EXPECT_EQ(played[1].volume, volumeAtOffset(150, 0));
  EXPECT_EQ(played[1].pan, panAtOffset(150));
  EXPECT_EQ(played[2].sample, sampleOf(GameEvent::Dusk));
  EXPECT_EQ(played[2].volume, 1.0f);
  EXPECT_EQ(played[2].pan, 0.0f);
  // An event left in the list would sound again on the next tick.
  EXPECT_TRUE(t.game.events.noted().empty());
}

// A Player on a diamond in an open world, a game loop that ticks in every pass.
class SoundInTheGameLoop : public testing::Test {
 protected:
  SoundInTheGameLoop() {
    test::addZwackel(game, 1500, 1500);
    game.difficulty.lure = 0;
    player = makeActor<Player>(game);
    player->x = player->y = centre(50);
    game.actors.addLast(player);
    game.focusActor = player;
    // The diamond lies on the tile the player stands on, so the first tick notes a pick-up without
    // any key being pressed.
    game.tiles.set(50, 50, Diamond);
    g.clock.step = 40;
    // gameStretch steps until the scene changes, so the clock reads are bounded in case the game
    // is never left.
    g.giveUpAfterClockReads(1000);
  }

  // Runs the loop for `frames` ticks, then leaves it with Escape.
  void play(int frames) {
    // The count starts from the frames already shown, so a test can call play more than once.
    // Escape has to be scheduled first, because gameStretch returns only after the game has been
    // left.
    g.tapAfterFrame(g.canvas.frames + frames, Key::Escape);
    test::gameStretch(app);
  }

  std::vector<std::size_t> samplesPlayed() const {
    std::vector<std::size_t> samples;
    for (const PlayedSound& s : g.sound.played) samples.push_back(s.sample);
    return samples;
  }

  test::WatchedGame g;
  Game& game = g.game;
  App app{game};
  std::shared_ptr<Player> player;
};

// Three ticks run but the diamond is there for the first one only, so a second sample would mean
// an old event was played again. The single stop comes from leaving the game.
TEST_F(SoundInTheGameLoop, PlaysWhatTheTickNotedOnceAndSilencesItWhenTheGameIsLeft) {
  play(3);
  EXPECT_EQ(samplesPlayed(), std::vector<std::size_t>{sampleOf(GameEvent::DiamondPickedUp)});
  EXPECT_EQ(g.sound.stops, 1);
  EXPECT_TRUE(game.events.noted().empty());
}

TEST_F(SoundInTheGameLoop, MMutesAndAGainUnmutes) {
  // Only one tick follows, so the key must take effect before that tick's sounds are played, or
  // the pick-up would be heard.
  g.keyboard.tap(Key::M);
  play(1);
  EXPECT_TRUE(g.sound.muted());
  EXPECT_TRUE(g.sound.played.empty());
  EXPECT_EQ(player->diamonds, 1) << "the pick-up itself happened";

  // The first stretch took the diamond, so a new one is needed for a second pick-up. The muted one
  // left no entry, which is why a single sample is expected at the end.
  game.tiles.set(50, 50, Diamond);
  g.keyboard.tap(Key::M);
  play(1);
  EXPECT_FALSE(g.sound.muted());
  EXPECT_EQ(samplesPlayed(), std::vector<std::size_t>{sampleOf(GameEvent::DiamondPickedUp)});
}

TEST_F(SoundInTheGameLoop, TwoPressesBetweenTicksLeaveTheSoundAsItWas) {
  // Two hits reach the loop together and must toggle twice. Treating them as one press would leave
  // the sound muted.
  g.keyboard.state.addHits(Key::M, 2);
  play(1);
  EXPECT_FALSE(g.sound.muted());
  EXPECT_EQ(g.sound.played.size(), 1u);
}

TEST_F(SoundInTheGameLoop, MutingSilencesWhatSoundsNow) {
  play(1);
  // Leaving the game has already stopped the sounds once, so the test compares against the count
  // at this point.
  int stopsBefore = g.sound.stops;
  game.sound.setMuted(true);
  EXPECT_EQ(g.sound.stops, stopsBefore + 1);
}

TEST(SoundOnTheTitleScreen, MMutesThereTooAndTheScreenItselfIsSilent) {
  test::WatchedGame g;
  zw::startUp(g.game, g.sheets);
  App app(g.game);
  g.keyboard.tap(Key::M);
  test::titlePass(app);
  EXPECT_TRUE(g.sound.muted());
  // A pass without a new press must keep the sound muted: one tap toggles once and is not read
  // again.
  test::titlePass(app);
  EXPECT_TRUE(g.sound.muted());
  g.keyboard.tap(Key::M);
  test::titlePass(app);
  EXPECT_FALSE(g.sound.muted());
  EXPECT_TRUE(g.sound.played.empty());
}

// Everything the rules decide, after every frame of a game on the shipped map with many
// Quopplers, with and without M pressed again and again.
struct RecordedGame {
  std::vector<std::string> states;
  std::vector<RandomDraw> draws;
  std::size_t soundsPlayed = 0;
};

RecordedGame playRecorded(bool pressM) {
  test::WatchedGame g;
  RecordedGame record;
  g.game.mapPath = ZW_SOURCE_DIR "/res/map.txt";
  // Recording starts before startUp, so random draws made while the first world is built are
  // compared too.
  g.random.recordInto(&record.draws);
  zw::startUp(g.game, g.sheets);
  applyDifficulty(g.game, 4);
  App app(g.game);
  app.beginNewGame(7);
  g.clock.step = 40;
  const int frames = 400;
  for (int frame = 1; frame <= frames; ++frame) {
    // The callbacks run later, inside the stepping loop below, while g and record are still alive.
    // The frame number is copied because the loop variable is gone by then.
    g.afterFrame(frame, [&g, &record, frame, pressM] {
      std::string state;
      sim::appendState(state, g.game);
      record.states.push_back(state);
      // D is held for the first half of every 40 frames and S for the second: frame 19 still
      // presses D, frame 20 changes to S. This and the Space hits do not depend on pressM, so both
      // runs get the same input except for M.
      g.keyboard.state.release(frame % 40 < 20 ? Key::S : Key::D);
      g.keyboard.state.press(frame % 40 < 20 ? Key::D : Key::S);
      if (frame % 5 == 0) g.keyboard.state.addHits(Key::Space, 1);
      // M toggles after frames 3, 6, 9 and so on, so muted and audible stretches alternate.
      if (pressM && frame % 3 == 0) g.keyboard.tap(Key::M);
    });
  }
  g.tapAfterFrame(frames, Key::Escape);
  while (app.scene() == Scene::Game) app.step();
  record.soundsPlayed = g.sound.played.size();
  return record;
}

TEST(SoundAndRules, MChangesNoResultOfTheRules) {
  RecordedGame plain = playRecorded(false);
  RecordedGame muting = playRecorded(true);
  // Without this check, two games that both ended early could still compare equal.
  ASSERT_EQ(plain.states.size(), 400u);
  EXPECT_EQ(muting.states, plain.states);
  // The loop below indexes both lists by the length of the plain one, so unequal lengths must end
  // the test here.
  ASSERT_EQ(muting.draws.size(), plain.draws.size());
  for (std::size_t i = 0; i < plain.draws.size(); ++i) {
    EXPECT_EQ(muting.draws[i].result, plain.draws[i].result) << "draw " << i;
  }
  EXPECT_GT(plain.soundsPlayed, 5u) << "the game made next to no sound: the test shows nothing";
  // Fewer sounds prove that the M presses really muted something, so the equal states above are
  // not those of two identical runs.
  EXPECT_LT(muting.soundsPlayed, plain.soundsPlayed);
}

}  // namespace
}  // namespace zw
