// The title screen: what it draws and where, the five presets, and the keys that start, resume,
// drop or end a game, played through with a scripted keyboard, clock and random stream.
#include "game/title_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/hud.h"
#include "rules/sheet_layout.h"
#include "rules/world_reset.h"
#include "rules/zwackel.h"
#include "support/app_passes.h"
#include "support/colour.h"
#include "support/temp_dir.h"
#include "support/watched_game.h"

namespace zw {
namespace {

using test::Colour;
using test::DrawCall;

// Runs the title screen one pass at a time on a recording canvas, then checks the drawing, the
// keys' effects and the state of the game. A pass draws its status lines, lets Enter or Space run
// a game to its end, applies the number keys, draws the preset block and presents its frame last.
// The game loop thus runs inside the pass, so a test that starts or resumes a game must first book
// an action that releases the key and taps Escape. The fixture's world and frame count carry on
// from pass to pass.
const Colour kWhite{255, 255, 255};

struct Line {
  std::string text;
  float x, y;
};

// A world as program start leaves it: built from a small map file of the test's own.
class TitleScreenTest : public ::testing::Test {
 protected:
  TitleScreenTest() {
    // The path must be set before the reset, which reads the map from it. The recording is then
    // emptied, and the limit on clock reads keeps a game that never ends from hanging the run.
    g.game.mapPath = dir.write("res/map.txt", "11111\n10201\n10001\n11111\n");
    resetWorld(g.game);
    g.canvas.reset();
    g.giveUpAfterClockReads(100000);
  }

  // One pass of the title screen, with only its own drawing recorded.
  void pass() {
    // Drops the recorded calls but not the frame count, which WatchedCanvas keeps itself. Actions
    // booked after the first pass are therefore placed relative to that count.
    g.canvas.reset();
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(test::titlePass(app));
  }

  const DrawCall& text(const std::string& prefix) {
    const DrawCall* call = g.canvas.findText(prefix);
    static const DrawCall kMissing{};
    EXPECT_NE(call, nullptr) << "no text starting with \"" << prefix << "\"";
    return call ? *call : kMissing;
  }

  void expectLines(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
      const DrawCall& drawn = text(line.text);
      // The search matches a prefix, so the whole text is compared as well: "Quoppler:5" would
      // also find "Quoppler:50".
      EXPECT_EQ(drawn.text, line.text);
      EXPECT_EQ(drawn.x, line.x) << line.text;
      EXPECT_EQ(drawn.y, line.y) << line.text;
      EXPECT_EQ(test::colourOf(drawn.color), kWhite) << line.text;
      EXPECT_EQ(drawn.scaleX, 1.0f) << line.text;
    }
  }

  struct Preset {
    Key key;
    std::string name;
    int persons, quopplers, greed, lure, rate, quopplerSpeed;
  };

  void expectPresetBlock(const Preset& p) {
    auto n = [](int v) { return std::to_string(v); };
    expectLines({
        {"Zahlentasten fuer Schwierigkeitsgrad: 1-5", 100, 220},
        {"Schwierigkeit:" + p.name, 120, 245},
        {"Personen:" + n(p.persons), 120, 260},
        {"Quoppler:" + n(p.quopplers), 120, 275},
        {"Gier:" + n(p.greed), 120, 290},
        {"Faszination der Zwackel:" + n(p.lure), 320, 260},
        {"Mitoserate der Diamanten:" + n(p.rate), 320, 275},
        {"Quoppler lauf geschwindigkeit:" + n(p.quopplerSpeed), 320, 290},
    });
  }

  std::string rateLine() { return text("Mitoserate der Diamanten:").text; }
  bool pausedLineShown() { return g.canvas.findText("Spiel Pausiert!") != nullptr; }
  // Only the game loop clears the screen.
  bool gameLoopRan() const { return !g.canvas.of(DrawCall::Op::Cls).empty(); }
  // Frames the game presented during the last pass; the pass presents its own last.
  int gameTicks() const { return int(g.canvas.of(DrawCall::Op::Flip).size()) - 1; }

  // Holds Enter for one pass: a new game runs for one tick and is left with Escape.
  void playOneTickOfANewGame(std::function<void()> duringTheGame = {}) {
    g.keyboard.state.press(Key::Enter);
    g.afterFrame(g.canvas.frames + 1, [this, duringTheGame] {
      // Calling an empty std::function throws, and the default argument is one.
      if (duringTheGame) duringTheGame();
      g.keyboard.state.release(Key::Enter);
      g.keyboard.tap(Key::Escape);
    });
    pass();
    // Two frames were presented in the pass, the game's and the title's, which leaves one tick.
    ASSERT_EQ(gameTicks(), 1);
  }

