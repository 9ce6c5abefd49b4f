// Merging changed rectangles.
#include "platform/sdl/changed_areas.h"

namespace zw {

namespace {

// Whether the rectangles overlap or share an edge.
bool touch(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

SDL_Rect around(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both;
  SDL_UnionRect(&a, &b, &both);
  return both;
}

}  // namespace

void ChangedAreas::add(const SDL_Rect& area) {
  SDL_Rect added;
  if (!SDL_IntersectRect(&area, &frame_, &added)) return;
  // Merging may make the rectangle touch one it did not before: look again until none does.
  for (std::size_t i = 0; i < rects_.size();) {
    if (touch(rects_[i], added)) {
      added = around(added, rects_[i]);
      rects_.erase(rects_.begin() + std::ptrdiff_t(i));
      i = 0;
    } else {
      ++i;
    }
  }
  rects_.push_back(added);
  if (rects_.size() > kMost) {
    SDL_Rect whole = rects_.front();
    for (const SDL_Rect& rect : rects_) whole = around(whole, rect);
    rects_.assign(1, whole);
  }
}

bool ChangedAreas::all() const {
  return rects_.size() == 1 && SDL_RectEquals(&rects_.front(), &frame_);
}

}  // namespace zw
