// Comparing a frame's calls with the frame's before.
#include "platform/sdl/frame_calls.h"

namespace zw {

namespace {

// Decides whether a frame's picture can be judged from its calls alone: whether the first call
// hides what was there, and whether two lists hold the same call at one index. Each list resolves
// text from its own storage, so both lists are needed for a comparison.
bool sameOwner(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

bool FrameCalls::coversTheFrame(int width, int height) const {
  if (calls_.empty()) return false;
  const FrameCall& first = calls_.front();
  return first.kind == FrameCall::Kind::Clear ||
         (first.kind == FrameCall::Kind::Rect && first.alpha >= 1.0f && first.area.x == 0 &&
          first.area.y == 0 && first.area.w == width && first.area.h == height);
}

bool FrameCalls::sameAs(std::size_t i, const FrameCalls& other) const {
  // A call that only one list has counts as different.
  if (i >= calls_.size() || i >= other.calls_.size()) return false;
  const FrameCall& a = calls_[i];
  const FrameCall& b = other.calls_[i];
  if (a.kind != b.kind || !SDL_RectEquals(&a.area, &b.area)) return false;
  // Clearing ignores colour, alpha and scale, so differences there don't matter.
  if (a.kind == FrameCall::Kind::Clear) return true;
  if (a.color != b.color || a.alpha != b.alpha || a.scaleX != b.scaleX || a.scaleY != b.scaleY ||
      a.x != b.x || a.y != b.y) {
    return false;
  }
  switch (a.kind) {
    case FrameCall::Kind::Clear:
      return true;
    case FrameCall::Kind::Rect:
      return a.width == b.width && a.height == b.height;
    case FrameCall::Kind::Image:
      // The address alone is not enough: the lifetime must still be held and share its owner with
      // the other call's.
      return a.width == b.width && a.height == b.height && a.image == b.image && a.cell == b.cell &&
             !a.lifetime.expired() && sameOwner(a.lifetime, b.lifetime);
    case FrameCall::Kind::Text:
      return textOf(a) == other.textOf(b);
  }
  return false;
}

}  // namespace zw
