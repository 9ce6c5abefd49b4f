// A file written as the game goes (a recording). Its path is checked and the file locked when the
// program starts, so that a second copy of the game recording into the same file is refused
// before its window opens; but the file is emptied and written only once something is to be
// written to it, so that a run that ends before (the window cannot open, say) leaves an older
// file of that name as it was. A write that fails is told at once, with the system's reason;
// everything after it is dropped.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text_sink.h"

namespace zw {

class StreamedFile : public TextSink {
 public:
  // Told once, with a line such as "cannot write recording FILE: No space left on device".
  using FailureReport = std::function<void(const std::string&)>;

  // Checks that `path` can be written: its folder exists and is writable, and it is a regular
  // file if it exists; and takes the file for this run, an advisory lock that every copy of the
  // game honours. Throws ResourceError naming it (as `what` + " " + path) otherwise, and when
  // another copy of the game holds the file.
  StreamedFile(std::string path, std::string what, FailureReport reportFailure);
  ~StreamedFile() override;
  StreamedFile(const StreamedFile&) = delete;
  StreamedFile& operator=(const StreamedFile&) = delete;

  // Creates (or empties) the file; until then, writes wait in memory. A failure is reported as
  // a failed write is.
  void open();
  void write(std::string_view text) override;
  void flush() override;
  // False once a write has failed (or the file could not be created).
  bool good() const { return !failed_; }

 private:
  void fail(int error);

  std::string path_;
  std::string what_;
  FailureReport reportFailure_;
  // Opens the existing file without emptying it, or creates it, and locks it.
  void take(const std::function<void(const std::string&)>& refuse);

  // The file taken and locked at start, until open() hands it to file_; -1 when none.
  int taken_ = -1;
  bool created_ = false;  // the run made the file: it goes again if nothing is ever written
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, &std::fclose};
  std::string pending_;
  bool failed_ = false;
};

}  // namespace zw
