// What the game tells the page around its canvas (platform/web/zwackel.html): which phase the
// program is in. The message that replaces the picture when it cannot run is reportFatal's
// (platform/fatal_error.h).
#pragma once

namespace zw {

// Sets the page's data-phase ("running", "ended", "failed"), which the page's style and the
// browser tests read.
void setPagePhase(const char* phase);

}  // namespace zw
