// The browser's keys: which key position is which game key, and the numbers the touch overlay
// names them by.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/web/key_codes.h"

namespace zw {
namespace {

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
      {"ArrowRight", Key::D},  {"KeyM", Key::M},
  };
  for (const auto& c : cases) EXPECT_EQ(gameKeyForCode(c.code), c.key) << c.code;
  for (const char* other : {"KeyQ", "Digit6", "Numpad0", "Tab", "F5", "ShiftLeft", "", "keyw"}) {
    EXPECT_EQ(gameKeyForCode(other), std::nullopt) << other;
  }
}

// The page's script splits the list at spaces and sends back a code's place in it.
TEST(WebKeyCodes, TheListTheOverlayReadsNumbersEveryCodeAsItsIndex) {
  std::istringstream list(gameCodeList());
  int index = 0;
  for (std::string code; list >> code; ++index) {
    EXPECT_EQ(gameCodeIndex(code), index) << code;
    EXPECT_EQ(gameCodeName(index), code);
    EXPECT_TRUE(gameKeyForCode(code).has_value()) << code;
    EXPECT_EQ(gameKeyForCodeIndex(index), gameKeyForCode(code)) << code;
  }
  EXPECT_EQ(index, gameCodeCount());
  for (int outside : {-1, gameCodeCount(), 1000}) {
    EXPECT_EQ(gameCodeName(outside), "") << outside;
    EXPECT_EQ(gameKeyForCodeIndex(outside), std::nullopt) << outside;
  }
  EXPECT_EQ(gameCodeIndex("KeyQ"), std::nullopt);
}

}  // namespace
}  // namespace zw
