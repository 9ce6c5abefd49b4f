// A canvas that remembers every drawing call with the drawing state it was made in.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace zw::test {

struct DrawCall {
  enum class Op { Cls, Flip, Rect, Image, ImageRect, Text } op;
  const Image* image = nullptr;
  float x = 0, y = 0, width = 0, height = 0;
  int cell = -1;
  std::string text;
  Rgb color;  // as set, before clamping
  float alpha = 1;
  float scaleX = 1, scaleY = 1;
};

class RecordingCanvas : public Canvas {
 public:
  void cls() override { record(DrawCall::Op::Cls); }
  void flip() override { record(DrawCall::Op::Flip); }
  // Recorded as a Flip like any other, and counted.
  void flipAtRefresh() override {
    ++flipsAtRefresh;
    flip();
  }
  void drawRect(float x, float y, float w, float h) override {
    record(DrawCall::Op::Rect, nullptr, x, y, w, h);
  }
  void drawImage(const Image& image, float x, float y, int cell) override {
    record(DrawCall::Op::Image, &image, x, y, 0, 0, cell);
  }
  void drawImageRect(const Image& image, float x, float y, float w, float h, int cell) override {
    record(DrawCall::Op::ImageRect, &image, x, y, w, h, cell);
  }
  void drawText(std::string_view text, float x, float y) override {
    record(DrawCall::Op::Text, nullptr, x, y, 0, 0, -1, std::string(text));
  }

  // The calls of one kind, in order.
  std::vector<DrawCall> of(DrawCall::Op op) const {
    std::vector<DrawCall> result;
    for (const auto& c : calls) {
      if (c.op == op) result.push_back(c);
    }
    return result;
  }
  // The first text call whose text starts with `prefix`, or none.
  const DrawCall* findText(const std::string& prefix) const {
    for (const auto& c : calls) {
      if (c.op == DrawCall::Op::Text && c.text.rfind(prefix, 0) == 0) return &c;
    }
    return nullptr;
  }
  void reset() { calls.clear(); }

  std::vector<DrawCall> calls;
  int flipsAtRefresh = 0;  // frames presented at the display's refresh
  // Cleared for long runs that would otherwise keep millions of calls: nothing is recorded.
  bool keep = true;

 private:
  void record(DrawCall::Op op, const Image* image = nullptr, float x = 0, float y = 0, float w = 0,
              float h = 0, int cell = -1, std::string text = {}) {
    if (!keep) return;
    calls.push_back(
        {op, image, x, y, w, h, cell, std::move(text), getColor(), alpha(), scaleX(), scaleY()});
  }
};

}  // namespace zw::test