  test::TempDir dir;
  // Stands before app, which is built from its game and must not outlive it.
  test::WatchedGame g;
  App app{g.game};
};

TEST_F(TitleScreenTest, DrawsBackdropTitleAndSubtitle) {
  pass();
  // The backdrop has to be the very first call: it is opaque and covers the full 600 x 600, so
  // anything drawn earlier would vanish under it.
  const DrawCall& backdrop = g.canvas.calls.front();
  EXPECT_EQ(backdrop.op, DrawCall::Op::Rect);
  EXPECT_EQ(test::colourOf(backdrop.color), (Colour{169, 0, 0}));
  EXPECT_EQ(backdrop.alpha, 1.0f);
  EXPECT_EQ((std::vector<float>{backdrop.x, backdrop.y, backdrop.width, backdrop.height}),
            (std::vector<float>{0, 0, 600, 600}));

  const DrawCall& title = text("Zwackel");
  EXPECT_EQ(title.text, "Zwackel");
  EXPECT_EQ(title.x, 100);
  EXPECT_EQ(title.y, 10);
  EXPECT_EQ(title.scaleX, 4.0f);
  EXPECT_EQ(title.scaleY, 4.0f);
  EXPECT_EQ(test::colourOf(title.color), kWhite);

  const std::string kSubtitleStart = "Tag/Nacht spiel fuer den ";
  const DrawCall& subtitle = text(kSubtitleStart);
  // The rest of the subtitle is left open; the test asks only that something follows the fixed
  // start.
  EXPECT_GT(subtitle.text.size(), kSubtitleStart.size()) << "the contest is named";
  EXPECT_EQ(subtitle.x, 100);
  EXPECT_EQ(subtitle.y, 100);
  EXPECT_EQ(subtitle.scaleX, 1.0f);
  EXPECT_EQ(test::colourOf(subtitle.color), kWhite);
  EXPECT_EQ(g.canvas.calls.back().op, DrawCall::Op::Flip);
}

TEST_F(TitleScreenTest, StatusLineFlickersInThreeRandomComponents) {
  std::vector<RandomDraw> draws;
  // The generator keeps a pointer to this local vector and outlives it, so it is detached again
  // after the pass.
  g.random.recordInto(&draws);
  for (int v : {10, 20, 30}) g.random.pushInt(v);
  pass();
  g.random.recordInto(nullptr);
  const DrawCall& status = text("Eingabetaste fuer ein Neues Spiel!");
  EXPECT_EQ(test::colourOf(status.color), (Colour{10, 20, 30}));
  EXPECT_EQ(status.x, 100);
  EXPECT_EQ(status.y, 150);
  // The picture of the Zwackel draws a number too, so the list may be longer; the first three
  // belong to the colour.
  ASSERT_GE(draws.size(), 3u);
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(draws[n].kind, RandomDraw::Kind::Rand);
    EXPECT_EQ(draws[n].lo, 0);
    EXPECT_EQ(draws[n].hi, 255);
  }
}

// Reduced flashing draws both status lines of a paused game in one steady colour, pass after
// pass, and takes the same three draws for it, so the picture of the Zwackel after them is the
// one it would be.
TEST_F(TitleScreenTest, WithReducedFlashingTheStatusLinesKeepOneColour) {
  g.game.steadyColours = true;
  // Setting the flag is enough to get the status lines of a paused game; no game has to be played
  // first.
  g.game.gameActive = true;
  for (int round = 0; round < 3; ++round) {
    // The first component changes each round (10, 11, 12), so a colour still taken from the draws
    // would show up as a difference.
    for (int v : {10 + round, 20, 30, 4}) g.random.pushInt(v);  // the colour, then the picture
    pass();
    for (const char* line : {"Spiel Pausiert!", "oder Eingabetaste"}) {
      EXPECT_EQ(test::colourOf(text(line).color), test::colourOf(kSteadyColour)) << line;
    }
    // Nothing left over means all four numbers were taken. Had the colour skipped its three, the
    // picture would have received the first of them instead of the 4.
    EXPECT_EQ(g.random.pendingInts(), 0u) << "the colour's three draws and the picture's";
    const std::vector<DrawCall> pictures = g.canvas.of(DrawCall::Op::ImageRect);
    ASSERT_FALSE(pictures.empty());
    EXPECT_EQ(pictures.front().cell, kZwackelCells + 4);
  }
}

