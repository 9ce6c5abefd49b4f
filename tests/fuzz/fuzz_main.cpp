// The libFuzzer entry point of one target; ZW_FUZZ_TARGET names its function in targets.h.
#include <cstddef>
#include <cstdint>

#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zw::fuzz::ZW_FUZZ_TARGET({data, size});
  return 0;
}
