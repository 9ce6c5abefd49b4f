// Text from outside (a command-line argument, a token of a script) shown safely in a one-line
// message, whatever bytes it holds.
#pragma once

#include <string>
#include <string_view>

namespace zw {

// The bytes from 0x20 to 0x7e as they are, every other byte as \xNN (two lower-case hex digits).
std::string printable(std::string_view text);

}  // namespace zw
