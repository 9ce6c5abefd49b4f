// Gamepads through SDL's virtual joystick on the dummy video driver: plugged in while the game
// runs, their stick, D-pad and buttons reach the game as keys, only the first pad to act drives
// the game, and unplugging one releases what it held.
#include "platform/sdl/gamepads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/dummy_window.h"
#include "support/printers.h"

namespace zw {
namespace {

// A pad of SDL's virtual kind, with every standard button and axis. SDL reports a virtual
// pad's controls as they stand when events are next read, so each change is read at once.
class VirtualPad {
 public:
  explicit VirtualPad(Window& window)
      : window_(window),
        index_(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0)) {
    if (index_ >= 0) id_ = SDL_JoystickGetDeviceInstanceID(index_);
  }
  ~VirtualPad() { unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool attached() const { return index_ >= 0; }
  // The game opened it on being told it was plugged in; the test sets its controls through it.
  SDL_Joystick* joystick() const { return SDL_JoystickFromInstanceID(id_); }
  void press(SDL_GameControllerButton button) { set(button, SDL_PRESSED); }
  void release(SDL_GameControllerButton button) { set(button, SDL_RELEASED); }
  void lean(SDL_GameControllerAxis axis, Sint16 value) {
    ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick(), axis, value), 0) << SDL_GetError();
    window_.pumpEvents();
  }
  void unplug() {
    if (index_ < 0) return;
    // The index of a virtual pad may move when others go; find it by its instance id.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
    }
    index_ = -1;
    window_.pumpEvents();
  }

 private:
  void set(SDL_GameControllerButton button, Uint8 state) {
    ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick(), button, state), 0) << SDL_GetError();
    window_.pumpEvents();
  }
  Window& window_;
  int index_;
  SDL_JoystickID id_ = -1;
};

class GamepadsTest : public test::DummyWindowTest {
 protected:
  void SetUp() override {
    // The dummy window never has the focus; pads should still reach it here.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    DummyWindowTest::SetUp();
  }
  void TearDown() override { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, nullptr); }

  // Plugs in a pad and lets the game open it.
  std::unique_ptr<VirtualPad> plugIn() {
    auto pad = std::make_unique<VirtualPad>(*window);
    EXPECT_TRUE(pad->attached()) << SDL_GetError();
    window->pumpEvents();
    EXPECT_NE(pad->joystick(), nullptr) << "the game opened the pad";
    return pad;
  }
  bool down(Key key) { return keyboard().keyDown(key); }
  int hits(Key key) { return keyboard().keyHit(key); }
};

TEST_F(GamepadsTest, StickLeansWalkOutsideTheDeadZone) {
  auto pad = plugIn();
  const struct {
    SDL_GameControllerAxis axis;
    Sint16 value;
    std::vector<Key> held;
  } steps[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, 8000, {}},  // inside the dead zone
      {SDL_CONTROLLER_AXIS_LEFTX, 20000, {Key::D}},
      {SDL_CONTROLLER_AXIS_LEFTY, -30000, {Key::D, Key::W}},
      {SDL_CONTROLLER_AXIS_LEFTX, -20000, {Key::A, Key::W}},
      {SDL_CONTROLLER_AXIS_LEFTY, 32767, {Key::A, Key::S}},
      {SDL_CONTROLLER_AXIS_LEFTY, 100, {Key::A}},
      {SDL_CONTROLLER_AXIS_RIGHTX, 32767, {Key::A}},
      {SDL_CONTROLLER_AXIS_LEFTX, 0, {}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(SDL_GameControllerGetStringForAxis(step.axis)) + " at " +
                 std::to_string(step.value));
    frame();
    pad->lean(step.axis, step.value);
    for (Key key : {Key::W, Key::A, Key::S, Key::D}) {
      const bool expected = std::find(step.held.begin(), step.held.end(), key) != step.held.end();
      EXPECT_EQ(down(key), expected) << key;
    }
  }
}

