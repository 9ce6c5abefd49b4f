// Whole numbers in plain decimal digits, as the command line and the recordings write them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zw {

// `text` as a number from 0 to `max`: digits only, no sign or blank, zeros in front allowed.
// None for anything else.
std::optional<std::uint64_t> parseDecimal(std::string_view text, std::uint64_t max);

}  // namespace zw
