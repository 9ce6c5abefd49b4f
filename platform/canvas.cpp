// Drawing state shared by every canvas.
#include "platform/canvas.h"

#include <algorithm>

namespace zw {

void Canvas::setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

Rgb Canvas::drawColor() const {
  auto clamp = [](int v) { return std::clamp(v, 0, 255); };
  return {clamp(color_.red), clamp(color_.green), clamp(color_.blue)};
}

}  // namespace zw
