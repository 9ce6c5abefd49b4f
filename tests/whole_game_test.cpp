// Whole games played through the real title screen and game loop, with a scripted keyboard,
// clock and random stream: one won, one lost, and a new game after each.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "actors/actor.h"
#include "game/app.h"
#include "game/startup.h"
#include "game/title_screen.h"
#include "rules/game.h"
#include "support/recording_canvas.h"
#include "support/scripted_game.h"
#include "support/temp_dir.h"

namespace zw::test {
namespace {

// Keeps the calls of the frame being drawn and shows each finished frame to the test.
class FrameCanvas : public RecordingCanvas {
 public:
  void flip() override {
    RecordingCanvas::flip();
    ++frames;
    if (onFrame) onFrame(*this);
    calls.clear();
  }
  bool drewText(const std::string& prefix) const { return findText(prefix) != nullptr; }

  int frames = 0;
  std::function<void(FrameCanvas&)> onFrame;
};

// A 201 x 201 map: walled border, everything else Floor, with `row5` written into row 5 from
// column 0 on.
std::string mapText(const std::string& row5) {
  std::string text;
  for (int r = 0; r <= 200; ++r) {
    std::string line(201, r == 0 || r == 200 ? '1' : '0');
    line[0] = line[200] = '1';
    if (r == 5) std::copy(row5.begin(), row5.end(), line.begin());
    text += line;
    text += '\n';
  }
  return text;
}

struct PlayedGame : ScriptedGame<FrameCanvas> {
  explicit PlayedGame(const std::string& map) {
    game.mapPath = dir.write("map.txt", map);
    game.canvas.setBlend(kAlphaBlend);
    clock.now = 1000;
    clock.step = 40;  // every pass of the game loop is due for a tick
    // No villagers and no luring, so only the script and the Player decide what happens.
    game.difficulty.personCount = 1;
    game.difficulty.lure = 0;
  }

  // Program start on blank sheets: the first world is built from the test's map.
  void startUp() { zw::startUp(game, sheets); }

  int countTiles(int code) const {
    int n = 0;
    for (int v : game.tiles.cells()) n += v == code;
    return n;
  }

