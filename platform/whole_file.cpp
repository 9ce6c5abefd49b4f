// Whole-file reading with the checks made before and while reading.
#include "platform/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace zw {

std::string readWholeFile(const std::string& path, std::size_t maxBytes) {
  // Checked before opening: opening a pipe for reading waits for a writer that may never come.
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error) throw WholeFileError(error.message());
  if (!std::filesystem::is_regular_file(status)) throw WholeFileError("not a regular file");
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
  if (!file) throw WholeFileError(std::strerror(errno));
  std::string bytes;
  char block[1 << 16];
  std::size_t got;
  // The size is counted as it is read, not taken from the directory: a file may still grow.
  while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) {
    if (got > maxBytes - bytes.size()) {
      throw WholeFileError("larger than " + std::to_string(maxBytes) + " bytes");
    }
    bytes.append(block, got);
  }
  if (std::ferror(file.get())) throw WholeFileError(std::strerror(errno));
  return bytes;
}

}  // namespace zw
