// The desktop game around its App, in a real window on SDL's dummy video driver: the help card
// over the title screen and a game changes no frame, key count or random draw of the game; it
// opens by itself on the very first start only; R on it switches reduced flashing, which is
// remembered; F12 saves the frame as a PNG (one for the presses of a frame); the window's title
// says what it should, and in fullscreen the title screen says "F1: Hilfe" itself and a notice
// says where a screenshot went.
#include "main/desktop_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/startup.h"
#include "main/settings_store.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/screen_fit.h"
#include "platform/sdl/screen.h"
#include "rules/game.h"
#include "support/colour.h"
#include "support/dummy_window.h"
#include "support/temp_dir.h"
#include "tools/trace_format/trace_state.h"

namespace zw {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// What a played session showed and decided.
struct Played {
  std::vector<std::uint64_t> frames;  // a hash of the game's picture after each shown frame
  std::vector<std::string> states;    // the game's state after each tick
  std::vector<RandomDraw> draws;
  int cardFrames = 0;
  bool cardDarkenedTheOutput = false;
  // For each shown frame: whether it was a title frame, and whether the output showed the
  // "F1: Hilfe" hint over it.
  std::vector<bool> onTitle;
  std::vector<bool> hinted;
  // What the output showed in the bottom left corner, where a notice says where a screenshot went.
  std::vector<std::uint32_t> corner;
  std::vector<std::string> titles;
};

std::uint64_t hashOf(const std::vector<std::uint8_t>& pixels) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  for (std::uint8_t byte : pixels) hash = (hash ^ byte) * 0x100000001B3ULL;
  return hash;
}

class DesktopSessionTest : public test::DummyWindowTest {
 protected:
  void SetUp() override {
    DummyWindowTest::SetUp();
    if (IsSkipped()) return;
    start();
  }

  // Program start, as every run begins: the same clock, generator and world.
  void start() {
    clock = ScriptedClock();
    clock.step = 40;  // every pass of the game loop is due for a tick
    random = std::make_unique<GameRandom>();
    game = std::make_unique<Game>(
        Platform{window->canvas(), window->keyboard(), clock, *random, sound});
    game->mapPath = std::string(ZW_SOURCE_DIR) + "/tests/golden/map.txt";
    startUp(*game, sheets);
    app = std::make_unique<App>(*game);
  }

  // A settings file as a player who has seen the help before leaves it.
  void helpSeenBefore() {
    PlayerSettings seen;
    seen.helpSeen = true;
    store().save(seen);
  }

  SettingsStore store() {
    return SettingsStore(home.path() / "config" / "zwackel",
                         [this](const std::string& m) { told.push_back(m); });
  }

  // Plays a session on the title screen and in a game, step by step as the game's main loop
  // does; `atFrame` says what the player does after a frame of the game (counted from 1), or as
  // soon as the help card that frame opened is closed again, `onCard` what after a frame of the
  // card (counted from 1 over the session).
  Played play(const std::map<int, std::function<void()>>& atFrame,
              std::function<void(int cardFrame)> onCard = {}) {
    Played played;
    start();
    game->random.recordInto(&played.draws);
    SettingsStore settings = store();
    DesktopSession session(*window, *app, settings, home.path() / "pictures");
    int frames = 0;
    std::function<void()> afterTheCard;
    for (int step = 0; step < 5000; ++step) {
      const std::optional<StepResult> result = session.step();
      played.titles.push_back(window->title());
      if (!result) {
        ++played.cardFrames;
        noteWhetherTheCardDarkens(played);
        if (onCard) onCard(played.cardFrames);
      } else if (*result == StepResult::Ended) {
        break;
      } else if (*result == StepResult::TitleShown || *result == StepResult::TickShown) {
        if (*result == StepResult::TickShown) {
          std::string state;
          sim::appendState(state, *game);
          played.states.push_back(state);
        }
        played.frames.push_back(hashOf(window->screen().canvas().readPixels()));
        played.onTitle.push_back(*result == StepResult::TitleShown);
        played.hinted.push_back(hintOnOutput());
        played.corner.push_back(shownAt(20, 589));
        if (auto action = atFrame.find(++frames); action != atFrame.end()) {
          afterTheCard = action->second;
        }
      }
      if (afterTheCard && !session.cardOpen()) std::exchange(afterTheCard, {})();
    }
    session.finish();
    game->random.recordInto(nullptr);
    return played;
  }

