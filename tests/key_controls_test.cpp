// Several controls behind one game key (the arrows beside W A S D, a gamepad beside the
// keyboard): the key is held while any of them is and counts one press for the first. A tap
// between two frames keeps its key held until the next frame has been shown.
#include "platform/key_controls.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace zw {
namespace {

class KeyControlsTest : public ::testing::Test {
 protected:
  // Presses `control` and shows a frame, so that it counts as down for a while already.
  void pressAndShow(Control control, Key key) {
    controls.press(control, key);
    controls.frameShown();
  }

  KeyState keys;
  KeyControls controls{keys};
  const Control keyW{kKeyboardDevice, 26};
  const Control arrowUp{kKeyboardDevice, 82};
  const Control padUp{1, 11};
  const Control padStick{1, 22};
  const Control padButton{1, 0};
  const Control otherPadUp{2, 11};
};

TEST_F(KeyControlsTest, OneControlPressesAndReleases) {
  pressAndShow(keyW, Key::W);
  EXPECT_TRUE(keys.down(Key::W));
  EXPECT_EQ(controls.heldKey(keyW), Key::W);
  controls.release(keyW);
  EXPECT_FALSE(keys.down(Key::W));
  EXPECT_EQ(controls.heldKey(keyW), std::nullopt);
  EXPECT_EQ(keys.takeHits(Key::W), 1);
}

TEST_F(KeyControlsTest, AControlAlreadyDownAddsNothing) {
  controls.press(keyW, Key::W);
  controls.press(keyW, Key::W);
  EXPECT_EQ(keys.takeHits(Key::W), 1);
}

TEST_F(KeyControlsTest, TheKeyStaysHeldUntilItsLastControlGoesUp) {
  controls.press(keyW, Key::W);
  controls.press(arrowUp, Key::W);
  pressAndShow(padUp, Key::W);
  EXPECT_EQ(keys.takeHits(Key::W), 1) << "one held key, one press";
  controls.release(arrowUp);
  controls.release(keyW);
  EXPECT_TRUE(keys.down(Key::W)) << "the pad still holds it";
  controls.release(padUp);
  EXPECT_FALSE(keys.down(Key::W));
  controls.press(arrowUp, Key::W);
  EXPECT_EQ(keys.takeHits(Key::W), 1) << "down again: a new press";
}

TEST_F(KeyControlsTest, ReleasingAControlThatHoldsNothingDoesNothing) {
  pressAndShow(keyW, Key::W);
  controls.release(arrowUp);
  EXPECT_TRUE(keys.down(Key::W));
}

TEST_F(KeyControlsTest, ATapBetweenTwoFramesIsHeldUntilTheNextFrameIsShown) {
  controls.press(keyW, Key::W);
  controls.release(keyW);
  EXPECT_TRUE(keys.down(Key::W)) << "the frame being drawn sees the tap";
  EXPECT_EQ(keys.takeHits(Key::W), 1);
  controls.frameShown();
  EXPECT_FALSE(keys.down(Key::W));
  EXPECT_EQ(controls.heldKey(keyW), std::nullopt);
  // A control held across a frame goes up at once.
  pressAndShow(keyW, Key::W);
  controls.release(keyW);
  EXPECT_FALSE(keys.down(Key::W));
}

TEST_F(KeyControlsTest, ATapThatIsDownAgainBeforeTheFrameStaysDown) {
  controls.press(keyW, Key::W);
  controls.release(keyW);
  controls.press(keyW, Key::W);
  controls.frameShown();
  EXPECT_TRUE(keys.down(Key::W)) << "it really is down";
  controls.release(keyW);
  EXPECT_FALSE(keys.down(Key::W));
}

TEST_F(KeyControlsTest, UnpluggingADeviceReleasesOnlyItsKeysAtOnce) {
  pressAndShow(padStick, Key::D);
  pressAndShow(padButton, Key::Space);
  pressAndShow(padUp, Key::W);
  pressAndShow(keyW, Key::W);
  controls.press(otherPadUp, Key::S);
  controls.releaseDevice(1);
  EXPECT_FALSE(keys.down(Key::D));
  EXPECT_FALSE(keys.down(Key::Space));
  EXPECT_TRUE(keys.down(Key::W)) << "the keyboard still holds W";
  EXPECT_TRUE(keys.down(Key::S)) << "another pad's key";
  EXPECT_EQ(controls.heldKey(padStick), std::nullopt);
  EXPECT_EQ(keys.takeHits(Key::Space), 1) << "presses made before stay counted";
  controls.press(padButton, Key::Space);
  controls.releaseDevice(1);
  EXPECT_FALSE(keys.down(Key::Space)) << "even a control pressed during this frame";
}

TEST_F(KeyControlsTest, AfterForgettingAControlStillDownCountsOnlyWhenPressedAnew) {
  pressAndShow(keyW, Key::W);
  keys.forgetAll();
  controls.forget();
  controls.release(keyW);  // its release arrives after the focus came back
  EXPECT_FALSE(keys.down(Key::W));
  controls.press(keyW, Key::W);
  EXPECT_TRUE(keys.down(Key::W));
  EXPECT_EQ(keys.takeHits(Key::W), 1);
}

}  // namespace
}  // namespace zw
