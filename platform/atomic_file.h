// Writing a small file whole or not at all: the bytes go to a temporary file beside it, which is
// synced to the disk and then renamed over the old one, so a crash, a full disk or a failed
// write at any moment leaves either the old file or the new one, never half of either.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace zw {

// Why a file could not be written: the system's reason. The message names no file.
class AtomicWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes `bytes` as the file `path`, making its folder first if need be.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zw
