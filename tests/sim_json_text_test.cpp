// Checks the trace's JSON text: strings always come out as valid, escaped UTF-8, and reals are
// printed with enough digits to read back the exact value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "tools/trace_format/json_text.h"

namespace zw::sim {
namespace {

std::string Quoted(std::string_view text) {
  std::string out;
  appendString(out, text);
  return out;
}

TEST(SimJsonTextTest, EscapesStringsAndKeepsThemValidUtf8) {
  struct Case {
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"Game Started...", "\"Game Started...\""},
      {"say \"hi\" \\o/", "\"say \\\"hi\\\" \\\\o/\""},
      {"a\nb\tc\rd\be\ff", "\"a\\nb\\tc\\rd\\be\\ff\""},
      {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
      {std::string("nul\0byte", 8), "\"nul\\u0000byte\""},
      {"\x7f", "\"\x7f\""},
      {"ausgel\xC3\xB6scht", "\"ausgel\xC3\xB6scht\""},  // valid UTF-8 passes through
      {"\xE2\x82\xAC \xF0\x9F\x92\x8E", "\"\xE2\x82\xAC \xF0\x9F\x92\x8E\""},
      {"ausgel\xF6scht", "\"ausgel\xC3\xB6scht\""},                  // a Latin-1 byte is converted
      {"\xC3", "\"\xC3\x83\""},                                      // a cut-off sequence
      {"\xC0\xAF", "\"\xC3\x80\xC2\xAF\""},                          // an overlong form
      {"\xED\xA0\x80", "\"\xC3\xAD\xC2\xA0\xC2\x80\""},              // a surrogate
      {"\xF4\x90\x80\x80", "\"\xC3\xB4\xC2\x90\xC2\x80\xC2\x80\""},  // beyond U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(Quoted(c.text), c.json) << c.json;
}

TEST(SimJsonTextTest, RealsReadBackExactly) {
  const float floats[] = {0.0f,  0.2f,    239.9975f, 12.2f, -0.866025388f,
                          1e-7f, 0.0034f, 1.0f,      -1.0f, std::numeric_limits<float>::min()};
  for (float value : floats) {
    std::string text;
    appendFloat(text, value);
    EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
  }
  const double doubles[] = {
      0.0, 1.0, 199.0, 0.1, 1.0 / 3.0, 7.999999999999999, 1e-300, std::nextafter(9.0, 1.0)};
  for (double value : doubles) {
    std::string text;
    appendDouble(text, value);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
  }
}

TEST(SimJsonTextTest, NumbersHaveTheirDocumentedForm) {
  std::string text;
  appendFloat(text, 0.2f);
  text += ' ';
  appendDouble(text, 0.1);
  text += ' ';
  appendDouble(text, 8.0);
  text += ' ';
  appendInt(text, -2147483648LL);
  EXPECT_EQ(text, "0.200000003 0.10000000000000001 8 -2147483648");
}

}  // namespace
}  // namespace zw::sim
