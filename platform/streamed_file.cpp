// The streamed file's checks, its lock, its buffer and its error reports.
#include "platform/streamed_file.h"

#include <fcntl.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/file.h>
#include <sys/stat.h>
#endif

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/printable.h"
#include "platform/resource_error.h"

namespace zw {

namespace fs = std::filesystem;

StreamedFile::StreamedFile(std::string path, std::string what, FailureReport reportFailure)
    : path_(std::move(path)), what_(std::move(what)), reportFailure_(std::move(reportFailure)) {
  auto refuse = [this](const std::string& why) {
    throw ResourceError("cannot write " + what_ + " " + printable(path_) + ": " + why);
  };
  std::error_code error;
  const fs::file_status status = fs::status(path_, error);
  if (fs::exists(status)) {
    // A pipe or a device would block the game or swallow the recording.
    if (!fs::is_regular_file(status)) refuse("not a regular file");
    if (access(path_.c_str(), W_OK) != 0) refuse(std::strerror(errno));
  } else {
    fs::path folder = fs::path(path_).parent_path();
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(folder, error)) refuse("no such folder");
    if (access(folder.string().c_str(), W_OK) != 0) refuse(std::strerror(errno));
  }
  take(refuse);
}

StreamedFile::~StreamedFile() {
  if (taken_ < 0) return;
  close(taken_);
  std::error_code error;
  if (created_) fs::remove(path_, error);
}

#ifdef _WIN32
// Opened for writing while others may only read: a second copy of the game cannot open it to
// write, which on Windows is the lock.
void StreamedFile::take(const std::function<void(const std::string&)>& refuse) {
  const std::wstring name = fs::path(path_).wstring();
  HANDLE handle = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_SHARING_VIOLATION) {
      refuse("another copy of the game is recording into it");
    }
    refuse(std::system_category().message(int(GetLastError())));
  }
  created_ = GetLastError() != ERROR_ALREADY_EXISTS;
  taken_ = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
  if (taken_ < 0) {
    CloseHandle(handle);
    refuse(std::strerror(errno));
  }
}
#else
// Opened without emptying it (or made new), then locked; a pipe that appeared meanwhile is
// refused, not waited for.
void StreamedFile::take(const std::function<void(const std::string&)>& refuse) {
  constexpr int kFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int file = ::open(path_.c_str(), kFlags);
  if (file < 0 && errno == ENOENT) {
    file = ::open(path_.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
    created_ = file >= 0;
  }
  if (file < 0) refuse(errno == ENXIO ? "not a regular file" : std::strerror(errno));
  struct stat info {};
  if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(file);
    refuse("not a regular file");
  }
  fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
  if (flock(file, LOCK_EX | LOCK_NB) != 0) {
    // Made by this run or not, the file is the other copy's now: it stays.
    const int reason = errno;
    close(file);
    created_ = false;
    refuse(reason == EWOULDBLOCK ? "another copy of the game is recording into it"
                                 : std::strerror(reason));
  }
  taken_ = file;
}
#endif

void StreamedFile::open() {
  if (failed_ || file_ || taken_ < 0) return;
  // The older recording goes only now, when this run records.
  const bool emptied =
#ifdef _WIN32
      _chsize(taken_, 0) == 0;
#else
      ftruncate(taken_, 0) == 0;
#endif
  if (!emptied) {
    fail(errno);
    return;
  }
  file_.reset(fdopen(taken_, "wb"));
  if (!file_) {
    fail(errno);
    return;
  }
  taken_ = -1;
  created_ = false;
}

void StreamedFile::write(std::string_view text) {
  if (!failed_) pending_ += text;
}

// Before open() this returns with pending_ intact, so early text is kept rather than lost.
void StreamedFile::flush() {
  if (failed_ || !file_) return;
  if (!pending_.empty() &&
      std::fwrite(pending_.data(), 1, pending_.size(), file_.get()) != pending_.size()) {
    fail(errno);
    return;
  }
  pending_.clear();
  if (std::fflush(file_.get()) != 0) fail(errno);
}

void StreamedFile::fail(int error) {
  failed_ = true;
  pending_.clear();
  pending_.shrink_to_fit();
  file_.reset();
  if (taken_ >= 0) close(taken_);
  taken_ = -1;
  created_ = false;
  if (reportFailure_) {
    reportFailure_("cannot write " + what_ + " " + printable(path_) + ": " + std::strerror(error) +
                   "; the game goes on without it");
  }
}

}  // namespace zw
