// The game window on SDL's dummy video driver: how its key, focus and quit events become held
// keys and counted presses, keys taken by their place on remapped layouts, the sizes it opens
// at, how a resized or fullscreen window shows the picture, and that a minimised one shows
// nothing.
#include "platform/sdl/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app.h"
#include "game/startup.h"
#include "platform/sdl/screen.h"
#include "rules/game.h"
#include "rules/world_reset.h"
#include "support/app_passes.h"
#include "support/colour.h"
#include "support/dummy_window.h"
#include "support/printers.h"
#include "support/watched_game.h"

namespace zw {
namespace {

using test::rgba;

class WindowTest : public test::DummyWindowTest {
 protected:
  // Fills the picture with one colour and presents it.
  void showPicture(std::uint32_t colour) {
    Canvas& canvas = window->canvas();
    canvas.cls();
    canvas.setColor(int(colour >> 24), int((colour >> 16) & 0xFF), int((colour >> 8) & 0xFF));
    canvas.drawRect(0, 0, 600, 600);
    canvas.flip();
  }
  std::uint32_t shown(int x, int y) { return window->screen().shownPixel(x, y); }
};

constexpr std::uint32_t kBlack = rgba(0, 0, 0);
constexpr std::uint32_t kRed = rgba(200, 0, 0);
constexpr std::uint32_t kBlue = rgba(0, 0, 200);

// --- Keys ---

TEST_F(WindowTest, KeyDownAndKeyHitReadPendingEventsFirst) {
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
  EXPECT_EQ(keyboard().pendingHits(Key::W), 0) << "nothing has read the queue yet";
  EXPECT_TRUE(keyboard().keyDown(Key::W));
  frame();
  pushKey(SDL_KEYUP, SDL_SCANCODE_W);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
  EXPECT_EQ(keyboard().keyHit(Key::W), 2);
  frame();
  pushKey(SDL_KEYUP, SDL_SCANCODE_W);
  EXPECT_FALSE(keyboard().keyDown(Key::W));
  EXPECT_EQ(keyboard().keyHit(Key::W), 0);
}

TEST_F(WindowTest, AutoRepeatAddsNoPresses) {
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  for (int i = 0; i < 5; ++i) {
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_UNKNOWN, KMOD_NONE, true);
  }
  EXPECT_EQ(keyboard().keyHit(Key::Space), 1);
  EXPECT_TRUE(keyboard().keyDown(Key::Space));
}

TEST_F(WindowTest, KeypadEnterAndReturnAreOneKey) {
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER);
  frame();
  pushKey(SDL_KEYUP, SDL_SCANCODE_KP_ENTER);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
  EXPECT_EQ(keyboard().keyHit(Key::Enter), 2);
  EXPECT_TRUE(keyboard().keyDown(Key::Enter));
}

TEST_F(WindowTest, KeysTheGameDoesNotKnowAreIgnored) {
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_F1);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_A);
  EXPECT_EQ(keyboard().keyHit(Key::A), 1);
  for (Key key : {Key::Enter, Key::Escape, Key::Space, Key::Digit1, Key::Digit2, Key::Digit3,
                  Key::Digit4, Key::Digit5, Key::D, Key::S, Key::W}) {
    EXPECT_EQ(keyboard().pendingHits(key), 0) << key;
  }
}

