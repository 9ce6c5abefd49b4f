// Checks the keyboard: the press counting rules, and how the window turns SDL's key, focus and
// quit events into held keys and counted presses.
#include "platform/keyboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/resource_error.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/window.h"
#include "support/printers.h"

namespace zw {
namespace {

// One thing that happens to the key state, and what the test expects right after it.
struct KeyStep {
  enum Op { Press, Release, ForgetAll, AddHits, Take, Pending, Down, Up } op;
  Key key = Key::A;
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
                     {{S::Up}, {S::Press}, {S::Down}, {S::Take, Key::A, 1}, {S::Take, Key::A, 0}}},
        KeyStateCase{"RepeatsWhileHeldAddNothing",
                     {{S::Press}, {S::Press}, {S::Press}, {S::Take, Key::A, 1}, {S::Down}}},
        KeyStateCase{
            "TakingLeavesTheKeyHeld",
            {{S::Press}, {S::Take, Key::A, 1}, {S::Down}, {S::Press}, {S::Take, Key::A, 0}}},
        KeyStateCase{"PressesAccumulateWhileNobodyAsks",
                     {{S::Press},
                      {S::Release},
                      {S::Press},
                      {S::Release},
                      {S::Press},
                      {S::Pending, Key::A, 3},
                      {S::Pending, Key::A, 3},
                      {S::Take, Key::A, 3},
                      {S::Pending, Key::A, 0}}},
        KeyStateCase{"ReleaseEndsHoldingButKeepsTheCount",
                     {{S::Press}, {S::Release}, {S::Up}, {S::Take, Key::A, 1}}},
        KeyStateCase{"KeysCountApart",
                     {{S::Press, Key::W},
                      {S::Press, Key::Space},
                      {S::Release, Key::Space},
                      {S::Press, Key::Space},
                      {S::Take, Key::W, 1},
                      {S::Take, Key::Space, 2},
                      {S::Take, Key::Escape, 0},
                      {S::Down, Key::W},
                      {S::Down, Key::Space}}},
        KeyStateCase{"ForgetAllDropsHeldKeysAndCounts",
                     {{S::Press, Key::D},
                      {S::Press, Key::Digit1},
                      {S::Release, Key::Digit1},
                      {S::ForgetAll},
                      {S::Up, Key::D},
                      {S::Take, Key::D, 0},
                      {S::Take, Key::Digit1, 0},
                      // Still held in reality: the next key-down counts again.
                      {S::Press, Key::D},
                      {S::Take, Key::D, 1}}},
        KeyStateCase{"AddedHitsJoinTheCount",
                     {{S::Press}, {S::AddHits, Key::A, 2}, {S::Take, Key::A, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptedKeyboardTest, AnswersFromItsKeyState) {
  ScriptedKeyboard keyboard;
  keyboard.state.press(Key::Enter);
  EXPECT_TRUE(keyboard.keyDown(Key::Enter));
  EXPECT_EQ(keyboard.pendingHits(Key::Enter), 1);
  EXPECT_EQ(keyboard.keyHit(Key::Enter), 1);
  EXPECT_EQ(keyboard.keyHit(Key::Enter), 0);
}

TEST(GameKeyForTest, MapsTheKeysTheGameUses) {
  const struct {
    SDL_Keycode sdl;
    std::optional<Key> game;
  } cases[] = {{SDLK_ESCAPE, Key::Escape},
               {SDLK_RETURN, Key::Enter},
               {SDLK_KP_ENTER, Key::Enter},
               {SDLK_SPACE, Key::Space},
               {SDLK_w, Key::W},
               {SDLK_a, Key::A},
               {SDLK_s, Key::S},
               {SDLK_d, Key::D},
               {SDLK_1, Key::Digit1},
               {SDLK_3, Key::Digit3},
               {SDLK_5, Key::Digit5},
               {SDLK_0, std::nullopt},
               {SDLK_6, std::nullopt},
               {SDLK_q, std::nullopt},
               {SDLK_F1, std::nullopt},
               {SDLK_LSHIFT, std::nullopt},
               {SDLK_UP, std::nullopt},
               {SDLK_UNKNOWN, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(gameKeyFor(c.sdl), c.game) << SDL_GetKeyName(c.sdl);
}

// A real window on SDL's dummy video driver, fed with synthetic events.
class WindowEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      window_ = Window::open(600, 600);
    } catch (const ResourceError& error) {
      GTEST_SKIP() << "no window on this video driver: " << error.what();
    }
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
  EXPECT_EQ(keyboard().pendingHits(Key::W), 0) << "nothing has read the queue yet";
  EXPECT_TRUE(keyboard().keyDown(Key::W));
  pushKey(SDL_KEYUP, SDLK_w);
  pushKey(SDL_KEYDOWN, SDLK_w);
  EXPECT_EQ(keyboard().keyHit(Key::W), 2);
  pushKey(SDL_KEYUP, SDLK_w);
  EXPECT_FALSE(keyboard().keyDown(Key::W));
  EXPECT_EQ(keyboard().keyHit(Key::W), 0);
}

TEST_F(WindowEvents, AutoRepeatAddsNoPresses) {
  pushKey(SDL_KEYDOWN, SDLK_SPACE);
  for (int i = 0; i < 5; ++i) pushKey(SDL_KEYDOWN, SDLK_SPACE, true);
  EXPECT_EQ(keyboard().keyHit(Key::Space), 1);
  EXPECT_TRUE(keyboard().keyDown(Key::Space));
}

TEST_F(WindowEvents, KeypadEnterAndReturnAreOneKey) {
  pushKey(SDL_KEYDOWN, SDLK_KP_ENTER);
  pushKey(SDL_KEYUP, SDLK_KP_ENTER);
  pushKey(SDL_KEYDOWN, SDLK_RETURN);
  EXPECT_EQ(keyboard().keyHit(Key::Enter), 2);
  EXPECT_TRUE(keyboard().keyDown(Key::Enter));
}

TEST_F(WindowEvents, KeysTheGameDoesNotKnowAreIgnored) {
  pushKey(SDL_KEYDOWN, SDLK_F1);
  pushKey(SDL_KEYDOWN, SDLK_LSHIFT);
  pushKey(SDL_KEYDOWN, SDLK_a);
  EXPECT_EQ(keyboard().keyHit(Key::A), 1);
  for (Key key : {Key::Enter, Key::Escape, Key::Space, Key::Digit1, Key::Digit2, Key::Digit3,
                  Key::Digit4, Key::Digit5, Key::D, Key::S, Key::W}) {
    EXPECT_EQ(keyboard().pendingHits(key), 0) << key;
  }
}

TEST_F(WindowEvents, LosingOrGainingFocusForgetsEverything) {
  for (SDL_WindowEventID change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    pushKey(SDL_KEYDOWN, SDLK_d);
    pushKey(SDL_KEYDOWN, SDLK_3);
    pushKey(SDL_KEYUP, SDLK_3);
    ASSERT_TRUE(keyboard().keyDown(Key::D));
    pushFocus(change);
    EXPECT_FALSE(keyboard().keyDown(Key::D)) << int(change);
    EXPECT_EQ(keyboard().keyHit(Key::D), 0) << int(change);
    EXPECT_EQ(keyboard().keyHit(Key::Digit3), 0) << int(change);
  }
  // Presses after the focus change count again.
  pushFocus(SDL_WINDOWEVENT_FOCUS_LOST);
  pushKey(SDL_KEYDOWN, SDLK_d);
  EXPECT_EQ(keyboard().keyHit(Key::D), 1);
}

TEST_F(WindowEvents, OtherWindowEventsKeepTheKeys) {
  pushKey(SDL_KEYDOWN, SDLK_s);
  pushFocus(SDL_WINDOWEVENT_EXPOSED);
  pushFocus(SDL_WINDOWEVENT_MOVED);
  EXPECT_TRUE(keyboard().keyDown(Key::S));
  EXPECT_EQ(keyboard().keyHit(Key::S), 1);
}

TEST_F(WindowEvents, RequestsToCloseAreIgnored) {
  pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  pushQuit();
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  push(close);
  pushKey(SDL_KEYDOWN, SDLK_1);
  EXPECT_EQ(keyboard().keyHit(Key::Escape), 1);
  EXPECT_EQ(keyboard().keyHit(Key::Digit1), 1);
  EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 0)
      << "the request was read and dropped";
  // The window is still there and still draws.
  auto& canvas = dynamic_cast<SdlCanvas&>(window_->canvas());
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
  EXPECT_EQ(keyboard().keyHit(Key::Digit2), 1);
}

}  // namespace
}  // namespace zw
