// The pictures a run saves: the frames of chosen ticks and the title screen, drawn with the
// software renderer at 600 x 600 and written as PNG files.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tools/sim/options.h"

namespace zw {
struct Game;
class Canvas;
class OffscreenTarget;
}  // namespace zw

namespace zw::sim {

class Screenshots {
 public:
  explicit Screenshots(const std::vector<Shot>& shots);
  ~Screenshots();
  Screenshots(const Screenshots&) = delete;
  Screenshots& operator=(const Screenshots&) = delete;

  bool any() const { return !shots_.empty(); }
  bool wantsTick(std::uint64_t tick) const;
  // What a tick that is wanted draws on.
  Canvas& canvas();
  // Writes the frame drawn on canvas() to every file asked for at this tick; throws InputError
  // when a file cannot be written.
  void saveTick(std::uint64_t tick);
  // Draws the title screen as the program first shows it with `game`'s sheets and settings (no
  // game yet, the generator in its initial state) and writes it where asked.
  void saveTitle(const Game& game);
  // Throws InputError for a picture of a tick beyond the `ticks` a run made (a replay's end).
  void checkAllTaken(std::uint64_t ticks) const;

 private:
  void save(const Shot& shot);

  std::vector<Shot> shots_;
  std::unique_ptr<OffscreenTarget> target_;
};

}  // namespace zw::sim
