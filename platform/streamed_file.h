// A file written as the game goes (a recording). Its path is checked when the program starts,
// but the file is created only once something is to be written to it, so that a run that ends
// before (the window cannot open, say) leaves an older file of that name as it was. A write that
// fails is told at once, with the system's reason; everything after it is dropped.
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
  // file if it exists. Throws ResourceError naming it (as `what` + " " + path) otherwise.
  StreamedFile(std::string path, std::string what, FailureReport reportFailure);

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
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, &std::fclose};
  std::string pending_;
  bool failed_ = false;
};

}  // namespace zw
