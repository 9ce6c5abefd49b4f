// One bit per cell of a grid, kept line by line (a line is a column or a row), so that the set
// cells of a line are found a word of 64 cells at a time, from either end.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zw {

class LineBits {
 public:
  LineBits(int lines, int cellsPerLine)
      : cellsPerLine_(cellsPerLine),
        wordsPerLine_((cellsPerLine + 63) / 64),
        words_(std::size_t(lines) * std::size_t(wordsPerLine_), 0) {}

  void flip(int line, int cell) { words_[word(line, cell)] ^= std::uint64_t(1) << (cell % 64); }

  // The first set cell of the line from `first` to `last` (both included) for which
  // found(cell) is true, asking found() of each set cell in order; -1 when it is true of none.
  // found() must not change these bits.
  template <typename Found>
  int findSet(int line, int first, int last, Found found) const {
    if (first < 0) first = 0;
    if (last >= cellsPerLine_) last = cellsPerLine_ - 1;
    if (first > last) return -1;
    const std::uint64_t* const words =
        words_.data() + std::size_t(line) * std::size_t(wordsPerLine_);
    const int lastWord = last / 64;
    std::uint64_t wanted = ~std::uint64_t(0) << (first % 64);
    for (int w = first / 64; w <= lastWord; ++w, wanted = ~std::uint64_t(0)) {
      if (w == lastWord) wanted &= ~std::uint64_t(0) >> (63 - last % 64);
      for (std::uint64_t bits = words[w] & wanted; bits != 0; bits &= bits - 1) {
        const int cell = w * 64 + std::countr_zero(bits);
        if (found(cell)) return cell;
      }
    }
    return -1;
  }

  // The last set cell of the line from `first` to `to` (both included), or -1.
  int previous(int line, int first, int to) const {
    if (first < 0) first = 0;
    if (to >= cellsPerLine_) to = cellsPerLine_ - 1;
    for (int cell = to; cell >= first; cell = (cell / 64) * 64 - 1) {
      const std::uint64_t bits = words_[word(line, cell)] << (63 - cell % 64);
      if (bits != 0) {
        const int found = cell - std::countl_zero(bits);
        return found >= first ? found : -1;
      }
    }
    return -1;
  }

 private:
  std::size_t word(int line, int cell) const {
    return std::size_t(line) * std::size_t(wordsPerLine_) + std::size_t(cell / 64);
  }

  int cellsPerLine_;
  int wordsPerLine_;
  std::vector<std::uint64_t> words_;
};

}  // namespace zw
