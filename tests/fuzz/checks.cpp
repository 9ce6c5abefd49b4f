// What several fuzz targets share: turning an input into arguments, and the one-line promise of
// every refusal.
#include <cstdlib>

#include "targets.h"

namespace zw::fuzz {

std::vector<std::string> argumentsOf(Input data) {
  std::vector<std::string> args;
  if (!data.empty()) args.emplace_back();
  for (std::uint8_t byte : data) {
    if (byte == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(byte);
    }
  }
  return args;
}

void requireOneLine(const char* message) {
  for (const char* c = message; *c; ++c) {
    if (static_cast<unsigned char>(*c) < 0x20) std::abort();
  }
}

}  // namespace zw::fuzz
