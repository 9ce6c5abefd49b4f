// Where the trace (or the sound log) goes. It is held back until the run has succeeded, so a run
// that fails part way leaves no trace behind and prints none.
#pragma once

#include <cstdio>
#include <string>

namespace zw::sim {

class TraceOutput {
 public:
  // `destination` is a file name or "-" for standard output; `what` names the output in
  // messages. Throws InputError when the destination cannot be written or is something other
  // than a regular file (a pipe, a device).
  explicit TraceOutput(const std::string& destination, std::string what = "trace");
  ~TraceOutput();
  TraceOutput(const TraceOutput&) = delete;
  TraceOutput& operator=(const TraceOutput&) = delete;

  std::FILE* file() const { return spool_; }

  // Hands the finished trace to its destination; throws InputError when that fails.
  void commit();

 private:
  void copySpoolTo(std::FILE* target, const std::string& name);

  std::string destination_;
  std::string what_;
  std::FILE* spool_ = nullptr;
  // A temporary file beside the destination, renamed over it at the end; empty when the trace
  // is spooled to an anonymous file and copied to standard output instead.
  std::string temporaryPath_;
  bool committed_ = false;
};

}  // namespace zw::sim