TEST_F(TitleScreenTest, ZwackelPictureShowsCells32To38) {
  // Both ends and the middle of the range 0 to 6, which give cells 32, 35 and 38.
  for (int drawn : {0, 3, 6}) {
    std::vector<RandomDraw> draws;
    g.random.recordInto(&draws);
    for (int v : {1, 2, 3, drawn}) g.random.pushInt(v);  // status colour, then the picture
    pass();
    g.random.recordInto(nullptr);
    ASSERT_GE(draws.size(), 4u);
    EXPECT_EQ(draws[3].lo, 0);
    EXPECT_EQ(draws[3].hi, 6);
    const DrawCall picture = g.canvas.of(DrawCall::Op::ImageRect).front();
    EXPECT_EQ(picture.cell, 32 + drawn);
  }
}

TEST_F(TitleScreenTest, MissionAndTipsWithTheirPictures) {
  pass();
  expectLines({
      {"Mission:", 100, 300},
      {"Finde und vernichte die Zwackel", 100, 320},
      {"Du must mindestens 100 Diamanten besitzen,", 155, 345},
      {"und dich mit der Zwackel vereinen.", 155, 360},
      {"Vorzugsweise am tage....", 155, 375},
      {"Tipps:", 100, 390},
      {"Diamanten vermehren sich, wenn sie in der Sonne liegen!", 120, 415},
      {"Pass auf, die Leute sammeln die Diamanten gerne ein...", 120, 435},
      {"Quopp breitet sich aus.", 120, 455},
      {"Wenn eine gequoppte Person eine normale Person beruert:", 110, 475},
      {"+ Halbieren sich die Diamanten der normalen Person", 120, 485},
      {"+ Hat die person keine Diamanten mehr wird sie quopped.", 120, 495},
      {"Achtung! gequoppte Personen sind unsichtbar bei Nacht!", 120, 515},
  });
  const auto pictures = g.canvas.of(DrawCall::Op::ImageRect);
  ASSERT_EQ(pictures.size(), 4u);
  const struct {
    const Image* sheet;
    float x, y, size;
  } expected[] = {{g.game.spriteSheet, 100, 340, 50},
                  {g.game.tileSheet, 100, 410, 20},
                  {g.game.spriteSheet, 100, 430, 20},
                  {g.game.spriteSheet, 100, 450, 20}};
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(pictures[n].image, expected[n].sheet) << "picture " << n;
    EXPECT_EQ(pictures[n].x, expected[n].x) << "picture " << n;
    EXPECT_EQ(pictures[n].y, expected[n].y) << "picture " << n;
    EXPECT_EQ(pictures[n].width, expected[n].size) << "picture " << n;
    EXPECT_EQ(pictures[n].height, expected[n].size) << "picture " << n;
  }
  // The first picture is left out, since its cell is drawn at random.
  EXPECT_EQ((std::vector<int>{pictures[1].cell, pictures[2].cell, pictures[3].cell}),
            (std::vector<int>{2, 0, 16}));  // diamond, villager, Quoppler
}

TEST_F(TitleScreenTest, PresetBlockShowsNormalAfterStart) {
  pass();
  expectPresetBlock({Key::Digit3, "Normal", 100, 5, 100, 100, 5, 1});
}

TEST_F(TitleScreenTest, EachNumberKeyAppliesItsPreset) {
  const Preset presets[] = {
      {Key::Digit1, "Sehr Leicht (sinnlos)", 100, 0, 10, 5, 50, 1},
      {Key::Digit2, "Leicht", 100, 0, 50, 50, 10, 1},
      {Key::Digit3, "Normal", 100, 5, 100, 100, 5, 1},
      {Key::Digit4, "Schwer", 100, 50, 200, 200, 5, 1},
      {Key::Digit5, "2x QuoppSpeed", 100, 60, 300, 300, 1, 2},
  };
  // The presets follow one another on the same game, so each must also overwrite what the one
  // before it set.
  for (const Preset& preset : presets) {
    SCOPED_TRACE(preset.name);
    g.keyboard.tap(preset.key);
    pass();
    expectPresetBlock(preset);
  }
  EXPECT_EQ(g.game.difficulty.quopplerSpeed, 2);
  EXPECT_EQ(g.game.difficulty.personSpeed, 1);
  // The rate line shows 600 minus this threshold: preset 5 shows 1, hence 599.
  EXPECT_EQ(g.game.growthThreshold, 599);
}