  // The panel darkens what lies under it.
  void noteWhetherTheCardDarkens(Played& played) {
    const std::uint32_t shown = window->screen().shownPixel(300, 90);
    const std::vector<std::uint8_t> picture = window->screen().canvas().readPixels();
    const std::size_t at = (std::size_t{90} * 600 + 300) * 4;
    if ((shown >> 24) < picture[at] || ((shown >> 16) & 0xFF) < picture[at + 1]) {
      played.cardDarkenedTheOutput = true;
    }
  }

  // Whether the output shows the hint's dark panel in the bottom right corner, where the picture
  // under it is not dark.
  bool hintOnOutput() {
    int width = 0, height = 0;
    window->pixelSize(&width, &height);
    const ScreenFit fit = fitScreen(width, height, 600, 600);
    const int x = 512, y = 568;  // inside the panel, before its text
    const std::uint32_t shown =
        window->screen().shownPixel(fit.x + x * fit.width / 600, fit.y + y * fit.height / 600);
    const std::vector<std::uint8_t> picture = window->screen().canvas().readPixels();
    const std::size_t at = (std::size_t(y) * 600 + std::size_t(x)) * 4;
    const bool darkShown = (shown >> 24) < 40 && ((shown >> 16) & 0xFF) < 40;
    return darkShown && picture[at] + picture[at + 1] + picture[at + 2] > 120;
  }

  // What the output shows where the picture's pixel (x, y) lands.
  std::uint32_t shownAt(int x, int y) {
    int width = 0, height = 0;
    window->pixelSize(&width, &height);
    const ScreenFit fit = fitScreen(width, height, 600, 600);
    return window->screen().shownPixel(fit.x + x * fit.width / 600, fit.y + y * fit.height / 600);
  }

  static void tap(SDL_Scancode key) {
    pushKey(SDL_KEYDOWN, key);
    pushKey(SDL_KEYUP, key);
  }

  // Title frames, then a game walked east, left with Escape, resumed, and the program ended.
  std::map<int, std::function<void()>> session(std::map<int, std::function<void()>> more = {}) {
    std::map<int, std::function<void()>> steps = {
        {3, [] { pushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN); }},
        {5, [] { pushKey(SDL_KEYUP, SDL_SCANCODE_RETURN), pushKey(SDL_KEYDOWN, SDL_SCANCODE_D); }},
        {30, [] { pushKey(SDL_KEYUP, SDL_SCANCODE_D), tap(SDL_SCANCODE_ESCAPE); }},
        {34, [] { pushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE); }},
        {36, [] { pushKey(SDL_KEYUP, SDL_SCANCODE_SPACE); }},
        {50, [] { tap(SDL_SCANCODE_ESCAPE); }},
        {52, [] { tap(SDL_SCANCODE_ESCAPE); }},
    };
    for (auto& [frame, action] : more) steps[frame] = action;
    return steps;
  }

  test::TempDir home;
  test::ScopedVariable configHome{"XDG_CONFIG_HOME", (home.path() / "config").string()};
  ScriptedClock clock;
  std::unique_ptr<GameRandom> random;
  SilentSound sound;
  SpriteSheets sheets = blankSpriteSheets();
  std::unique_ptr<Game> game;
  std::unique_ptr<App> app;
  std::vector<std::string> told;
};

// The card lies over the title screen (frame 2) and over the game (frame 12), is closed with F1
// and with Escape, and keys pressed while it is up count nowhere.
TEST_F(DesktopSessionTest, TheHelpCardChangesNoFrameKeyOrDrawOfTheGame) {
  helpSeenBefore();
  const Played plain = play(session());
  const Played withCard =
      play(session({{2, [] { tap(SDL_SCANCODE_F1); }}, {12, [] { tap(SDL_SCANCODE_F1); }}}),
           [](int cardFrame) {
             // Game keys pressed over the card go to the card; the Escape after the fifth frame
             // closes the first card in the sixth, F1 the second in the eleventh.
             if (cardFrame == 2 || cardFrame == 8) tap(SDL_SCANCODE_SPACE);
             if (cardFrame == 3) tap(SDL_SCANCODE_4);
             if (cardFrame == 5) tap(SDL_SCANCODE_ESCAPE);
             if (cardFrame == 10) tap(SDL_SCANCODE_F1);
           });
  EXPECT_EQ(withCard.cardFrames, 11);
  EXPECT_TRUE(withCard.cardDarkenedTheOutput);
  ASSERT_FALSE(plain.states.empty());
  EXPECT_EQ(withCard.frames, plain.frames);
  EXPECT_EQ(withCard.states, plain.states);
  ASSERT_EQ(withCard.draws.size(), plain.draws.size());
  for (std::size_t i = 0; i < plain.draws.size(); ++i) {
    EXPECT_EQ(withCard.draws[i].result, plain.draws[i].result) << "draw " << i;
  }
  EXPECT_EQ(game->difficulty.difficultyName, "Normal") << "the 4 pressed over the card counted";
}