// What a layout prints on a key does not matter, only where the key sits.
TEST_F(WindowTest, KeysAreTakenByTheirPlaceOnRemappedLayouts) {
  const struct {
    const char* layout;
    SDL_Scancode place;
    SDL_Keycode printed;
    std::optional<Key> game;
  } cases[] = {
      {"AZERTY", SDL_SCANCODE_W, SDLK_z, Key::W},
      {"AZERTY", SDL_SCANCODE_A, SDLK_q, Key::A},
      {"AZERTY", SDL_SCANCODE_Q, SDLK_a, std::nullopt},
      {"AZERTY", SDL_SCANCODE_Z, SDLK_w, std::nullopt},
      {"AZERTY", SDL_SCANCODE_1, SDLK_AMPERSAND, Key::Digit1},
      {"AZERTY", SDL_SCANCODE_2, SDLK_UNKNOWN + 0xE9, Key::Digit2},  // e acute
      {"QWERTZ", SDL_SCANCODE_Z, SDLK_y, std::nullopt},
      {"QWERTZ", SDL_SCANCODE_Y, SDLK_z, std::nullopt},
      {"Dvorak", SDL_SCANCODE_W, SDLK_COMMA, Key::W},
      {"Dvorak", SDL_SCANCODE_S, SDLK_o, Key::S},
      {"Dvorak", SDL_SCANCODE_D, SDLK_e, Key::D},
      {"Dvorak", SDL_SCANCODE_COMMA, SDLK_w, std::nullopt},
  };
  const Key allKeys[] = {Key::W,      Key::A,      Key::S,      Key::D,
                         Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                         Key::Digit5, Key::Enter,  Key::Space,  Key::Escape};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + " " + SDL_GetScancodeName(c.place));
    pushKey(SDL_KEYDOWN, c.place, c.printed);
    pushKey(SDL_KEYUP, c.place, c.printed);
    for (Key key : allKeys) EXPECT_EQ(keyboard().keyHit(key), c.game == key ? 1 : 0) << key;
    frame();
  }
}

TEST_F(WindowTest, ArrowsWalkBesideWasdAsOneKey) {
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_S);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_DOWN);
  EXPECT_EQ(keyboard().keyHit(Key::S), 1) << "one held key";
  frame();
  pushKey(SDL_KEYUP, SDL_SCANCODE_DOWN);
  EXPECT_TRUE(keyboard().keyDown(Key::S)) << "S is still held";
  pushKey(SDL_KEYUP, SDL_SCANCODE_S);
  EXPECT_FALSE(keyboard().keyDown(Key::S));
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
  EXPECT_TRUE(keyboard().keyDown(Key::A));
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_KP_4);
  EXPECT_EQ(keyboard().keyHit(Key::Digit4), 1);
}

// A tool, or a very quick finger, may press and release a key before the game next looks.
TEST_F(WindowTest, ATapBetweenTwoFramesIsHeldForTheNextFrame) {
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
  pushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);
  EXPECT_TRUE(keyboard().keyDown(Key::Enter)) << "the title screen sees Enter held";
  frame();
  EXPECT_FALSE(keyboard().keyDown(Key::Enter));
  EXPECT_EQ(keyboard().keyHit(Key::Enter), 1);
}

// Events that arrive together, as when the player switches away and back within one pass of the
// loop (some window managers send both focus changes 5 to 20 ms apart), and what the game reads
// after one pump. In a game, losing the focus presses Escape: a quick return must not undo that.
TEST_F(WindowTest, FocusChangesWithinOnePumpKeepThePressesTheGameHasNotRead) {
  enum Event { HoldW, PressEscape, PressDigit3, Lost, Gained };
  const struct {
    const char* name;
    bool inGame;  // Escape is the focus-loss key
    std::vector<Event> events;
    int escapes;
    int digit3s;
    bool wHeld;
  } cases[] = {
      {"lost, in a game", true, {Lost}, 1, 0, false},
      {"lost then gained, in a game", true, {Lost, Gained}, 1, 0, false},
      {"W held, then lost and gained", true, {HoldW, Lost, Gained}, 1, 0, false},
      {"Escape pressed, then lost", true, {PressEscape, Lost}, 1, 0, false},
      {"Escape pressed, lost and gained", true, {PressEscape, Lost, Gained}, 1, 0, false},
      {"lost then gained, on the title screen", false, {Lost, Gained}, 0, 0, false},
      {"a digit pressed, then lost and gained", false, {PressDigit3, Lost, Gained}, 0, 0, false},
      {"gained alone keeps a press", false, {PressDigit3, Gained}, 0, 1, false},
      {"W held, gained alone", false, {HoldW, Gained}, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<FocusLossKey> pause;
    if (c.inGame) pause.emplace(keyboard(), Key::Escape);
    for (Event event : c.events) {
      switch (event) {
        case HoldW:
          pushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
          break;
        case PressEscape:
          pushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
          pushKey(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
          break;
        case PressDigit3:
          pushKey(SDL_KEYDOWN, SDL_SCANCODE_3);
          pushKey(SDL_KEYUP, SDL_SCANCODE_3);
          break;
        case Lost:
          pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
          break;
        case Gained:
          pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
          break;
      }
    }
    window->pumpEvents();  // one pass of the loop: everything above arrives at once
    EXPECT_EQ(keyboard().keyDown(Key::W), c.wHeld);
    EXPECT_EQ(keyboard().keyHit(Key::Escape), c.escapes);
    EXPECT_EQ(keyboard().keyHit(Key::Digit3), c.digit3s);
    // Whatever was forgotten, W pressed anew holds and counts again.
    pushKey(SDL_KEYUP, SDL_SCANCODE_W);
    frame();
    keyboard().keyHit(Key::W);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
    EXPECT_TRUE(keyboard().keyDown(Key::W));
    EXPECT_EQ(keyboard().keyHit(Key::W), 1);
    pushKey(SDL_KEYUP, SDL_SCANCODE_W);
    frame();
  }
}

TEST_F(WindowTest, LosingFocusForgetsHeldKeysAndCountedPresses) {
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_D);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_3);
  pushKey(SDL_KEYUP, SDL_SCANCODE_3);
  ASSERT_TRUE(keyboard().keyDown(Key::D));
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_FALSE(keyboard().keyDown(Key::D));
  EXPECT_EQ(keyboard().keyHit(Key::D), 0);
  EXPECT_EQ(keyboard().keyHit(Key::Digit3), 0);
  EXPECT_EQ(keyboard().keyHit(Key::Escape), 0) << "no focus-loss key is set";
  // Presses after the focus change count again.
  pushKey(SDL_KEYUP, SDL_SCANCODE_D);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_D);
  EXPECT_EQ(keyboard().keyHit(Key::D), 1);
}

