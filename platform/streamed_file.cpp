// The streamed file's checks, its buffer and its error reports.
#include "platform/streamed_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/printable.h"
#include "platform/resource_error.h"

namespace zw {

namespace fs = std::filesystem;

// Checks the path without creating or touching the file. Each failed check ends in refuse, which
// throws, so a constructed object has passed them all.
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
    return;
  }
  // A bare name such as "game.rec" has an empty parent path, which means the current folder.
  fs::path folder = fs::path(path_).parent_path();
  if (folder.empty()) folder = ".";
  if (!fs::is_directory(folder, error)) refuse("no such folder");
  if (access(folder.string().c_str(), W_OK) != 0) refuse(std::strerror(errno));
}

// Text written before this stays in pending_ until the next flush, since opening writes nothing
// out itself. Calling it again while the file is open does nothing, so the file is not emptied
// twice.
void StreamedFile::open() {
  if (failed_ || file_) return;
  file_.reset(std::fopen(path_.c_str(), "wb"));
  if (!file_) fail(errno);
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

// The error number comes in by value because closing the file here may change errno before the
// message is built.
void StreamedFile::fail(int error) {
  failed_ = true;
  pending_.clear();
  pending_.shrink_to_fit();
  file_.reset();
  if (reportFailure_) {
    reportFailure_("cannot write " + what_ + " " + printable(path_) + ": " + std::strerror(error) +
                   "; the game goes on without it");
  }
}

}  // namespace zw
