// The one way the program tells the player it cannot go on: each platform shows the message where
// the player looks (a message box and standard error on the desktop, the page in a browser).
#pragma once

#include <string>

namespace zw {

void reportFatal(const std::string& message);

}  // namespace zw
