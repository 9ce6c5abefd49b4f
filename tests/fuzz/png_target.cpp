// Fuzz target: decoding PNG bytes from memory.
#include <cstdlib>

#include "platform/image.h"
#include "platform/resource_error.h"
#include "targets.h"

namespace zw::fuzz {

void decodePngInput(Input data) {
  try {
    const Picture picture = decodePng(data);
    const bool sane = picture.width > 0 && picture.height > 0 && picture.width <= kMaxImageSide &&
                      picture.height <= kMaxImageSide &&
                      picture.rgba.size() == std::size_t(picture.width) * picture.height * 4;
    if (!sane) std::abort();
  } catch (const ResourceError&) {
    // Refused with a reason: what a broken file should get.
  }
}

}  // namespace zw::fuzz
