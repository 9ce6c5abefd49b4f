// A regular file is written beside its destination and renamed over it; standard output gets an
// anonymous spool file copied out at the end. Nothing else is written to.
#include "tools/sim/trace_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/printable.h"
#include "tools/trace_format/input_error.h"

namespace zw::sim {

namespace {

constexpr std::size_t kBufferSize = 1 << 20;

// `name` is a file name, or words such as "to standard output" that need no escaping.
InputError failure(const std::string& what, const std::string& name) {
  const int reason = errno;
  return InputError(what + " " + printable(name) + ": " + std::strerror(reason));
}

}  // namespace

TraceOutput::TraceOutput(const std::string& destination, std::string what)
    : destination_(destination), what_(std::move(what)) {
  struct stat info {};
  const bool toStdout = destination == "-";
  const bool exists = !toStdout && ::stat(destination.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) {
    throw InputError("cannot write " + what_ + " " + printable(destination) +
                     ": it is a directory");
  }
  // A pipe would hold the run until someone reads it, a device swallow the trace: the game's
  // rule for files it writes.
  if (exists && !S_ISREG(info.st_mode)) {
    throw InputError("cannot write " + what_ + " " + printable(destination) +
                     ": not a regular file");
  }
  if (toStdout) {
    spool_ = std::tmpfile();
    if (!spool_) throw failure("cannot create a temporary file for " + what_, destination);
  } else {
    std::vector<char> name(destination.begin(), destination.end());
    for (char c : std::string(".XXXXXX")) name.push_back(c);
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) throw failure("cannot write " + what_, destination);
    temporaryPath_ = name.data();
#ifndef _WIN32
    // mkstemp makes the file private; the trace gets the permissions a new file normally has.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
#endif
    spool_ = ::fdopen(fd, "w+b");
    if (!spool_) {
      ::close(fd);
      ::unlink(temporaryPath_.c_str());
      throw failure("cannot write " + what_, destination);
    }
  }
  std::setvbuf(spool_, nullptr, _IOFBF, kBufferSize);
}

TraceOutput::~TraceOutput() {
  if (spool_) std::fclose(spool_);
  if (!committed_ && !temporaryPath_.empty()) ::unlink(temporaryPath_.c_str());
}

void TraceOutput::copySpoolTo(std::FILE* target, const std::string& name) {
  if (std::fflush(spool_) != 0 || std::ferror(spool_)) throw failure("cannot write " + what_, name);
  std::rewind(spool_);
  std::vector<char> buffer(kBufferSize);
  std::size_t got;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), spool_)) > 0) {
    if (std::fwrite(buffer.data(), 1, got, target) != got) {
      throw failure("cannot write " + what_, name);
    }
  }
  if (std::ferror(spool_)) throw failure("cannot read back the spooled " + what_ + " for", name);
  if (std::fflush(target) != 0) throw failure("cannot write " + what_, name);
}

void TraceOutput::commit() {
  if (destination_ == "-") {
    copySpoolTo(stdout, "to standard output");
  } else {
    int closed = std::fclose(spool_);
    spool_ = nullptr;
    if (closed != 0) throw failure("cannot write " + what_, destination_);
#ifdef _WIN32
    std::remove(destination_.c_str());  // Windows renames only onto a free name
#endif
    if (std::rename(temporaryPath_.c_str(), destination_.c_str()) != 0) {
      throw failure("cannot write " + what_, destination_);
    }
  }
  committed_ = true;
}

}  // namespace zw::sim