  TempDir dir;
};

TEST(WholeGame, WonThenNewGame) {
  // The Player starts at (40, 40) with 20 diamonds; 80 more lie east of it on its row, and the
  // Zwackel waits beyond them at cell [95, 5].
  std::string row5(86, '2');
  std::fill(row5.begin(), row5.begin() + 6, '0');
  row5[0] = '1';
  PlayedGame play(mapText(row5));
  Game& game = play.game;
  game.difficulty.startQuopplers = 1;
  play.startUp();
  // The first title pass draws its status colour and Zwackel picture; then the new game puts
  // the Zwackel at column 95, row 5.
  for (int v : {0, 0, 0, 3, 95, 5}) play.random.pushInt(v);

  int wonAtFrame = 0, gameFrames = 0, diamondsAtWin = 0, diamondsLater = 0, titleFrames = 0;
  bool sawWinBanner = false, rateShowsWin = false, newGameStarted = false;
  std::string tickerInNewGame;
  play.keyboard.state.press(Key::Enter);
  play.canvas.onFrame = [&](FrameCanvas& frame) {
    bool inGame = frame.drewText("Ticker:");
    if (!inGame) {
      // Back on the title screen after the win. The pass that ran the game drew its preset
      // block before the game; the next pass shows the win's growth on the rate line.
      if (wonAtFrame && !newGameStarted && ++titleFrames == 2) {
        rateShowsWin = frame.drewText("Mitoserate der Diamanten:400");
        play.keyboard.state.press(Key::Enter);
        newGameStarted = true;
      } else if (newGameStarted && gameFrames > 0) {
        play.keyboard.tap(Key::Escape);  // leaves the title screen: the program would end here
      }
      return;
    }
    ++gameFrames;
    play.keyboard.state.release(Key::Enter);
    if (newGameStarted) {
      tickerInNewGame = frame.findText("Ticker:")->text;
      play.keyboard.tap(Key::Escape);
      return;
    }
    play.keyboard.state.press(Key::D);
    if (!wonAtFrame && game.tickerText == "Zwackel vernichtet!") {
      wonAtFrame = gameFrames;
      diamondsAtWin = play.countTiles(Diamond);
    }
    if (wonAtFrame) sawWinBanner = sawWinBanner || frame.drewText("GESCHAFT");
    if (wonAtFrame && gameFrames == wonAtFrame + 200) {
      diamondsLater = play.countTiles(Diamond);
      play.keyboard.state.release(Key::D);
      play.keyboard.tap(Key::Escape);
    }
    if (gameFrames > 5000) play.keyboard.tap(Key::Escape);  // the win never came: give up
  };
  App(game).runUntilEnded();

  ASSERT_GT(wonAtFrame, 0) << "the Player never destroyed the Zwackel";
  EXPECT_TRUE(sawWinBanner);
  EXPECT_EQ(game.focusActor->kind, ActorKind::Player);
  // Destroying it scattered four diamonds, and from then on they multiply fast.
  EXPECT_GE(diamondsAtWin, 4);
  EXPECT_GT(diamondsLater, diamondsAtWin);
  EXPECT_TRUE(rateShowsWin);
  // The new game starts at the normal growth, keeps the ticker, and has its Zwackel back.
  EXPECT_EQ(tickerInNewGame, "Ticker:Zwackel vernichtet!");
  EXPECT_EQ(game.growthThreshold, 595);
  EXPECT_EQ(game.actors.first()->actorClass(), ActorClass::Zwackel);
}

TEST(WholeGame, LostThenNewGame) {
  PlayedGame play(mapText("1"));
  Game& game = play.game;
  game.difficulty.startQuopplers = 2;  // one Quoppler
  play.startUp();
  // The new game's Quoppler: row 5, column 12, heading west, 1 diamond; the Zwackel far away.
  for (double v : {5.0, 12.0, 7.0, 1.0}) play.random.pushReal(v);
  for (int v : {0, 0, 0, 3, 150, 150}) play.random.pushInt(v);

  int gameFrames = 0, lostAtFrame = 0;
  bool sawLossBanner = false, counterShowsQuoppler = false, newGameStarted = false;
  bool viewFollowsQuoppler = false;
  int dayCountBefore = -1;
  std::string tickerInNewGame;
  play.keyboard.state.press(Key::Enter);
  play.canvas.onFrame = [&](FrameCanvas& frame) {
    if (!frame.drewText("Ticker:")) {
      if (lostAtFrame && !newGameStarted) {
        dayCountBefore = game.daytime.dayCount;
        play.keyboard.state.press(Key::Enter);
        newGameStarted = true;
      } else if (newGameStarted && tickerInNewGame.size()) {
        play.keyboard.tap(Key::Escape);
      }
      return;
    }
    ++gameFrames;
    play.keyboard.state.release(Key::Enter);
    if (newGameStarted) {
      tickerInNewGame = frame.findText("Ticker:")->text;
      play.keyboard.tap(Key::Escape);
      return;
    }
    // The Player walks east into the Quoppler again and again.
    play.keyboard.state.press(Key::D);
    if (!lostAtFrame && game.focusActor->kind == ActorKind::Quoppler) lostAtFrame = gameFrames;
    if (lostAtFrame && gameFrames == lostAtFrame + 5) {
      sawLossBanner = frame.drewText("YOU ARE QUOPPED");
      const DrawCall* counter = frame.findText(":");
      counterShowsQuoppler = counter && counter->text == ":0";
      // The view is centred on the Quoppler now: its sprite sits in the middle of the window.
      for (const DrawCall& call : frame.of(DrawCall::Op::Image)) {
        if (call.image == play.sheets.sprites.get() && call.cell >= 16 && call.cell <= 23 &&
            call.x == 292 && call.y == 292) {
          viewFollowsQuoppler = true;
        }
      }
      play.keyboard.state.release(Key::D);
      play.keyboard.tap(Key::Escape);
    }
    if (gameFrames > 5000) play.keyboard.tap(Key::Escape);
  };
  App(game).runUntilEnded();

  ASSERT_GT(lostAtFrame, 0) << "the Quoppler never infected the Player";
  EXPECT_TRUE(sawLossBanner);
  EXPECT_TRUE(counterShowsQuoppler);
  EXPECT_TRUE(viewFollowsQuoppler);
  // A new game brings a new Player; ticker and day count carry over.
  EXPECT_EQ(game.focusActor->kind, ActorKind::Player);
  EXPECT_EQ(tickerInNewGame, "Ticker:You are Quopped!");
  EXPECT_EQ(game.daytime.dayCount, dayCountBefore);
}

}  // namespace
}  // namespace zw::test
