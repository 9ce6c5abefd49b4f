// What the game tells the page around its canvas (platform/web/zwackel.html): which phase the
// program is in, and the message that replaces the picture when it cannot run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zw {

// Sets the page's data-phase ("running", "ended", "failed"), which the page's style and the
// browser tests read.
void setPagePhase(const char* phase);

// Shows `message` in place of the canvas and writes it to the browser's console.
void reportFatal(const std::string& message);

// The page address's ?seed=N for tests, when present and a 32-bit unsigned number.
std::optional<std::uint32_t> testSeedFromAddress();

}  // namespace zw