TEST_F(GamepadsTest, LeaningFurtherTheSameWayIsNoNewPress) {
  auto pad = plugIn();
  pad->lean(SDL_CONTROLLER_AXIS_LEFTX, 10000);
  pad->lean(SDL_CONTROLLER_AXIS_LEFTX, 20000);
  pad->lean(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  EXPECT_EQ(hits(Key::D), 1);
  frame();
  pad->lean(SDL_CONTROLLER_AXIS_LEFTX, 0);
  pad->lean(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  EXPECT_EQ(hits(Key::D), 1) << "back through the middle: a new press";
}

TEST_F(GamepadsTest, ButtonsAreTheGamesKeys) {
  auto pad = plugIn();
  const struct {
    SDL_GameControllerButton button;
    std::optional<Key> key;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::W},   {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::A},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::S}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::D},
      {SDL_CONTROLLER_BUTTON_A, Key::Space},     {SDL_CONTROLLER_BUTTON_START, Key::Enter},
      {SDL_CONTROLLER_BUTTON_BACK, Key::Escape}, {SDL_CONTROLLER_BUTTON_Y, std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
    pad->press(c.button);
    if (c.key) {
      EXPECT_TRUE(down(*c.key));
    }
    frame();
    pad->release(c.button);
    for (Key key : {Key::W, Key::A, Key::S, Key::D, Key::Space, Key::Enter, Key::Escape}) {
      EXPECT_FALSE(down(key)) << key;
      EXPECT_EQ(hits(key), c.key == key ? 1 : 0) << key;
    }
  }
}

TEST_F(GamepadsTest, DpadAndStickAndKeyboardHoldOneKeyTogether) {
  auto pad = plugIn();
  pad->press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  pad->lean(SDL_CONTROLLER_AXIS_LEFTX, 30000);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_D);
  EXPECT_EQ(hits(Key::D), 1);
  frame();
  pad->release(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  pushKey(SDL_KEYUP, SDL_SCANCODE_D);
  EXPECT_TRUE(down(Key::D)) << "the stick still leans right";
  pad->lean(SDL_CONTROLLER_AXIS_LEFTX, 0);
  EXPECT_FALSE(down(Key::D));
}

TEST_F(GamepadsTest, TheFirstPadToActDrivesTheGameUntilItIsUnplugged) {
  auto first = plugIn();
  auto second = plugIn();
  second->press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(down(Key::Space)) << "the second pad acted first";
  first->press(SDL_CONTROLLER_BUTTON_START);
  first->lean(SDL_CONTROLLER_AXIS_LEFTY, -30000);
  EXPECT_FALSE(down(Key::Enter)) << "the other pad is not listened to";
  EXPECT_FALSE(down(Key::W));

  second->unplug();
  EXPECT_FALSE(down(Key::Space)) << "unplugging releases what the pad held";
  EXPECT_EQ(hits(Key::Space), 1) << "its press stays counted";
  // Now the next pad to act takes over: leaning anew, or a new button.
  first->lean(SDL_CONTROLLER_AXIS_LEFTY, 0);
  first->lean(SDL_CONTROLLER_AXIS_LEFTY, -30000);
  EXPECT_TRUE(down(Key::W));
}

TEST_F(GamepadsTest, UnpluggingAPadReleasesItsKeysButNotTheKeyboards) {
  auto pad = plugIn();
  pad->lean(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  pad->press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
  pad->unplug();
  EXPECT_FALSE(down(Key::A));
  EXPECT_TRUE(down(Key::W)) << "the keyboard still holds W";
}

TEST_F(GamepadsTest, LosingFocusReleasesThePadsKeysToo) {
  auto pad = plugIn();
  pad->press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_TRUE(down(Key::S));
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_FALSE(down(Key::S));
  pad->release(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  pad->press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_TRUE(down(Key::S));
  EXPECT_EQ(hits(Key::S), 1);
}

}  // namespace
}  // namespace zw
