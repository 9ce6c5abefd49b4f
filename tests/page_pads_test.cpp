// Gamepads on the page, read a look at a time: the browser's standard layout numbered as the
// desktop's pads, their buttons and stick as the game's keys, a pad plugged in during a game
// working at once, and only the first pad to act driving the game until it is unplugged.
#include "platform/web/page_pads.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/web/page_controls.h"

namespace zw {
namespace {

// A connected pad in the standard layout with nothing pressed and the stick centred. The tests
// also read it to let go of whatever a previous look held.
PadReading pad() {
  PadReading reading;
  reading.connected = true;
  reading.standardLayout = true;
  return reading;
}

// The button array is indexed by the game's own PadButton value, not by the browser's index, so
// this helper bypasses the numbering that padButtonAtStandardIndex does.
PadReading pressing(PadButton button) {
  PadReading reading = pad();
  reading.buttons[std::size_t(button)] = true;
  return reading;
}

PadReading leaning(float x, float y) {
  PadReading reading = pad();
  reading.stickX = x;
  reading.stickY = y;
  return reading;
}

// Each read() is one look at all the pads. PagePads turns the differences between looks into
// presses and releases on the key controls, and the tests see the outcome in the key state.
class PagePadsTest : public ::testing::Test {
 protected:
  void read(std::vector<PadReading> pads) { pagePads.read(pads); }
  bool held(Key key) const { return keys.down(key); }
  // Taking the hits uses them up, so a second call reports only presses made since the first.
  int presses(Key key) { return keys.takeHits(key); }