TEST_F(WindowTest, OtherWindowEventsKeepTheKeys) {
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_S);
  pushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  pushWindowEvent(SDL_WINDOWEVENT_MOVED);
  pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(keyboard().keyDown(Key::S));
  EXPECT_EQ(keyboard().keyHit(Key::S), 1);
}

TEST_F(WindowTest, RequestsToCloseAreIgnored) {
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_1);
  EXPECT_EQ(keyboard().keyHit(Key::Escape), 1);
  EXPECT_EQ(keyboard().keyHit(Key::Digit1), 1);
  EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 0)
      << "the request was read and dropped";
  // The window is still there and still draws.
  auto& canvas = dynamic_cast<SdlCanvas&>(window->canvas());
  canvas.cls();
  canvas.setColor(10, 20, 30);
  canvas.drawRect(0, 0, 600, 600);
  const std::vector<std::uint8_t> pixels = canvas.readPixels();
  ASSERT_EQ(pixels.size(), 600u * 600u * 4u);
  EXPECT_EQ(pixels[0], 10);
  EXPECT_EQ(pixels[1], 20);
  EXPECT_EQ(pixels[2], 30);
  canvas.flip();
  EXPECT_EQ(shown(599, 599), rgba(10, 20, 30));
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_2);
  EXPECT_EQ(keyboard().keyHit(Key::Digit2), 1);
}

// --- Clock ---

// Resting until the next tick is due must not wake before it: the game ticks on the first reading
// after waking. A due time already past, or one no tick spacing could give, rests a millisecond
// at most (were it taken at its word, the test would run into its time-out).
TEST_F(WindowTest, TheClockRestsUntilTheTickIsDue) {
  Clock& clock = window->clock();
  for (int wait : {1, 5, 31}) {
    const std::int32_t due = clock.milliSecs() + wait;
    clock.idleUntil(due);
    EXPECT_GE(clock.milliSecs() - due, 0) << wait;
  }
  clock.idleUntil(clock.milliSecs() - 5);
  clock.idleUntil(clock.milliSecs() + 1000000);
}

// --- Fullscreen ---

