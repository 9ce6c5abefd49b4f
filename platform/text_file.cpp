// Byte-wise line reading and string conversion.
#include "platform/text_file.h"

#include <cerrno>
#include <cstring>

#include "platform/printable.h"
#include "platform/resource_error.h"

namespace zw {

std::string platformPath(std::string_view path) {
  std::string result(path);
  for (char& c : result) {
    if (c == '\\') c = '/';
  }
  return result;
}

TextStream::TextStream(std::string_view path) : file_(nullptr, &std::fclose) {
  const std::string native = platformPath(path);
  file_.reset(std::fopen(native.c_str(), "rb"));
  if (!file_) {
    const int reason = errno;
    throw ResourceError("cannot read " + printable(native) + ": " + std::strerror(reason));
  }
}

TextStream::TextStream(InMemory memory) : file_(nullptr, &std::fclose), memory_(memory.bytes) {}

int TextStream::nextByte() {
  if (memoryOffset_ == memory_.size() && file_) {
    block_.resize(4096);
    block_.resize(std::fread(block_.data(), 1, block_.size(), file_.get()));
    memory_ = block_;
    memoryOffset_ = 0;
  }
  return memoryOffset_ < memory_.size() ? static_cast<unsigned char>(memory_[memoryOffset_++])
                                        : EOF;
}

std::string TextStream::readLine(std::size_t keep) {
  std::string line;
  for (int c = nextByte(); c != EOF && c != '\n' && c != 0; c = nextByte()) {
    if (c != '\r' && line.size() < keep) line.push_back(static_cast<char>(c));
  }
  return line;
}

bool TextStream::failed() const { return file_ && std::ferror(file_.get()) != 0; }

namespace {
int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}
}  // namespace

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
  if (negative) value = 0u - value;
  return static_cast<int>(value);
}

}  // namespace zw
