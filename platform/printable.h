// Outside text (file names, option values, bytes from a file) made safe to echo in a one-line
// message: nothing in it can split the line or steer the terminal.
#pragma once

#include <string>
#include <string_view>

namespace zw {

// `text` with every control byte, every byte that is not part of valid UTF-8 and every
// invisible or line-breaking control character (C1 controls, bidirectional overrides, line and
// paragraph separators) written as \xHH, one escape per byte. Printable ASCII and other valid
// UTF-8 pass unchanged, so a German file name stays readable.
std::string printable(std::string_view text);

}  // namespace zw
