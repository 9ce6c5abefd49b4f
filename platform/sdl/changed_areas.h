// The parts of a frame that changed, as a few rectangles that neither overlap nor touch: what
// has to be drawn again, copied to the target or shown.
#pragma once

#include <SDL.h>

#include <vector>

namespace zw {

class ChangedAreas {
 public:
  // Areas inside a frame of `width` x `height` pixels.
  ChangedAreas(int width, int height) : frame_{0, 0, width, height} {}

  // Adds `area`, as far as it lies inside the frame. Rectangles it overlaps or touches are
  // merged with it; past a handful of rectangles, all become the one around them.
  void add(const SDL_Rect& area);
  void addAll() { add(frame_); }
  void clear() { rects_.clear(); }

  bool empty() const { return rects_.empty(); }
  bool all() const;
  const std::vector<SDL_Rect>& rects() const { return rects_; }

 private:
  static constexpr std::size_t kMost = 8;
  SDL_Rect frame_;
  std::vector<SDL_Rect> rects_;
};

}  // namespace zw