TEST_F(TitleScreenTest, SeveralNumberKeysInOnePassApplyInTheOrder1To5) {
  const struct {
    std::vector<Key> pressed;
    const char* decides;
  } cases[] = {{{Key::Digit5, Key::Digit1, Key::Digit3}, "2x QuoppSpeed"},
               {{Key::Digit4, Key::Digit2}, "Schwer"},
               {{Key::Digit2, Key::Digit1}, "Leicht"}};
  for (const auto& c : cases) {
    // Tapped out of order on purpose. The keys are applied from 1 to 5 and the last one applied
    // stays, so 5, 1, 3 ends with preset 5 and 2, 1 ends with preset 2.
    for (Key key : c.pressed) g.keyboard.tap(key);
    pass();
    EXPECT_EQ(g.game.difficulty.difficultyName, c.decides);
  }
}

TEST_F(TitleScreenTest, EnterSeedsFromTheClockMarksTheGameAndResetsTheWorldThenPlays) {
  // Holding the shared pointer keeps the old player alive, so the new one cannot get the same
  // address and the comparison below means something.
  const std::shared_ptr<Person> firstWorldPlayer = g.game.focusActor;
  // This cell is a wall in the map file, so finding Wall there afterwards proves that the reset
  // read the file again.
  g.game.tiles.set(0, 1, Diamond);  // changed since the map was read
  g.clock.now = 777000;
  bool seededBeforeAnythingElse = false;
  g.random.onSeed = [&] {
    // At the moment of seeding the game must not be marked yet and the old player must still be in
    // place; the mark and the reset come afterwards.
    seededBeforeAnythingElse = !g.game.gameActive && g.game.focusActor == firstWorldPlayer;
  };
  playOneTickOfANewGame();

  EXPECT_EQ(g.random.seeds, (std::vector<std::uint32_t>{777000}));
  EXPECT_TRUE(seededBeforeAnythingElse);
  EXPECT_TRUE(g.game.gameActive);
  ASSERT_NE(g.game.focusActor, firstWorldPlayer);
  EXPECT_EQ(g.game.focusActor->kind, ActorKind::Player);
  EXPECT_EQ(g.game.actors.first()->actorClass(), ActorClass::Zwackel);
  EXPECT_EQ(g.game.tiles.at(0, 1), Wall);          // the map was read again
  EXPECT_FLOAT_EQ(g.game.daytime.dayClock, 0.2f);  // one tick of a fresh day
  EXPECT_EQ(g.game.lastTickTime, 777000);
}

TEST_F(TitleScreenTest, SpaceResumesAPausedGameWithoutResetOrSeed) {
  playOneTickOfANewGame();
  const auto player = g.game.focusActor;
  const float clock = g.game.daytime.dayClock;
  pass();
  EXPECT_TRUE(pausedLineShown());
  EXPECT_EQ(text("oder Eingabetaste fuer ein neues Spiel!").y, 165);

  // A second goes by during the pause, yet the resumed tick moves the day on by its usual 0.2.
  g.clock.now += 1000;
  g.keyboard.state.press(Key::Space);
  g.afterFrame(g.canvas.frames + 1, [this] {
    g.keyboard.state.release(Key::Space);
    g.keyboard.tap(Key::Escape);
  });
  pass();
  EXPECT_EQ(gameTicks(), 1);
  // The one seed is from starting the game; resuming adds none, which would change the random
  // numbers that follow.
  EXPECT_EQ(g.random.seeds.size(), 1u);
  EXPECT_EQ(g.game.focusActor, player);
  EXPECT_EQ(g.game.daytime.dayClock, clock + 0.2f);
}

TEST_F(TitleScreenTest, EnterWhilePausedStartsANewGame) {
  playOneTickOfANewGame();
  // Held as a shared pointer so that the paused game's player stays alive and its address is not
  // used again.
  const auto pausedPlayer = g.game.focusActor;
  playOneTickOfANewGame();
  EXPECT_EQ(g.random.seeds.size(), 2u);
  EXPECT_NE(g.game.focusActor, pausedPlayer);
  EXPECT_FLOAT_EQ(g.game.daytime.dayClock, 0.2f);
}

TEST_F(TitleScreenTest, SpaceDoesNothingWithoutAGame) {
  // Held rather than tapped, so both passes find it down.
  g.keyboard.state.press(Key::Space);
  pass();
  pass();
  EXPECT_FALSE(gameLoopRan());
  EXPECT_FALSE(g.game.gameActive);
  EXPECT_FALSE(pausedLineShown());
}