  // The order of these members matters: controls is built on keys, and pagePads on controls, with
  // a callback that fills others.
  KeyState keys;
  KeyControls controls{keys};
  std::vector<PadButton> others;
  PagePads pagePads{controls, [this](PadButton button) { others.push_back(button); }};
};

// The numbering has a gap: 6 and 7 have no button here, so from 8 on a plain cast of the index
// would be wrong. 17 and -1 check both ends of the range.
TEST(PadButtonsTest, TheStandardLayoutIsNumberedAsTheDesktopsPads) {
  const struct {
    int index;
    std::optional<PadButton> button;
  } cases[] = {{0, PadButton::South},
               {1, PadButton::East},
               {2, PadButton::West},
               {3, PadButton::North},
               {4, PadButton::LeftShoulder},
               {5, PadButton::RightShoulder},
               {6, std::nullopt},
               {7, std::nullopt},
               {8, PadButton::Back},
               {9, PadButton::Start},
               {10, PadButton::LeftStick},
               {11, PadButton::RightStick},
               {12, PadButton::DpadUp},
               {13, PadButton::DpadDown},
               {14, PadButton::DpadLeft},
               {15, PadButton::DpadRight},
               {16, PadButton::Guide},
               {17, std::nullopt},
               {-1, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(padButtonAtStandardIndex(c.index), c.button) << c.index;
}

TEST_F(PagePadsTest, ButtonsAreTheGamesKeys) {
  const struct {
    PadButton button;
    std::optional<Key> key;
  } cases[] = {{PadButton::DpadUp, Key::W},     {PadButton::DpadLeft, Key::A},
               {PadButton::DpadDown, Key::S},   {PadButton::DpadRight, Key::D},
               {PadButton::South, Key::Space},  {PadButton::Start, Key::Enter},
               {PadButton::Back, Key::Escape},  {PadButton::East, std::nullopt},
               {PadButton::West, std::nullopt}, {PadButton::Guide, std::nullopt}};
  // All seven keys are checked for each button, so a button that also held a second key would
  // fail. An empty c.key equals no key, so East, West and Guide must leave all of them alone.
  for (const auto& c : cases) {
    read({pressing(c.button)});
    for (Key key : {Key::W, Key::A, Key::S, Key::D, Key::Space, Key::Enter, Key::Escape}) {
      EXPECT_EQ(held(key), c.key == key) << int(c.button) << " holds " << int(key);
      EXPECT_EQ(presses(key), c.key == key ? 1 : 0) << int(c.button) << " presses " << int(key);
    }
    // A key let go before a frame is shown may still count as held for that frame, so a frame ends
    // on either side of the release to keep one case out of the next.
    controls.frameShown();
    read({pad()});
    controls.frameShown();
  }
}

TEST_F(PagePadsTest, NorthOpensTheHelpAndIsNoKey) {
  read({pressing(kHelpButton)});
  read({pressing(kHelpButton)});  // still held: no second time
  EXPECT_EQ(others, std::vector<PadButton>{PadButton::North});
  EXPECT_EQ(presses(Key::Escape), 0);
}

// Each axis is measured by itself, and exactly 0.25 is still inside the dead zone. The lean
// (-0.25, 0.25) is about 0.35 long yet holds nothing, while 0.26 on one axis holds D. Negative y
// is up, so (0.7, -0.7) holds W and D.
TEST_F(PagePadsTest, TheStickWalksOutsideItsDeadZoneAndDiagonallyOnBothAxes) {
  const struct {
    float x, y;
    bool w, a, s, d;
  } cases[] = {
      {0, 0, false, false, false, false},          {0.25f, 0, false, false, false, false},
      {-0.25f, 0.25f, false, false, false, false}, {0.26f, 0, false, false, false, true},
      {-1, 0, false, true, false, false},          {0, -0.5f, true, false, false, false},
      {0, 0.9f, false, false, true, false},        {0.7f, -0.7f, true, false, false, true},
      {-0.7f, 0.7f, false, true, true, false},
  };
  for (const auto& c : cases) {
    read({leaning(c.x, c.y)});
    EXPECT_EQ(held(Key::W), c.w) << c.x << ", " << c.y;
    EXPECT_EQ(held(Key::A), c.a) << c.x << ", " << c.y;
    EXPECT_EQ(held(Key::S), c.s) << c.x << ", " << c.y;
    EXPECT_EQ(held(Key::D), c.d) << c.x << ", " << c.y;
    controls.frameShown();
    read({pad()});
    controls.frameShown();
  }
}

TEST_F(PagePadsTest, LeaningFurtherIsNoNewPressAndLeaningAcrossSwitchesKeys) {
  read({leaning(0.4f, 0)});
  read({leaning(0.9f, 0)});
  read({leaning(1, 0)});
  EXPECT_EQ(presses(Key::D), 1);
  controls.frameShown();
  read({leaning(-1, 0)});
  EXPECT_EQ(presses(Key::A), 1);
  controls.frameShown();
  EXPECT_TRUE(held(Key::A));
  EXPECT_FALSE(held(Key::D));
}

// No frame is shown between the five looks, so the single press comes from comparing looks, not
// from the frame's end.
TEST_F(PagePadsTest, AHeldButtonCountsOnceOverManyLooks) {
  for (int look = 0; look < 5; ++look) read({pressing(PadButton::South)});
  EXPECT_EQ(presses(Key::Space), 1);
  EXPECT_TRUE(held(Key::Space));
}

// The list may change length from look to look, and a place may be empty. A pad first seen with a
// button already down counts as pressing it.
TEST_F(PagePadsTest, APadPluggedInDuringAGameWorksAtOnce) {
  read({});
  read({PadReading{}, PadReading{}});  // the browser's empty places
  EXPECT_FALSE(pagePads.anyConnected());
  read({PadReading{}, pressing(PadButton::DpadRight)});
  EXPECT_TRUE(pagePads.anyConnected());
  EXPECT_TRUE(held(Key::D));
  EXPECT_EQ(presses(Key::D), 1);
}

// Place 1 acts first and drives. When the list shrinks to one entry that pad is gone and W is let
// go, but place 0 has held down since the look before, so it must release and press anew before it
// takes over.
TEST_F(PagePadsTest, TheFirstPadToActDrivesTheGameUntilItIsUnplugged) {
  read({pad(), pad()});
  read({pad(), pressing(PadButton::DpadUp)});
  EXPECT_TRUE(held(Key::W));
  read({pressing(PadButton::DpadDown), pressing(PadButton::DpadUp)});
  EXPECT_FALSE(held(Key::S)) << "the second pad to act is ignored";
  // The driving pad goes: its keys let go, and the other one drives from its next act on.
  read({pressing(PadButton::DpadDown)});
  EXPECT_FALSE(held(Key::W));
  EXPECT_FALSE(held(Key::S)) << "what it held before is no act";
  read({pad()});
  read({pressing(PadButton::DpadLeft)});
  EXPECT_TRUE(held(Key::A));
}

// D has two holders, the keyboard and the pad. Going from right to South drops only the pad's hold
// on D, and unplugging then drops Space.
TEST_F(PagePadsTest, UnpluggingAPadReleasesItsKeysButNotTheKeyboards) {
  controls.press({kKeyboardDevice, 1}, Key::D);
  read({pressing(PadButton::DpadRight)});
  read({pressing(PadButton::South)});
  controls.frameShown();
  read({PadReading{}});  // unplugged: its place stays, empty
  EXPECT_TRUE(held(Key::D)) << "the keyboard still holds D";
  EXPECT_FALSE(held(Key::Space));
  EXPECT_FALSE(pagePads.anyConnected());
}

// Being connected is not enough: such a pad does not even count for anyConnected().
TEST_F(PagePadsTest, APadOutsideTheStandardLayoutIsNotRead) {
  PadReading other = pressing(PadButton::South);
  other.standardLayout = false;
  read({other});
  EXPECT_FALSE(held(Key::Space));
  EXPECT_FALSE(pagePads.anyConnected());
}

}  // namespace
}  // namespace zw
