// The page's keyboard and touch overlay feed one key state: a key counts once however it is held,
// stays held while any key or finger holds it, a tap between two frames is seen held by the next
// one, and losing the focus forgets everything, as on the desktop.
#include "platform/web/page_controls.h"

#include <gtest/gtest.h>

#include "platform/web/key_codes.h"

namespace zw {
namespace {

class PageControlsTest : public ::testing::Test {
 protected:
  // A finger on the overlay's button for `code`.
  void touch(const char* code, bool down) { controls.touch(*gameCodeIndex(code), down); }

  KeyState state;
  PageControls controls{state};
};

TEST_F(PageControlsTest, OnlyGameKeysAreClaimed) {
  EXPECT_TRUE(controls.keyDown("Space"));
  EXPECT_TRUE(controls.keyUp("Space"));
  EXPECT_TRUE(controls.keyDown("KeyM"));
  EXPECT_FALSE(controls.keyDown("KeyQ"));
  EXPECT_FALSE(controls.keyUp("KeyQ"));
  EXPECT_FALSE(controls.keyDown("F1"));
}

TEST_F(PageControlsTest, AutoRepeatCountsOnce) {
  controls.keyDown("Space");
  controls.keyDown("Space");
  controls.keyDown("Space");
  EXPECT_EQ(state.takeHits(Key::Space), 1);
  controls.frameShown();
  controls.keyUp("Space");
  controls.keyDown("Space");
  EXPECT_EQ(state.takeHits(Key::Space), 1);
}

// The keyboard's W, its up arrow and the touch pad's up all hold W: one press, held until the
// last of them lets go.
TEST_F(PageControlsTest, AGameKeyStaysHeldWhileAnyKeyOrFingerHoldsIt) {
  const struct {
    const char* first;
    bool firstTouched;
    const char* second;
    bool secondTouched;
  } cases[] = {
      {"KeyW", false, "ArrowUp", false},
      {"KeyW", false, "KeyW", true},
      {"KeyW", true, "ArrowUp", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + (c.firstTouched ? " touched" : "") + ", " + c.second +
                 (c.secondTouched ? " touched" : ""));
    KeyState keys;
    PageControls both(keys);
    auto hold = [&](const char* code, bool touched, bool down) {
      if (touched) {
        both.touch(*gameCodeIndex(code), down);
      } else if (down) {
        both.keyDown(code);
      } else {
        both.keyUp(code);
      }
    };
    hold(c.first, c.firstTouched, true);
    hold(c.second, c.secondTouched, true);
    EXPECT_EQ(keys.takeHits(Key::W), 1) << "the second adds no press";
    both.frameShown();
    hold(c.first, c.firstTouched, false);
    EXPECT_TRUE(keys.down(Key::W));
    hold(c.second, c.secondTouched, false);
    EXPECT_FALSE(keys.down(Key::W));
  }
}

TEST_F(PageControlsTest, TouchedButtonsPressTheirGameKeys) {
  const struct {
    const char* code;
    Key key;
  } cases[] = {{"Space", Key::Space},   {"Enter", Key::Enter},   {"Escape", Key::Escape},
               {"Digit1", Key::Digit1}, {"Digit5", Key::Digit5}, {"KeyM", Key::M},
               {"KeyD", Key::D}};
  for (const auto& c : cases) {
    touch(c.code, true);
    EXPECT_TRUE(state.down(c.key)) << c.code;
    EXPECT_EQ(state.takeHits(c.key), 1) << c.code;
    controls.frameShown();
    touch(c.code, false);
    EXPECT_FALSE(state.down(c.key)) << c.code;
  }
}

// A finger that lifts before the next frame still holds its key for that frame: the title screen
// asks whether Enter is held, not whether it was pressed.
TEST_F(PageControlsTest, ATapBetweenTwoFramesIsHeldUntilTheNextFrameIsShown) {
  touch("Enter", true);
  touch("Enter", false);
  EXPECT_TRUE(state.down(Key::Enter));
  controls.frameShown();
  EXPECT_FALSE(state.down(Key::Enter));
  EXPECT_EQ(state.takeHits(Key::Enter), 1);
}

TEST_F(PageControlsTest, NumbersThatNameNoKeyPressNothing) {
  for (int code : {-1, gameCodeCount(), 9999}) controls.touch(code, true);
  for (Key key : {Key::W, Key::Space, Key::Escape, Key::Enter}) {
    EXPECT_EQ(state.pendingHits(key), 0);
    EXPECT_FALSE(state.down(key));
  }
}

TEST_F(PageControlsTest, FocusLossForgetsHeldKeysFingersAndPresses) {
  controls.keyDown("KeyD");
  touch("KeyW", true);
  controls.keyDown("Digit3");
  controls.focusLost();
  EXPECT_FALSE(state.down(Key::D));
  EXPECT_FALSE(state.down(Key::W));
  EXPECT_EQ(state.pendingHits(Key::Digit3), 0);
  EXPECT_EQ(state.pendingHits(Key::Escape), 0) << "no focus-loss key set: nothing is pressed";
  // A key-up or a lifted finger after the focus came back must not leave anything behind either.
  controls.keyUp("KeyD");
  touch("KeyW", false);
  controls.keyDown("KeyD");
  EXPECT_TRUE(state.down(Key::D));
  EXPECT_EQ(state.takeHits(Key::D), 1);
}

TEST_F(PageControlsTest, FocusLossDuringAGamePressesEscapeOnceHoweverOftenItIsReported) {
  state.setFocusLossKey(Key::Escape);
  controls.keyDown("ArrowUp");
  controls.focusLost();  // the window's blur
  controls.focusLost();  // and the page being hidden
  EXPECT_FALSE(state.down(Key::W));
  EXPECT_EQ(state.takeHits(Key::Escape), 1);
  EXPECT_FALSE(state.down(Key::Escape)) << "a press, not a held key";
}

// While the page's help card is shown, presses go to the card: nothing reaches the game.
TEST_F(PageControlsTest, InterceptedPressesCountNothing) {
  int offered = 0;
  controls.interceptPresses([&](Key) { return ++offered > 0; });
  touch("Space", true);
  controls.keyDown("KeyW");
  EXPECT_EQ(offered, 2);
  EXPECT_EQ(state.pendingHits(Key::Space), 0);
  EXPECT_FALSE(state.down(Key::W));
}

}  // namespace
}  // namespace zw
