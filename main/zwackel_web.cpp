// Zwackel in the browser: the same start-up, title screen and game as the desktop program, on the
// web platform, one animation frame at a time (main/web_page.h).
#include <memory>

#include "main/web_page.h"
#include "platform/random.h"
#include "platform/web/web_clock.h"

int main() {
  using namespace zw;
  // Alive for as long as the page: the game keeps running after main returns.
  static WebClock clock;
  static GameRandom random;
  return runPage([] { return std::make_unique<Page>(clock, random); });
}
