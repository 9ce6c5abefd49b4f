// JSON numbers and strings. Reals are printed in the C locale's "%g" form, which JSON accepts
// as long as the value is finite; the game's values always are.
#include "tools/trace_format/json_text.h"

#include <charconv>
#include <cstdio>

namespace zw::sim {

// Appends numbers and strings to the caller's text as JSON, leaving what is already there and
// keeping no state between calls. Reals share one snprintf helper and differ only in their format.
// Strings are walked byte by byte: ASCII is escaped where JSON demands it, a longer sequence that
// passes utf8SequenceLength is copied whole, and a stray byte is encoded anew by appendCodePoint.
void appendInt(std::string& out, std::int64_t value) {
  // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
  // room.
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

namespace {

void appendFormatted(std::string& out, const char* format, double value) {
  // At 17 digits the longest finite value takes 24 characters, so the length never exceeds the
  // buffer.
  char buffer[40];
  int length = std::snprintf(buffer, sizeof buffer, format, value);
  out.append(buffer, std::size_t(length));
}

// Byte 0xE9 becomes C3 A9: its top two bits go into the first byte, the low six into the second.
void appendCodePoint(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

// Length of the valid UTF-8 sequence starting at text[i] (2 to 4), or 0 when there is none:
// no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t utf8SequenceLength(std::string_view text, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  std::size_t length;
  std::uint32_t cp;
  // C0 and C1 could only begin overlong forms, and F5 upwards would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07u;
  } else {
    return 0;
  }
  // Checked before the following bytes are read; a sequence cut off by the end of the text counts
  // as invalid.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Each following byte adds six bits: E2 82 AC gives 0x2, 0x82, then 0x20AC.
    cp = (cp << 6) | (byte(i + k) & 0x3Fu);
  }
  // E0 80 80 has the right shape, so only the decoded value shows that it is overlong.
  if (length == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return 0;
  if (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return 0;
  return length;
}

}  // namespace

void appendFloat(std::string& out, float value) { appendFormatted(out, "%.9g", double(value)); }

void appendDouble(std::string& out, double value) { appendFormatted(out, "%.17g", value); }

void appendString(std::string& out, std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      if (std::size_t length = utf8SequenceLength(text, i)) {
        out.append(text.substr(i, length));
        i += length;
      } else {
        // Only this byte is consumed; the next one gets its own check.
        appendCodePoint(out, c);
        ++i;
      }
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += char(c);
        }
    }
    ++i;
  }
  out += '"';
}

}  // namespace zw::sim
