// Where text that is written as the game goes ends up: a file (StreamedFile), or a string in
// tests.
#pragma once

#include <string>
#include <string_view>

namespace zw {

class TextSink {
 public:
  virtual ~TextSink() = default;
  virtual void write(std::string_view text) = 0;
  // Hands everything written so far on to the system, so that it survives the program being
  // killed (though not the machine losing power: nothing is synced to the disk).
  virtual void flush() = 0;
};

class StringSink : public TextSink {
 public:
  void write(std::string_view more) override { text += more; }
  void flush() override { flushed = text.size(); }

  std::string text;
  std::size_t flushed = 0;  // how much of `text` had been written when last flushed
};

}  // namespace zw