// The window's title says how to open the help. In fullscreen, where it cannot be seen, the title
// screen shows "F1: Hilfe" over its picture instead (a game does not), and the game's own
// pictures, states and random draws are those of a window.
TEST_F(DesktopSessionTest, InFullscreenTheTitleScreenSaysHowToOpenTheHelp) {
  helpSeenBefore();
  const Played windowed = play(session());
  const Played full = play(session({{1, [] { tap(SDL_SCANCODE_F11); }}}));
  if (!window->fullscreen()) GTEST_SKIP() << "the video driver has no fullscreen";
  EXPECT_EQ(std::count(windowed.hinted.begin(), windowed.hinted.end(), true), 0);
  int hintedTitles = 0, hintedGames = 0;
  for (std::size_t i = 0; i < full.hinted.size(); ++i) {
    if (full.hinted[i]) ++(full.onTitle[i] ? hintedTitles : hintedGames);
  }
  EXPECT_GT(hintedTitles, 3) << "before the game, paused and after it";
  EXPECT_EQ(hintedGames, 0);
  EXPECT_EQ(full.frames, windowed.frames);
  EXPECT_EQ(full.states, windowed.states);
  ASSERT_EQ(full.draws.size(), windowed.draws.size());
  for (std::size_t i = 0; i < windowed.draws.size(); ++i) {
    EXPECT_EQ(full.draws[i].result, windowed.draws[i].result) << "draw " << i;
  }
}

TEST_F(DesktopSessionTest, TheCardOpensByItselfOnTheVeryFirstStartOnly) {
  int cards = 0;
  auto close = [&](int cardFrame) {
    if (cardFrame == 1) ++cards, tap(SDL_SCANCODE_ESCAPE);
  };
  play({{3, [] { tap(SDL_SCANCODE_ESCAPE); }}}, close);
  EXPECT_EQ(cards, 1) << "a first start";
  EXPECT_TRUE(store().settings().helpSeen);
  play({{3, [] { tap(SDL_SCANCODE_ESCAPE); }}}, close);
  EXPECT_EQ(cards, 1) << "the second start shows no card";
}

TEST_F(DesktopSessionTest, ROnTheCardSwitchesReducedFlashingAndItIsRemembered) {
  helpSeenBefore();
  play({{1, [] { tap(SDL_SCANCODE_F1); }}, {3, [] { tap(SDL_SCANCODE_ESCAPE); }}},
       [](int cardFrame) {
         if (cardFrame == 1) tap(SDL_SCANCODE_R);
         if (cardFrame == 2) tap(SDL_SCANCODE_F1);
       });
  EXPECT_TRUE(game->steadyColours);
  EXPECT_TRUE(store().settings().steadyColours);
}

TEST_F(DesktopSessionTest, F12SavesTheFrameAsAPngAndTheTitleSaysWhere) {
  helpSeenBefore();
  const Played played =
      play(session({{8, [] { tap(SDL_SCANCODE_F12); }}, {9, [] { tap(SDL_SCANCODE_F12); }}}));
  std::vector<fs::path> saved;
  for (const auto& entry : fs::directory_iterator(home.path() / "pictures")) {
    saved.push_back(entry.path());
  }
  ASSERT_EQ(saved.size(), 2u) << "two screenshots, neither overwriting the other";
  std::sort(saved.begin(), saved.end());
  EXPECT_THAT(saved[0].filename().string(), testing::MatchesRegex("Zwackel-[-0-9]+\\.png"));
  const std::string bytes = test::readFile(saved[0]);
  const Picture picture =
      decodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  EXPECT_EQ(picture.width, 600);
  EXPECT_EQ(picture.height, 600);
  // The frame shown when F12 was pressed is the one saved (the frame after it, as the key is read
  // during the next step).
  EXPECT_EQ(hashOf(picture.rgba), played.frames[8]);
  bool said = false;
  for (const std::string& title : played.titles) {
    said = said || title.find("Bild gespeichert: " + (home.path() / "pictures").string()) !=
                       std::string::npos;
  }
  EXPECT_TRUE(said);
}

