// Checks the escaping of outside text for messages: printable text and valid UTF-8 pass, and
// nothing that could split a message line or steer a terminal gets through raw.
#include "platform/printable.h"

#include <gtest/gtest.h>

#include <string>

namespace zw {
namespace {

using namespace std::string_literals;

// Each table row pairs an input with the exact text printable() must give back, and one
// parameterised test compares the two; a separate test sends the 256 byte values through one at a
// time. The rows show the escape as a backslash, x and two lowercase hex digits for each byte of a
// refused sequence. The name field ends up in the gtest name, so it must be unique among the rows
// and hold no blanks or punctuation.
struct PrintableCase {
  const char* name;
  std::string text;
  std::string shown;
};

class Printable : public ::testing::TestWithParam<PrintableCase> {};

TEST_P(Printable, EscapesWhatCouldBreakTheMessage) {
  EXPECT_EQ(printable(GetParam().text), GetParam().shown);
}

// ZeroByte needs the s suffix: a plain literal would end at the zero and test only "a".
// RightToLeftOverride splits its literal, because the b would otherwise be read as another hex
// digit after \xae.
INSTANTIATE_TEST_SUITE_P(
    Cases, Printable,
    ::testing::Values(PrintableCase{"PlainPath", "res/map.txt", "res/map.txt"},
                      PrintableCase{"Empty", "", ""},
                      PrintableCase{"BlanksAndPunctuation", " a-b_c.d~!\\ ", " a-b_c.d~!\\ "},
                      PrintableCase{"NewlineAndCarriageReturn", "a\nb\rc", "a\\x0ab\\x0dc"},
                      PrintableCase{"TerminalEscape", "\x1b[31mred", "\\x1b[31mred"},
                      PrintableCase{"TabBellDelete", "\t\a\x7f", "\\x09\\x07\\x7f"},
                      PrintableCase{"ZeroByte", "a\0b"s, "a\\x00b"},
                      PrintableCase{"GermanUmlautStays", "Karte_\xc3\xa4\xc3\x9f.txt",
                                    "Karte_\xc3\xa4\xc3\x9f.txt"},
                      PrintableCase{"FourByteCharacterStays", "\xf0\x9f\x92\x8e",
                                    "\xf0\x9f\x92\x8e"},
                      PrintableCase{"LoneHighByte", "a\xffz", "a\\xffz"},
                      PrintableCase{"Latin1Umlaut", "\xe4", "\\xe4"},
                      PrintableCase{"CutSequence", "\xc3", "\\xc3"},
                      PrintableCase{"OverlongSlash", "\xc0\xaf", "\\xc0\\xaf"},
                      PrintableCase{"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
                      PrintableCase{"BeyondUnicode", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
                      PrintableCase{"C1Control", "\xc2\x9b", "\\xc2\\x9b"},
                      PrintableCase{"RightToLeftOverride",
                                    "a\xe2\x80\xae"
                                    "b",
                                    "a\\xe2\\x80\\xaeb"},
                      PrintableCase{"LineSeparator", "\xe2\x80\xa8", "\\xe2\\x80\\xa8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintableTest, EveryByteAloneComesOutPrintableAscii) {
  // No byte from 0x80 up is a complete UTF-8 character alone, so each must come out escaped. The
  // counter is an int because an 8-bit one could not reach 256.
  for (int byte = 0; byte < 256; ++byte) {
    const std::string shown = printable(std::string(1, static_cast<char>(byte)));
    for (char c : shown) {
      EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "byte " << byte << " shown as " << shown;
    }
  }
}

}  // namespace
}  // namespace zw
