// Line reading through a buffer, and string conversion.
#include "platform/text_file.h"

#include <algorithm>

#include "platform/printable.h"
#include "platform/resource_error.h"
#include "platform/whole_file.h"

namespace zw {

// Works on a copy: "maps\one.txt" comes back as "maps/one.txt", and forward slashes stay as they
// are.
std::string platformPath(std::string_view path) {
  std::string result(path);
  for (char& c : result) {
    if (c == '\\') c = '/';
  }
  return result;
}

TextStream::TextStream(std::string_view path) : file_(nullptr, &std::fclose) {
  const std::string native = platformPath(path);
  try {
    file_ = openRegularFile(native);
  } catch (const WholeFileError& e) {
    throw ResourceError("cannot read " + printable(native) + ": " + e.what());
  }
}

// With no file behind it, refill() gives false at once, so reading ends with these bytes and
// failed() stays false.
TextStream::TextStream(InMemory memory) : file_(nullptr, &std::fclose), unread_(memory.bytes) {}

// Overwrites the buffer that unread_ points into, so it may run only once unread_ is used up.
bool TextStream::refill() {
  if (!file_) return false;
  // Large blocks: a map file of a gigabyte is read in well under a second.
  constexpr std::size_t kBlock = 1 << 16;
  buffer_.resize(kBlock);
  const std::size_t got = std::fread(buffer_.data(), 1, kBlock, file_.get());
  unread_ = std::string_view(buffer_.data(), got);
  return got > 0;
}

std::string TextStream::readLine(std::size_t keep) {
  std::string line;
  for (;;) {
    // A last line without a terminator still comes back here, with what was gathered so far.
    if (unread_.empty() && !refill()) return line;
    // A line ends at a line feed or a zero byte, whichever comes first.
    const std::size_t end = std::min(unread_.find('\n'), unread_.find('\0'));
    // With no terminator in the block, `end` is npos: the whole rest is taken and the loop goes on
    // in the next block.
    const std::string_view part = unread_.substr(0, end);
    for (std::size_t i = 0; i < part.size() && line.size() < keep; ++i) {
      if (part[i] != '\r') line.push_back(part[i]);
    }
    if (end < unread_.size()) {
      unread_.remove_prefix(end + 1);
      return line;
    }
    unread_ = {};
  }
}

bool TextStream::failed() const { return file_ && std::ferror(file_.get()) != 0; }

namespace {
int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Larger than either base or 16, so it ends the digit loop in toInt().
  return 99;
}
}  // namespace

// The sign comes before the base mark: "-$1F" gives -31. "%102" gives 2, as the digit 2 is not
// below base 2.
int toInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '%') {
    base = 2;
    ++i;
  } else if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  // Wraps like a 32-bit register instead of overflowing.
  std::uint32_t value = 0;
  for (; i < text.size() && digitValue(text[i]) < base; ++i) {
    value =
        value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digitValue(text[i]));
  }
  // Negated while unsigned, so that "-2147483648" does not overflow.
  if (negative) value = 0u - value;
  return static_cast<int>(value);
}

}  // namespace zw
