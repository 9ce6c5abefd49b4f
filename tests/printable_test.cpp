// Showing outside text in a one-line message: printable ASCII as it is, every other byte escaped.
#include "platform/printable.h"

#include <gtest/gtest.h>

#include <string>

namespace zw {
namespace {

TEST(PrintableTest, EscapesEveryByteOutsideSpaceToTilde) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"", ""},
      {" ~plain-TEXT_09", " ~plain-TEXT_09"},
      {"\x1f", "\\x1f"},
      {"\x7f", "\\x7f"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\t\r\n", "\\x09\\x0d\\x0a"},
      {"\xff\x80", "\\xff\\x80"},
      {"\\x41", "\\x41"},  // a backslash itself stays
  };
  for (const auto& c : cases) EXPECT_EQ(printable(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace zw