TEST_F(WindowTest, AltEnterAndF11SwitchFullscreenWithoutPressingEnter) {
  ASSERT_FALSE(window->fullscreen());
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_LALT);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_UNKNOWN, KMOD_LALT);
  EXPECT_FALSE(keyboard().keyDown(Key::Enter)) << "Alt+Enter must not start a game";
  EXPECT_TRUE(window->fullscreen());
  pushKey(SDL_KEYUP, SDL_SCANCODE_RETURN, SDLK_UNKNOWN, KMOD_LALT);
  pushKey(SDL_KEYUP, SDL_SCANCODE_LALT);
  EXPECT_EQ(keyboard().keyHit(Key::Enter), 0);

  pushKey(SDL_KEYDOWN, SDL_SCANCODE_F11);
  pushKey(SDL_KEYUP, SDL_SCANCODE_F11);
  keyboard().keyHit(Key::Enter);
  EXPECT_FALSE(window->fullscreen());
  // Enter alone is Enter again.
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
  EXPECT_EQ(keyboard().keyHit(Key::Enter), 1);
  EXPECT_FALSE(window->fullscreen());
}

TEST_F(WindowTest, FullscreenFillsTheDesktopWithThePictureBetweenBars) {
  reopen([] {
    WindowOptions options = atScale(1);
    options.fullscreen = true;
    return options;
  }());
  ASSERT_TRUE(window->fullscreen());
  int width = 0, height = 0;
  window->pixelSize(&width, &height);
  EXPECT_EQ(width, 1024);  // the dummy driver's desktop
  EXPECT_EQ(height, 768);
  showPicture(kRed);
  // 768 rows tall and as wide, centred: bars of 128 columns on either side.
  EXPECT_EQ(shown(127, 384), kBlack);
  EXPECT_EQ(shown(128, 384), kRed);
  EXPECT_EQ(shown(895, 0), kRed);
  EXPECT_EQ(shown(896, 767), kBlack);
}

// --- Sizes ---

TEST_F(WindowTest, OpensAtTheGivenScaleOrTheLargestThatFitsTheDesktop) {
  const struct {
    std::optional<int> scale;
    int size;
  } cases[] = {{1, 600}, {2, 1200}, {3, 1800}, {std::nullopt, 600}};  // the desktop is 1024 x 768
  for (const auto& c : cases) {
    WindowOptions options;
    options.scale = c.scale;
    reopen(options);
    int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
    window->size(&width, &height);
    window->pixelSize(&pixelWidth, &pixelHeight);
    EXPECT_EQ(width, c.size) << c.scale.value_or(0);
    EXPECT_EQ(height, c.size) << c.scale.value_or(0);
    EXPECT_EQ(pixelWidth, c.size) << "no high-density display here";
    EXPECT_EQ(pixelHeight, c.size);
    EXPECT_FALSE(window->fullscreen());
  }
}

TEST_F(WindowTest, AResizedWindowShowsThePictureFittedBetweenBars) {
  const struct {
    int width, height;
    int left, top, size;  // where the picture lands
  } cases[] = {
      {600, 600, 0, 0, 600},     {800, 600, 100, 0, 600},  {600, 900, 0, 150, 600},
      {1300, 1200, 50, 0, 1200}, {1000, 1000, 0, 0, 1000}, {450, 500, 0, 25, 450},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    window->resize(c.width, c.height);
    showPicture(kBlue);
    showPicture(kRed);
    const int right = c.left + c.size, bottom = c.top + c.size;
    EXPECT_EQ(shown(c.left, c.top), kRed);
    EXPECT_EQ(shown(right - 1, bottom - 1), kRed);
    EXPECT_EQ(shown(c.left + c.size / 2, c.top + c.size / 2), kRed);
    if (c.left > 0) {
      EXPECT_EQ(shown(c.left - 1, c.top), kBlack);
      EXPECT_EQ(shown(right, bottom - 1), kBlack);
    }
    if (c.top > 0) {
      EXPECT_EQ(shown(c.left, c.top - 1), kBlack);
      EXPECT_EQ(shown(right - 1, bottom), kBlack);
    }
  }
}

// --- Minimised ---

TEST_F(WindowTest, AMinimisedWindowPresentsNothingUntilRestored) {
  showPicture(kRed);
  pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  window->pumpEvents();
  showPicture(kBlue);
  EXPECT_EQ(shown(300, 300), kRed) << "nothing presented while minimised";
  // The picture is still drawn: the rules go on.
  EXPECT_EQ(window->screen().canvas().readPixels()[2], 200);
  pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  window->pumpEvents();
  window->canvas().flip();
  EXPECT_EQ(shown(300, 300), kBlue);
}

