// The temporary file, its sync and the rename.
#include "platform/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace zw {

namespace fs = std::filesystem;

namespace {

// Everything written so far reaches the disk.
bool synced(std::FILE* file) {
#ifdef _WIN32
  return _commit(_fileno(file)) == 0;
#else
  return fsync(fileno(file)) == 0;
#endif
}

// Puts `from` in the place of `to`, replacing it in one step.
void replace(const fs::path& from, const fs::path& to) {
#ifdef _WIN32
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    throw AtomicWriteError(std::system_category().message(int(GetLastError())));
  }
#else
  std::error_code error;
  fs::rename(from, to, error);
  if (error) throw AtomicWriteError(error.message());
#endif
}

}  // namespace

void writeFileAtomically(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  if (path.has_parent_path()) {
    fs::create_directories(path.parent_path(), error);
    if (error) throw AtomicWriteError(error.message());
  }
  fs::path temporary = path;
  temporary += ".new";
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(temporary.string().c_str(), "wb"),
                                                       &std::fclose);
  if (!file) throw AtomicWriteError(std::strerror(errno));
  int failure = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
      std::fflush(file.get()) != 0 || !synced(file.get())) {
    failure = errno;
  }
  // Closed here, not at the end of the scope: a failure to close is a failure to write.
  if (std::fclose(file.release()) != 0 && failure == 0) failure = errno;
  try {
    if (failure != 0) throw AtomicWriteError(std::strerror(failure));
    replace(temporary, path);
  } catch (const AtomicWriteError&) {
    fs::remove(temporary, error);
    throw;
  }
}

}  // namespace zw