// Presses that come within one frame take one picture, of that frame; the title says so.
TEST_F(DesktopSessionTest, F12PressedThriceInOneFrameSavesOnePictureAndSaysSo) {
  helpSeenBefore();
  const Played played = play(session({{8, [] {
                                         for (int press = 0; press < 3; ++press) {
                                           tap(SDL_SCANCODE_F12);
                                         }
                                       }}}));
  ASSERT_EQ(test::filesIn(home.path() / "pictures").size(), 1u);
  bool said = false;
  for (const std::string& title : played.titles) {
    said = said || title.find("(3 x F12, ein Bild je Frame)") != std::string::npos;
  }
  EXPECT_TRUE(said);
}

// In fullscreen the title cannot say where a screenshot went: a notice over the picture says it
// for a while, and the game's own pictures, states and random draws are as without it.
TEST_F(DesktopSessionTest, InFullscreenANoticeOverThePictureSaysWhereTheScreenshotWent) {
  helpSeenBefore();
  const auto fullscreen = [] { tap(SDL_SCANCODE_F11); };
  const auto screenshot = [] { tap(SDL_SCANCODE_F12); };
  const Played windowed = play(session());
  const Played windowedSaved = play(session({{8, screenshot}}));
  EXPECT_EQ(windowedSaved.corner, windowed.corner) << "a window's title says it";
  const Played full = play(session({{1, fullscreen}}));
  if (!window->fullscreen()) GTEST_SKIP() << "the video driver has no fullscreen";
  const Played fullAgain = play(session());  // the window stays in fullscreen
  const Played saved = play(session({{8, screenshot}}));
  ASSERT_TRUE(window->fullscreen());
  ASSERT_EQ(saved.corner.size(), fullAgain.corner.size());
  ASSERT_GT(saved.corner.size(), 15u);
  // F12 after the eighth frame is read in the ninth step, which saves that frame; the notice's
  // dark panel shows from the tenth frame on.
  for (std::size_t i = 0; i < 15; ++i) {
    EXPECT_EQ(saved.corner[i] != fullAgain.corner[i], i >= 9) << "frame " << i + 1;
  }
  EXPECT_EQ(saved.frames, full.frames);
  EXPECT_EQ(saved.states, full.states);
  ASSERT_EQ(saved.draws.size(), full.draws.size());
  for (std::size_t i = 0; i < full.draws.size(); ++i) {
    EXPECT_EQ(saved.draws[i].result, full.draws[i].result) << "draw " << i;
  }
}

TEST_F(DesktopSessionTest, TheTitleSaysHowToOpenTheHelpAndThatTheSoundIsOff) {
  helpSeenBefore();
  const Played played = play(session({{40, [] { tap(SDL_SCANCODE_M); }}}));
  // The title screen, the game, paused on the title screen, resumed, muted in the game, and the
  // title screen again.
  const std::vector<std::string> expected = {"Zwackel - F1: Hilfe", "Zwackel",
                                             "Zwackel - F1: Hilfe", "Zwackel",
                                             "Zwackel (stumm)",     "Zwackel - F1: Hilfe (stumm)"};
  std::vector<std::string> distinct;
  for (const std::string& title : played.titles) {
    if (distinct.empty() || distinct.back() != title) distinct.push_back(title);
  }
  EXPECT_EQ(distinct, expected);
  EXPECT_FALSE(store().settings().soundOn) << "M is remembered";
}

// What a run changed is what the next start reads: sound (M), fullscreen (F11) and the window's
// size, written at the latest when the run ends.
TEST_F(DesktopSessionTest, SoundFullscreenAndSizeChosenInARunAreReadAtTheNextStart) {
  helpSeenBefore();
  play(session({{8, [] { tap(SDL_SCANCODE_M); }},
                {10, [this] { window->resize(800, 700); }},
                {40, [] { tap(SDL_SCANCODE_F11); }}}));
  if (!window->fullscreen()) GTEST_SKIP() << "the video driver has no fullscreen";
  const PlayerSettings next = store().settings();
  EXPECT_FALSE(next.soundOn);
  EXPECT_TRUE(next.fullscreen);
  EXPECT_EQ(next.windowWidth, 800);
  EXPECT_EQ(next.windowHeight, 700);
  EXPECT_TRUE(next.helpSeen);
}

// `--mute` on the command line silences this run only: the file keeps the sound on, even when
// the player changes something else.
TEST_F(DesktopSessionTest, ACommandLineChoiceIsNotRemembered) {
  helpSeenBefore();
  start();
  game->sound.setMuted(true);  // as --mute does before the session starts
  SettingsStore settings = store();
  DesktopSession session(*window, *app, settings, std::nullopt);
  game->steadyColours = true;  // a change of the player's
  session.step();
  session.finish();
  EXPECT_TRUE(store().settings().soundOn);
  EXPECT_TRUE(store().settings().steadyColours);
}

}  // namespace
}  // namespace zw
