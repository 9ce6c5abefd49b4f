// The browser's keys: which key position is which game key, and how two keys for one game key
// (W and the up arrow) are held and counted.
#include <gtest/gtest.h>

#include "platform/web/key_codes.h"

namespace zw {
namespace {

// Looks up browser key names in the table of game keys, then sends key-down and key-up events
// through CodeKeys and reads the outcome from the KeyState it writes to. That state keeps two
// things apart: whether a key is held, and how many presses wait to be taken. Taking the presses
// empties the count, so each test sees just those added since.
TEST(WebKeyCodes, EachGameKeyHasItsPositions) {
  const struct {
    const char* code;
    Key key;
  } cases[] = {
      {"Escape", Key::Escape}, {"Enter", Key::Enter},    {"NumpadEnter", Key::Enter},
      {"Space", Key::Space},   {"Digit1", Key::Digit1},  {"Numpad1", Key::Digit1},
      {"Digit5", Key::Digit5}, {"Numpad5", Key::Digit5}, {"KeyW", Key::W},
      {"ArrowUp", Key::W},     {"KeyA", Key::A},         {"ArrowLeft", Key::A},
      {"KeyS", Key::S},        {"ArrowDown", Key::S},    {"KeyD", Key::D},
      {"ArrowRight", Key::D},
  };
  for (const auto& c : cases) EXPECT_EQ(gameKeyForCode(c.code), c.key) << c.code;
  // The last name shows that case matters, and the empty one that no name matches nothing.
  for (const char* other : {"KeyQ", "Digit6", "Numpad0", "Tab", "F5", "ShiftLeft", "", "keyw"}) {
    EXPECT_EQ(gameKeyForCode(other), std::nullopt) << other;
  }
}

class CodeKeysTest : public ::testing::Test {
 protected:
  // Comes first because codes is built on it.
  KeyState state;
  CodeKeys codes{state};
};

TEST_F(CodeKeysTest, OnlyGameKeysAreClaimed) {
  EXPECT_TRUE(codes.down("Space"));
  EXPECT_TRUE(codes.up("Space"));
  EXPECT_FALSE(codes.down("KeyQ"));
  EXPECT_FALSE(codes.up("KeyQ"));
}

TEST_F(CodeKeysTest, AutoRepeatCountsOnce) {
  codes.down("Space");
  codes.down("Space");
  codes.down("Space");
  // Three downs without an up are one press. After the up, the next down counts again.
  EXPECT_EQ(state.takeHits(Key::Space), 1);
  codes.up("Space");
  codes.down("Space");
  EXPECT_EQ(state.takeHits(Key::Space), 1);
}

TEST_F(CodeKeysTest, AGameKeyStaysHeldWhileEitherOfItsKeysIs) {
  codes.down("KeyW");
  codes.down("ArrowUp");
  EXPECT_EQ(state.takeHits(Key::W), 1) << "the second key adds no press";
  codes.up("KeyW");
  // The arrow is still down, so releasing one of the two keys must not release W.
  EXPECT_TRUE(state.down(Key::W));
  codes.up("ArrowUp");
  EXPECT_FALSE(state.down(Key::W));
  codes.down("ArrowUp");
  EXPECT_TRUE(state.down(Key::W));
  EXPECT_EQ(state.takeHits(Key::W), 1);
}

TEST_F(CodeKeysTest, FocusLossForgetsHeldKeysAndPresses) {
  codes.down("KeyD");
  codes.down("Digit3");
  // Drops the held D and also the press of 3 that nobody had taken yet.
  codes.focusLost();
  EXPECT_FALSE(state.down(Key::D));
  EXPECT_EQ(state.pendingHits(Key::Digit3), 0);
  EXPECT_EQ(state.pendingHits(Key::Escape), 0) << "no focus-loss key set: nothing is pressed";
  // A key-up after the focus came back must not leave anything behind either.
  codes.up("KeyD");
  codes.down("KeyD");
  EXPECT_TRUE(state.down(Key::D));
  // The D counts as a new press, so the key held before the focus loss was forgotten and not
  // mistaken for auto-repeat.
  EXPECT_EQ(state.takeHits(Key::D), 1);
}

TEST_F(CodeKeysTest, FocusLossDuringAGamePressesEscapeOnceHoweverOftenItIsReported) {
  // With this key set, losing the focus adds a press of it, which is how a running game gets its
  // Escape.
  state.setFocusLossKey(Key::Escape);
  codes.down("ArrowUp");
  codes.focusLost();  // the window's blur
  codes.focusLost();  // and the page being hidden
  EXPECT_FALSE(state.down(Key::W));
  EXPECT_EQ(state.takeHits(Key::Escape), 1);
  EXPECT_FALSE(state.down(Key::Escape)) << "a press, not a held key";
}

}  // namespace
}  // namespace zw