TEST_F(TitleScreenTest, NumberKeyDropsAPausedGame) {
  playOneTickOfANewGame();
  const auto player = g.game.focusActor;
  const float clock = g.game.daytime.dayClock;
  g.keyboard.tap(Key::Digit2);
  // The key drops the game at once, but this pass had already drawn its status line; the next pass
  // is the first without it.
  pass();
  EXPECT_TRUE(pausedLineShown()) << "the status line is drawn before the keys are read";
  EXPECT_FALSE(g.game.gameActive);

  g.keyboard.state.press(Key::Space);
  pass();
  EXPECT_EQ(text("Eingabetaste fuer ein Neues Spiel!").y, 150);
  EXPECT_FALSE(pausedLineShown());
  EXPECT_FALSE(gameLoopRan()) << "Space resumes nothing";
  EXPECT_EQ(g.game.focusActor, player) << "the world stays until Enter";
  // Choosing a preset clears the mark alone. Player and day clock keep their values until a new
  // game resets the world.
  EXPECT_EQ(g.game.daytime.dayClock, clock);
}

TEST_F(TitleScreenTest, NumberKeyPressedDuringAResumedGameActsInTheSamePass) {
  playOneTickOfANewGame();
  g.keyboard.state.press(Key::Space);
  g.afterFrame(g.canvas.frames + 1, [this] {
    // Tapped while the game is running, the digit is still pending when the game returns. The same
    // pass then applies it, drops the game just resumed and shows the new preset in the block
    // drawn afterwards.
    g.keyboard.tap(Key::Digit4);
    g.keyboard.state.release(Key::Space);
    g.keyboard.tap(Key::Escape);
  });
  pass();
  EXPECT_EQ(gameTicks(), 1);
  EXPECT_FALSE(g.game.gameActive);
  EXPECT_EQ(text("Schwierigkeit:").text, "Schwierigkeit:Schwer");
}

TEST_F(TitleScreenTest, RateLineShowsTheGamesGrowthAfterReturning) {
  g.keyboard.tap(Key::Digit1);
  pass();
  EXPECT_EQ(rateLine(), "Mitoserate der Diamanten:50");
  // A new game sets its own growth, so the 50 of preset 1 gives way to 600 - 595 = 5.
  playOneTickOfANewGame();
  pass();
  EXPECT_EQ(rateLine(), "Mitoserate der Diamanten:5") << "every game starts at 595";

  // Runs after the game's first frame. Destroying the Zwackel wins the game and sets growth to
  // 200, shown as 600 - 200 = 400.
  playOneTickOfANewGame([this] { destroyZwackel(g.game); });
  pass();
  EXPECT_EQ(rateLine(), "Mitoserate der Diamanten:400") << "a won game grows at 200";
}

TEST_F(TitleScreenTest, TitleFramesWaitForTheDisplayAndGameFramesDoNot) {
  pass();
  EXPECT_EQ(g.canvas.flipsAtRefresh, 1);
  playOneTickOfANewGame();
  // The counter runs on across passes. The second pass presented two frames but raised it by one,
  // for the title's own frame.
  EXPECT_EQ(g.canvas.flipsAtRefresh, 2) << "the game's tick was presented at once";
  EXPECT_EQ(g.canvas.calls.back().op, DrawCall::Op::Flip);
}

TEST_F(TitleScreenTest, EscapeEndsTheTitleScreen) {
  g.keyboard.tap(Key::Escape);
  App(g.game).runUntilEnded();
  EXPECT_EQ(g.canvas.frames, 0) << "the test is made before the first pass";

  // No frame was presented above, so the count still starts from 0. Escape comes after the third
  // frame and is noticed before a fourth pass begins.
  g.tapAfterFrame(3, Key::Escape);
  App(g.game).runUntilEnded();
  EXPECT_EQ(g.canvas.frames, 3);
}

TEST_F(TitleScreenTest, EscapeThatLeavesAGameDoesNotEndTheProgram) {
  g.keyboard.state.press(Key::Enter);
  // Frame 1 is the game's and frame 2 the title's at the end of the same pass. The game uses up
  // this Escape, so the title screen carries on to frame 3 and ends with the second one, the game
  // still paused.
  g.afterFrame(1, [this] {  // the game's first frame
    g.keyboard.state.release(Key::Enter);
    g.keyboard.tap(Key::Escape);
  });
  g.tapAfterFrame(3, Key::Escape);  // the second title frame after the game
  app.runUntilEnded();
  EXPECT_EQ(g.canvas.frames, 3);
  EXPECT_TRUE(g.game.gameActive);
}

}  // namespace
}  // namespace zw
