// Escaping of outside text for messages.
#include "platform/printable.h"

#include <cstdint>

namespace zw {

namespace {

// Length of the valid UTF-8 sequence starting at `at`, or 0 when it is not one (overlong forms,
// surrogates and code points beyond U+10FFFF are not valid). `codePoint` receives its value.
std::size_t utf8Length(std::string_view text, std::size_t at, std::uint32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  std::uint32_t lowest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1Fu;
    lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0Fu;
    lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07u;
    lowest = 0x10000;
  } else {
    return 0;
  }
  if (text.size() - at < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0u) != 0x80u) return 0;
    codePoint = (codePoint << 6) | (next & 0x3Fu);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < lowest || codePoint > 0x10FFFF || surrogate) return 0;
  return length;
}

// Characters that are valid but would break the line or reorder what the terminal shows.
bool isInvisibleControl(std::uint32_t c) {
  return (c >= 0x80 && c <= 0x9F) ||      // C1 controls
         c == 0x200E || c == 0x200F ||    // left-to-right and right-to-left marks
         c == 0x2028 || c == 0x2029 ||    // line and paragraph separators
         (c >= 0x202A && c <= 0x202E) ||  // bidirectional embeddings and overrides
         (c >= 0x2066 && c <= 0x2069);    // bidirectional isolates
}

void appendEscaped(std::string& out, unsigned char byte) {
  static const char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 15];
}

}  // namespace

std::string printable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += text[at++];
      continue;
    }
    std::uint32_t codePoint = 0;
    const std::size_t length = byte >= 0x80 ? utf8Length(text, at, codePoint) : 0;
    if (length == 0) {
      appendEscaped(shown, byte);
      ++at;
    } else if (isInvisibleControl(codePoint)) {
      for (std::size_t i = 0; i < length; ++i) {
        appendEscaped(shown, static_cast<unsigned char>(text[at + i]));
      }
      at += length;
    } else {
      shown.append(text.substr(at, length));
      at += length;
    }
  }
  return shown;
}

}  // namespace zw
