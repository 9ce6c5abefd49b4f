// The page's key events and touches, as controls of the game's keys.
#include "platform/web/page_controls.h"

#include "platform/web/key_codes.h"

namespace zw {

// Turns browser codes and touch numbers into presses and releases of controls, each named by
// device and code number. W and the up arrow are thus separate controls of one game key, and a
// release must name the same pair as its press.
bool PageControls::keyDown(std::string_view code) {
  const std::optional<int> index = gameCodeIndex(code);
  if (!index) return false;
  controls_.press({kKeyboardDevice, *index}, *gameKeyForCodeIndex(*index));
  return true;
}

bool PageControls::keyUp(std::string_view code) {
  const std::optional<int> index = gameCodeIndex(code);
  if (!index) return false;
  controls_.release({kKeyboardDevice, *index});
  return true;
}

void PageControls::touch(int codeIndex, bool down) {
  // A number outside the table has no key and is ignored, whether down or up.
  const std::optional<Key> key = gameKeyForCodeIndex(codeIndex);
  if (!key) return;
  if (down) {
    controls_.press({kTouchDevice, codeIndex}, *key);
  } else {
    controls_.release({kTouchDevice, codeIndex});
  }
}

void PageControls::focusLost() {
  controls_.forget();
  keys_.focusLost();
}

}  // namespace zw
