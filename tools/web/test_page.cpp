// The browser tests' build of the page (zwackel-test.html): the shipped page's game, plus the
// test hooks (tools/web/test_hooks.h). With ?seed=N in the address the game is seeded as
// zwackel-sim --seed N seeds it, its clock moves only when the test plays a step, and the run is
// recorded; without, it runs on the page's clock and generator, as the shipped page does.
#include <memory>
#include <optional>

#include "main/web_page.h"
#include "platform/random.h"
#include "platform/web/web_clock.h"
#include "tools/web/test_hooks.h"

namespace {

using namespace zw;

// Alive for as long as the page: the game keeps running after main returns.
struct TestPage {
  std::optional<std::uint32_t> seed = testSeedFromAddress();
  WebClock pageClock;
  GameRandom pageRandom;
  std::unique_ptr<TestHooks> hooks;
  SteppedClock steppedClock{[this] { return hooks && hooks->takeStep(); }};
  TestSeededRandom seededRandom{seed.value_or(0)};
  std::unique_ptr<TestRecording> recording;
  std::unique_ptr<ActiveTestHooks> active;
};

}  // namespace

int main() {
  static TestPage test;
  return runPage([] {
    Page::KeyboardForGame recorded;
    if (test.seed) {
      recorded = [](Keyboard& pageKeyboard) -> Keyboard& {
        test.recording = std::make_unique<TestRecording>(pageKeyboard, test.seededRandom);
        return test.recording->keyboard();
      };
    }
    auto page = std::make_unique<Page>(
        test.seed ? static_cast<Clock&>(test.steppedClock) : test.pageClock,
        test.seed ? static_cast<Random&>(test.seededRandom) : test.pageRandom, recorded);
    if (test.recording) {
      page->app().observers.add(*test.recording);
      test.recording->startedUp(page->game());
    }
    test.hooks = std::make_unique<TestHooks>(page->game(), page->keys(), page->canvas(),
                                             test.seed.has_value());
    test.active = std::make_unique<ActiveTestHooks>(*test.hooks, test.recording.get());
    return page;
  });
}
