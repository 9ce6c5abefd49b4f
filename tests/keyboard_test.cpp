// Checks the keyboard's press counting rules, what losing the focus does to them, and the
// scripted keyboard the tests drive games with.
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/printers.h"

namespace zw {
namespace {

// One thing that happens to the key state, and what the test expects right after it.
struct KeyStep {
  // The values up to AddHits change the key state and the rest check it, though Take does both,
  // since taking also empties the count. The operation is the first member, so a step that needs
  // nothing else can be written as {S::Press}.
  enum Op {
    Press,
    Release,
    ForgetAll,
    FocusLost,
    FocusLossKey,
    AddHits,
    Take,
    Pending,
    Down,
    Up
  } op;
  // Steps are filled in by position, so one that needs a value has to spell out its key even when
  // it is A, as in {S::Take, Key::A, 1}.
  Key key = Key::A;
  int value = 0;  // presses expected by Take and Pending, added by AddHits
};

// The name becomes part of the test's name, so it must be unique among the cases and hold only
// letters, digits and underscores.
struct KeyStateCase {
  const char* name;
  std::vector<KeyStep> steps;
};

class KeyStateRules : public ::testing::TestWithParam<KeyStateCase> {};

// Each case starts from a fresh KeyState and carries it from step to step, so the order within a
// script matters. The checks are EXPECTs, so a mismatch is reported and the remaining steps still
// run.
TEST_P(KeyStateRules, FollowTheScript) {
  KeyState keys;
  int index = 0;
  for (const KeyStep& step : GetParam().steps) {
    // Steps are numbered from 0. The trace lasts for one turn of the loop, so a failure names just
    // the step that caused it.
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
      case KeyStep::FocusLost:
        keys.focusLost();
        break;
      // Here the value is a flag, not a count, and a step that leaves it out clears the key
      // because the default is 0.
      case KeyStep::FocusLossKey:
        // A value of 0 clears the focus-loss key.
        keys.setFocusLossKey(step.value ? std::optional<Key>(step.key) : std::nullopt);
        break;
      case KeyStep::AddHits:
        keys.addHits(step.key, step.value);
        break;
      // Taking empties the count, so a second Take straight after the first expects 0 even if the
      // key is still held.
      case KeyStep::Take:
        EXPECT_EQ(keys.takeHits(step.key), step.value);
        break;
      // Unlike Take, this leaves the count alone: after three separate presses, two Pending steps
      // in a row both see 3 and a following Take still gets 3.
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
// A press counts only when the key was up. Press, release, press, release, press gives 3, while
// three presses without a release give 1. With Escape as the focus-loss key, an earlier press
// makes the count 1, losing the focus drops it to 0 and then adds one, so Take gets 1 and the key
// reads as up.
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
                     {{S::Press}, {S::AddHits, Key::A, 2}, {S::Take, Key::A, 3}}},
        KeyStateCase{"LosingTheFocusForgetsEverything",
                     {{S::Press, Key::W},
                      {S::Press, Key::Escape},
                      {S::FocusLost},
                      {S::Up, Key::W},
                      {S::Take, Key::W, 0},
                      {S::Take, Key::Escape, 0}}},
        KeyStateCase{"LosingTheFocusPressesTheFocusLossKeyAfterForgetting",
                     {{S::FocusLossKey, Key::Escape, 1},
                      {S::Press, Key::Escape},
                      {S::Press, Key::D},
                      {S::FocusLost},
                      {S::Up, Key::D},
                      {S::Up, Key::Escape},
                      // One press, not two: the earlier one was forgotten first.
                      {S::Take, Key::Escape, 1},
                      {S::Take, Key::D, 0}}},
        KeyStateCase{"EachLossOfFocusPressesOnce",
                     {{S::FocusLossKey, Key::Escape, 1},
                      {S::FocusLost},
                      {S::Take, Key::Escape, 1},
                      {S::FocusLost},
                      {S::Pending, Key::Escape, 1}}},
        KeyStateCase{"ClearedFocusLossKeyPressesNothing",
                     {{S::FocusLossKey, Key::Escape, 1},
                      {S::FocusLossKey, Key::Escape, 0},
                      {S::FocusLost},
                      {S::Take, Key::Escape, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The inner block sets the lifetime of the FocusLossKey: the same loss of focus is tried inside it
// and again after its end.
TEST(FocusLossKeyTest, SetWhileItLivesAndClearedAfter) {
  ScriptedKeyboard keyboard;
  {
    // The object needs a name. An unnamed temporary would be destroyed at the end of this
    // statement, before the focus is lost.
    FocusLossKey pause(keyboard, Key::Escape);
    keyboard.state.focusLost();
    EXPECT_EQ(keyboard.keyHit(Key::Escape), 1);
  }
  // The press from inside the block has already been taken, so a hit here could come only from a
  // focus-loss key that was still set.
  keyboard.state.focusLost();
  EXPECT_EQ(keyboard.keyHit(Key::Escape), 0);
}

// The pending count is read before the first keyHit because keyHit takes the presses: 1 the first
// time, then 0, although Enter was never released.
TEST(ScriptedKeyboardTest, AnswersFromItsKeyState) {
  ScriptedKeyboard keyboard;
  keyboard.state.press(Key::Enter);
  EXPECT_TRUE(keyboard.keyDown(Key::Enter));
  EXPECT_EQ(keyboard.pendingHits(Key::Enter), 1);
  EXPECT_EQ(keyboard.keyHit(Key::Enter), 1);
  EXPECT_EQ(keyboard.keyHit(Key::Enter), 0);
}

}  // namespace
}  // namespace zw
