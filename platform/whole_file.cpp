// Whole-file reading with the checks made before and while reading.
#include "platform/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zw {

FilePointer openRegularFile(const std::string& path) {
  // Checked before opening: opening a pipe for reading waits for a writer that may never come.
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error) throw WholeFileError(error.message());
  if (!std::filesystem::is_regular_file(status)) throw WholeFileError("not a regular file");
#ifdef _WIN32
  FilePointer file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) throw WholeFileError(std::strerror(errno));
#else
  // And checked again on what was opened, without waiting: a pipe may have taken its place.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) throw WholeFileError(std::strerror(errno));
  struct stat info {};
  if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(descriptor);
    throw WholeFileError("not a regular file");
  }
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  FilePointer file(fdopen(descriptor, "rb"), &std::fclose);
  if (!file) {
    const int reason = errno;
    close(descriptor);
    throw WholeFileError(std::strerror(reason));
  }
#endif
  return file;
}

std::string readWholeFile(const std::string& path, std::size_t maxBytes) {
  FilePointer file = openRegularFile(path);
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
