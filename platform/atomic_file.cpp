// The temporary file, its sync and its move into place, on POSIX systems and on Windows.
#include "platform/atomic_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zw {

namespace fs = std::filesystem;

namespace {

// Tries this many names of a series before giving up: more files of one name in one second
// than a player takes in a lifetime.
constexpr int kMostNamesTried = 10000;

#ifdef _WIN32
[[noreturn]] void failWithLastError() {
  throw AtomicWriteError(std::system_category().message(int(GetLastError())));
}
#else
[[noreturn]] void failWithSystemReason(int error) { throw AtomicWriteError(std::strerror(error)); }
#endif

// A name beside `target` that no other file has: hidden, with random letters, so that two
// copies of the game never write the same temporary file.
fs::path temporaryNameBeside(const fs::path& target) {
  static std::random_device entropy;
  const std::uint32_t letters = entropy();
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "-%08x.new", unsigned(letters));
  std::string name(1, '.');
  name.append(target.filename().string()).append(suffix);
  return target.parent_path() / name;
}

// Creates `path` as a new file (failing where any file or link has that name) and writes
// `bytes` to it, synced. False when the name was taken; throws for any other failure.
bool writeNewFile(const fs::path& path, std::string_view bytes) {
#ifdef _WIN32
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_FILE_EXISTS || GetLastError() == ERROR_ALREADY_EXISTS) {
      return false;
    }
    failWithLastError();
  }
  const char* next = bytes.data();
  std::size_t left = bytes.size();
  bool good = true;
  while (good && left > 0) {
    DWORD written = 0;
    const DWORD chunk = left > (1u << 30) ? (1u << 30) : DWORD(left);
    good = WriteFile(file, next, chunk, &written, nullptr) && written > 0;
    next += written;
    left -= written;
  }
  good = good && FlushFileBuffers(file);
  const DWORD reason = good ? 0 : GetLastError();
  CloseHandle(file);
  if (!good) {
    DeleteFileW(path.c_str());
    throw AtomicWriteError(std::system_category().message(int(reason)));
  }
  return true;
#else
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (file < 0) {
    if (errno == EEXIST) return false;
    failWithSystemReason(errno);
  }
  const char* next = bytes.data();
  std::size_t left = bytes.size();
  int failure = 0;
  while (failure == 0 && left > 0) {
    const ssize_t written = write(file, next, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      failure = written < 0 ? errno : ENOSPC;
      break;
    }
    next += written;
    left -= std::size_t(written);
  }
  if (failure == 0 && fsync(file) != 0) failure = errno;
  // A failure to close is a failure to write (some file systems report a full disk only there).
  if (close(file) != 0 && failure == 0) failure = errno;
  if (failure != 0) {
    unlink(path.c_str());
    failWithSystemReason(failure);
  }
  return true;
#endif
}

// Writes `bytes` as a new file under a temporary name beside `target`; returns that name.
fs::path writeTemporaryBeside(const fs::path& target, std::string_view bytes) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path temporary = temporaryNameBeside(target);
    if (writeNewFile(temporary, bytes)) return temporary;
  }
  throw AtomicWriteError("no free name for a temporary file");
}

// Puts `from` in the place of `to`, replacing it in one step.
void replace(const fs::path& from, const fs::path& to) {
#ifdef _WIN32
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    failWithLastError();
  }
#else
  if (std::rename(from.c_str(), to.c_str()) != 0) failWithSystemReason(errno);
#endif
}

// Moves `from` to `to` unless `to` exists, in one step. False when it exists.
bool moveUnlessTaken(const fs::path& from, const fs::path& to) {
#ifdef _WIN32
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return true;
  if (GetLastError() == ERROR_ALREADY_EXISTS || GetLastError() == ERROR_FILE_EXISTS) return false;
  failWithLastError();
#else
#ifdef RENAME_NOREPLACE
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  // File systems that cannot refuse to replace in a rename still make a link only to a free name.
  if (errno != EINVAL && errno != ENOSYS) failWithSystemReason(errno);
#endif
  if (link(from.c_str(), to.c_str()) != 0) {
    if (errno == EEXIST) return false;
    failWithSystemReason(errno);
  }
  unlink(from.c_str());
  return true;
#endif
}

// The file that writing `path` is to replace: the regular file a link there points to, or else
// `path` itself (a link to nothing or to something else is replaced like any file).
fs::path fileToReplace(const fs::path& path) {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
  const fs::path pointedTo = fs::canonical(path, error);
  if (error || !fs::is_regular_file(fs::status(pointedTo, error))) return path;
  return pointedTo;
}

}  // namespace

void writeFileAtomically(const fs::path& path, std::string_view bytes) {
  const fs::path target = fileToReplace(path);
  const fs::path temporary = writeTemporaryBeside(target, bytes);
  try {
    replace(temporary, target);
  } catch (const AtomicWriteError&) {
    std::error_code error;
    fs::remove(temporary, error);
    throw;
  }
}

fs::path writeFileUnderFreeName(const NameSeries& names, std::string_view bytes) {
  const fs::path temporary = writeTemporaryBeside(names(1), bytes);
  try {
    return moveToFreeName(temporary, names);
  } catch (const AtomicWriteError&) {
    std::error_code error;
    fs::remove(temporary, error);
    throw;
  }
}

NameSeries numberedNames(fs::path stem, std::string extension) {
  return [stem = std::move(stem), extension = std::move(extension)](int n) {
    fs::path name = stem;
    // Appended in two steps: GCC 12 warns of a false overlap in "-" + std::to_string(n).
    if (n > 1) name += std::string(1, '-').append(std::to_string(n));
    return name += extension;
  };
}

fs::path moveToFreeName(const fs::path& from, const NameSeries& names) {
  for (int n = 1; n <= kMostNamesTried; ++n) {
    fs::path name = names(n);
    if (moveUnlessTaken(from, name)) return name;
  }
  throw AtomicWriteError("every name from " + names(1).filename().string() + " on is taken");
}

}  // namespace zw
