// Reading a whole number digit by digit, refusing it as soon as it passes the largest allowed.
#include "game/decimal.h"

namespace zw {

std::optional<std::uint64_t> parseDecimal(std::string_view text, std::uint64_t max) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = std::uint64_t(c - '0');
    // Whether value * 10 + digit passes max, asked without computing it, which could overflow.
    if (digit > max || value > (max - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace zw
