// The keyboard in the browser: key events of the whole page, by position, counted by the same
// rules as on the desktop. Events arrive while the game yields to the browser.
#pragma once

#include "platform/keyboard.h"
#include "platform/web/key_codes.h"

namespace zw {

class WebKeyboard : public Keyboard {
 public:
  // Starts listening to the page's key events and to it losing the focus or being hidden.
  WebKeyboard();
  // Stops listening: the page gets all its keys back.
  ~WebKeyboard() override;
  WebKeyboard(const WebKeyboard&) = delete;
  WebKeyboard& operator=(const WebKeyboard&) = delete;

  bool keyDown(Key key) override { return state_.down(key); }
  int keyHit(Key key) override { return state_.takeHits(key); }
  int pendingHits(Key key) const override { return state_.pendingHits(key); }
  void setFocusLossKey(std::optional<Key> key) override { state_.setFocusLossKey(key); }

  // The counted state, for a test that plays scripted keys into it.
  KeyState& state() { return state_; }
  CodeKeys& codes() { return codes_; }

 private:
  KeyState state_;
  CodeKeys codes_{state_};
};

}  // namespace zw