// --- Renderer resets ---

// Direct3D 9 throws away its render targets' contents when the window changes size, and a lost
// device takes every texture with it; SDL says so with an event. Here the output is spoiled
// behind the screen's back, as such a reset would, and the same frame is shown again.
TEST_F(WindowTest, AfterARendererResetTheNextFrameIsShownWhole) {
  for (const Uint32 reset : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
    SCOPED_TRACE(reset == SDL_RENDER_TARGETS_RESET ? "targets reset" : "device reset");
    showPicture(kRed);
    SDL_Window* shownIn = SDL_GetWindowFromID(1);
    ASSERT_NE(shownIn, nullptr);
    SDL_Surface* output = SDL_GetWindowSurface(shownIn);
    ASSERT_NE(output, nullptr);
    SDL_FillRect(output, nullptr, SDL_MapRGB(output->format, 0, 0, 200));
    ASSERT_EQ(shown(300, 300), kBlue);
    SDL_Event event{};
    event.type = reset;
    push(event);
    window->pumpEvents();
    showPicture(kRed);
    EXPECT_EQ(shown(300, 300), kRed);
    EXPECT_EQ(shown(0, 599), kRed);
  }
}

// --- Focus during a game ---

// The real window's keyboard drives the title screen and the game loop; the clock is scripted
// so that every pass of the game loop ticks.
class FocusPauseTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    frames = std::make_unique<WindowFrames>(*window);
    game = std::make_unique<Game>(Platform{*frames, window->keyboard(), clock, random, sound});
    game->spriteSheet = sheets.sprites.get();
    game->tileSheet = sheets.tiles.get();
    game->mapPath = std::string(ZW_SOURCE_DIR) + "/tests/golden/map.txt";
    resetWorld(*game);
    app = std::make_unique<App>(*game);
    clock.step = 40;
  }

  // Every frame the game presents is a frame of the window too, as it would be in the game.
  class WindowFrames : public test::WatchedCanvas {
   public:
    explicit WindowFrames(Window& window) : window_(window) {}
    void flip() override {
      test::WatchedCanvas::flip();
      window_.canvas().flip();
    }

   private:
    Window& window_;
  };

  std::unique_ptr<WindowFrames> frames;
  ScriptedClock clock;
  GameRandom random;
  SilentSound sound;
  SpriteSheets sheets = blankSpriteSheets();
  std::unique_ptr<Game> game;
  std::unique_ptr<App> app;
};

TEST_F(FocusPauseTest, LosingFocusPausesAGameAndSpaceResumesIt) {
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
  // The first frame is the game's first tick; after the third the player switches away.
  frames->afterFrame[1].push_back([] { pushKey(SDL_KEYUP, SDL_SCANCODE_RETURN); });
  frames->afterFrame[3].push_back([] { pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); });
  test::titlePass(*app);
  EXPECT_TRUE(game->gameActive) << "paused, not ended";
  EXPECT_EQ(frames->frames, 4) << "three ticks, then the title screen's own frame";
  const float pausedAt = game->daytime.dayClock;

  // Back on the title screen, losing the focus again must not end the program.
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  test::titlePass(*app);
  EXPECT_EQ(keyboard().keyHit(Key::Escape), 0);

  pushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  frames->afterFrame[frames->frames + 1].push_back([] {
    pushKey(SDL_KEYUP, SDL_SCANCODE_SPACE);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  });
  test::titlePass(*app);
  EXPECT_FLOAT_EQ(game->daytime.dayClock, pausedAt + 0.2f) << "resumed for one tick";
}

TEST_F(FocusPauseTest, LosingFocusOnTheTitleScreenDoesNotEndTheProgram) {
  frames->afterFrame[1].push_back([] { pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); });
  frames->afterFrame[3].push_back([] { pushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE); });
  app->runUntilEnded();
  EXPECT_EQ(frames->frames, 3);
  EXPECT_FALSE(game->gameActive);
}

}  // namespace
}  // namespace zw
