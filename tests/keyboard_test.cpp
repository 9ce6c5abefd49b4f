// Checks the keyboard: the press counting rules, and how the window turns SDL's key, focus and
// quit events into held keys and counted presses.
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/window.h"

namespace zw {
namespace {

// One thing that happens to the key state, and what the test expects right after it.
struct KeyStep {
  enum Op { Press, Release, ForgetAll, AddHits, Take, Pending, Down, Up } op;
  int key = KeyA;
  int value = 0;  // presses expected by Take and Pending, added by AddHits
};

struct KeyStateCase {
  const char* name;
  std::vector<KeyStep> steps;
};

class KeyStateRules : public ::testing::TestWithParam<KeyStateCase> {};

TEST_P(KeyStateRules, FollowTheScript) {
  KeyState keys;
  int index = 0;
  for (const KeyStep& step : GetParam().steps) {
    SCOPED_TRACE("step " + std::to_string(index++));
    switch (step.op) {
      case KeyStep::Press:
        keys.press(step.key);
        break;
      case KeyStep::Release:
        keys.release(step.key);
        break;
      case KeyStep::ForgetAll:
        keys.forgetAll();
        break;
      case KeyStep::AddHits:
        keys.addHits(step.key, step.value);
        break;
      case KeyStep::Take:
        EXPECT_EQ(keys.takeHits(step.key), step.value);
        break;
      case KeyStep::Pending:
        EXPECT_EQ(keys.pendingHits(step.key), step.value);
        break;
      case KeyStep::Down:
        EXPECT_TRUE(keys.down(step.key));
        break;
      case KeyStep::Up:
        EXPECT_FALSE(keys.down(step.key));
        break;
    }
  }
}

using S = KeyStep;
INSTANTIATE_TEST_SUITE_P(
    Rules, KeyStateRules,
    ::testing::Values(
        KeyStateCase{"PressCountsOnceAndTakingResets",
                     {{S::Up}, {S::Press}, {S::Down}, {S::Take, KeyA, 1}, {S::Take, KeyA, 0}}},
        KeyStateCase{"RepeatsWhileHeldAddNothing",
                     {{S::Press}, {S::Press}, {S::Press}, {S::Take, KeyA, 1}, {S::Down}}},
        KeyStateCase{"TakingLeavesTheKeyHeld",
                     {{S::Press}, {S::Take, KeyA, 1}, {S::Down}, {S::Press}, {S::Take, KeyA, 0}}},
        KeyStateCase{"PressesAccumulateWhileNobodyAsks",
                     {{S::Press},
                      {S::Release},
                      {S::Press},
                      {S::Release},
                      {S::Press},
                      {S::Pending, KeyA, 3},
                      {S::Pending, KeyA, 3},
                      {S::Take, KeyA, 3},
                      {S::Pending, KeyA, 0}}},
        KeyStateCase{"ReleaseEndsHoldingButKeepsTheCount",
                     {{S::Press}, {S::Release}, {S::Up}, {S::Take, KeyA, 1}}},
        KeyStateCase{"KeysCountApart",
                     {{S::Press, KeyW},
                      {S::Press, KeySpace},
                      {S::Release, KeySpace},
                      {S::Press, KeySpace},
                      {S::Take, KeyW, 1},
                      {S::Take, KeySpace, 2},
                      {S::Take, KeyEscape, 0},
                      {S::Down, KeyW},
                      {S::Down, KeySpace}}},
        KeyStateCase{"ForgetAllDropsHeldKeysAndCounts",
                     {{S::Press, KeyD},
                      {S::Press, Key1},
                      {S::Release, Key1},
                      {S::ForgetAll},
                      {S::Up, KeyD},
                      {S::Take, KeyD, 0},
                      {S::Take, Key1, 0},
                      // Still held in reality: the next key-down counts again.
                      {S::Press, KeyD},
                      {S::Take, KeyD, 1}}},
        KeyStateCase{"AddedHitsJoinTheCount",
                     {{S::Press}, {S::AddHits, KeyA, 2}, {S::Take, KeyA, 3}}},
        KeyStateCase{"UnknownKeyCodesAreIgnored",
                     {{S::Press, -1},
                      {S::Press, 256},
                      {S::Up, -1},
                      {S::Up, 256},
                      {S::Take, -1, 0},
                      {S::Take, 256, 0},
                      {S::Release, -1},
                      {S::AddHits, 300, 4},
                      {S::Pending, 300, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptedKeyboardTest, AnswersFromItsKeyState) {
  ScriptedKeyboard keyboard;
  keyboard.state.press(KeyEnter);
  EXPECT_TRUE(keyboard.keyDown(KeyEnter));
  EXPECT_EQ(keyboard.pendingHits(KeyEnter), 1);
  EXPECT_EQ(keyboard.keyHit(KeyEnter), 1);
  EXPECT_EQ(keyboard.keyHit(KeyEnter), 0);
}

TEST(GameKeyForTest, MapsTheKeysTheGameUses) {
  for (SDL_Keycode key = SDLK_a; key <= SDLK_z; ++key) {
    EXPECT_EQ(gameKeyFor(key), 'A' + (key - SDLK_a)) << SDL_GetKeyName(key);
  }
  for (SDL_Keycode key = SDLK_0; key <= SDLK_9; ++key) {
    EXPECT_EQ(gameKeyFor(key), '0' + (key - SDLK_0)) << SDL_GetKeyName(key);
  }
  const struct {
    SDL_Keycode sdl;
    int game;
  } cases[] = {{SDLK_ESCAPE, 0x1B}, {SDLK_RETURN, 0x0D}, {SDLK_KP_ENTER, 0x0D}, {SDLK_SPACE, 0x20},
               {SDLK_F1, -1},       {SDLK_LSHIFT, -1},   {SDLK_UP, -1},         {SDLK_UNKNOWN, -1}};
  for (const auto& c : cases) EXPECT_EQ(gameKeyFor(c.sdl), c.game) << SDL_GetKeyName(c.sdl);
}

// A real window on SDL's dummy video driver, fed with synthetic events.
class WindowEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window_ = Window::open(600, 600, &error);
    if (!window_) GTEST_SKIP() << "no window on this video driver: " << error;
  }

  static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  static void pushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    push(event);
  }
  static void pushFocus(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = Uint8(what);
    push(event);
  }
  static void pushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    push(event);
  }

  Keyboard& keyboard() { return window_->keyboard(); }

  std::unique_ptr<Window> window_;
};

TEST_F(WindowEvents, KeyDownAndKeyHitReadPendingEventsFirst) {
  pushKey(SDL_KEYDOWN, SDLK_w);
  EXPECT_EQ(keyboard().pendingHits(KeyW), 0) << "nothing has read the queue yet";
  EXPECT_TRUE(keyboard().keyDown(KeyW));
  pushKey(SDL_KEYUP, SDLK_w);
  pushKey(SDL_KEYDOWN, SDLK_w);
  EXPECT_EQ(keyboard().keyHit(KeyW), 2);
  pushKey(SDL_KEYUP, SDLK_w);
  EXPECT_FALSE(keyboard().keyDown(KeyW));
  EXPECT_EQ(keyboard().keyHit(KeyW), 0);
}

TEST_F(WindowEvents, AutoRepeatAddsNoPresses) {
  pushKey(SDL_KEYDOWN, SDLK_SPACE);
  for (int i = 0; i < 5; ++i) pushKey(SDL_KEYDOWN, SDLK_SPACE, true);
  EXPECT_EQ(keyboard().keyHit(KeySpace), 1);
  EXPECT_TRUE(keyboard().keyDown(KeySpace));
}

TEST_F(WindowEvents, KeypadEnterAndReturnAreOneKey) {
  pushKey(SDL_KEYDOWN, SDLK_KP_ENTER);
  pushKey(SDL_KEYUP, SDLK_KP_ENTER);
  pushKey(SDL_KEYDOWN, SDLK_RETURN);
  EXPECT_EQ(keyboard().keyHit(KeyEnter), 2);
  EXPECT_TRUE(keyboard().keyDown(KeyEnter));
}

TEST_F(WindowEvents, KeysTheGameDoesNotKnowAreIgnored) {
  pushKey(SDL_KEYDOWN, SDLK_F1);
  pushKey(SDL_KEYDOWN, SDLK_LSHIFT);
  pushKey(SDL_KEYDOWN, SDLK_a);
  EXPECT_EQ(keyboard().keyHit(KeyA), 1);
  for (int code = 0; code < KeyState::kKeyCodes; ++code) {
    if (code != KeyA) {
      EXPECT_EQ(keyboard().pendingHits(code), 0) << code;
    }
  }
}

TEST_F(WindowEvents, LosingOrGainingFocusForgetsEverything) {
  for (SDL_WindowEventID change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    pushKey(SDL_KEYDOWN, SDLK_d);
    pushKey(SDL_KEYDOWN, SDLK_3);
    pushKey(SDL_KEYUP, SDLK_3);
    ASSERT_TRUE(keyboard().keyDown(KeyD));
    pushFocus(change);
    EXPECT_FALSE(keyboard().keyDown(KeyD)) << int(change);
    EXPECT_EQ(keyboard().keyHit(KeyD), 0) << int(change);
    EXPECT_EQ(keyboard().keyHit(Key3), 0) << int(change);
  }
  // Presses after the focus change count again.
  pushFocus(SDL_WINDOWEVENT_FOCUS_LOST);
  pushKey(SDL_KEYDOWN, SDLK_d);
  EXPECT_EQ(keyboard().keyHit(KeyD), 1);
}

TEST_F(WindowEvents, OtherWindowEventsKeepTheKeys) {
  pushKey(SDL_KEYDOWN, SDLK_s);
  pushFocus(SDL_WINDOWEVENT_EXPOSED);
  pushFocus(SDL_WINDOWEVENT_MOVED);
  EXPECT_TRUE(keyboard().keyDown(KeyS));
  EXPECT_EQ(keyboard().keyHit(KeyS), 1);
}

TEST_F(WindowEvents, RequestsToCloseAreIgnored) {
  pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  pushQuit();
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  push(close);
  pushKey(SDL_KEYDOWN, SDLK_1);
  EXPECT_EQ(keyboard().keyHit(KeyEscape), 1);
  EXPECT_EQ(keyboard().keyHit(Key1), 1);
  EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 0)
      << "the request was read and dropped";
  // The window is still there and still draws.
  SdlCanvas& canvas = window_->canvas();
  canvas.cls();
  canvas.setColor(10, 20, 30);
  canvas.drawRect(0, 0, 600, 600);
  const std::vector<std::uint8_t> pixels = canvas.readPixels();
  ASSERT_EQ(pixels.size(), 600u * 600u * 4u);
  EXPECT_EQ(pixels[0], 10);
  EXPECT_EQ(pixels[1], 20);
  EXPECT_EQ(pixels[2], 30);
  canvas.flip();
  pushKey(SDL_KEYDOWN, SDLK_2);
  EXPECT_EQ(keyboard().keyHit(Key2), 1);
}

}  // namespace
}  // namespace zw
