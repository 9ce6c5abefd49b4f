// Reading text files a line at a time, through a buffer, and the string-to-integer conversion the
// map reader uses.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// Paths are written with either separator; both mean a directory step.
std::string platformPath(std::string_view path);

class TextStream {
 public:
  // Opens a regular file for reading raw bytes; throws ResourceError naming it when it cannot be
  // opened or is no regular file (a pipe would wait for a writer, a device never end).
  explicit TextStream(std::string_view path);
  // Reads bytes held in memory instead, which must outlive the stream.
  struct InMemory {
    std::string_view bytes;
  };
  explicit TextStream(InMemory memory);

  // The next line: ends at a line feed, a zero byte or the end of the file, none of which is
  // part of it; carriage returns are dropped wherever they stand. At the end of the file,
  // every further call gives "". Only the first `keep` characters come back; the rest of the
  // line is read and dropped, so a line of any length costs no more memory than `keep`.
  std::string readLine(std::size_t keep = std::string::npos);
  // True once a read has failed for a reason other than reaching the end of the file.
  bool failed() const;

 private:
  // Reads the next block of the file into the buffer; false at the end or on a read error.
  bool refill();

  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
  std::vector<char> buffer_;  // a file's bytes arrive here a block at a time
  std::string_view unread_;   // what is left of the block, or of the bytes in memory
};

// Leading blanks skipped, an optional sign, then decimal digits up to the first other character
// ("%" selects binary digits, "$" hexadecimal); no digits gives 0.
int toInt(std::string_view text);

}  // namespace zw
