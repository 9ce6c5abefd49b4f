// Keys are read by their place on the keyboard (scancodes), so the walking keys keep their shape
// on QWERTY, QWERTZ, AZERTY and Dvorak alike.
#include "platform/sdl/key_map.h"

namespace zw {

// Stateless lookups turn SDL input into the game's keys, with the overload chosen by the
// argument's type: scancode, pad button or stick axis. An empty result means the input is no game
// key. Modifiers are not seen here, so Return with Alt held still gives Key::Enter; a caller has
// to ask togglesFullscreen first to keep the two apart.
std::optional<Key> gameKeyFor(SDL_Scancode key) {
  switch (key) {
    case SDL_SCANCODE_ESCAPE:
      return Key::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_1:
    case SDL_SCANCODE_KP_1:
      return Key::Digit1;
    case SDL_SCANCODE_2:
    case SDL_SCANCODE_KP_2:
      return Key::Digit2;
    case SDL_SCANCODE_3:
    case SDL_SCANCODE_KP_3:
      return Key::Digit3;
    case SDL_SCANCODE_4:
    case SDL_SCANCODE_KP_4:
      return Key::Digit4;
    case SDL_SCANCODE_5:
    case SDL_SCANCODE_KP_5:
      return Key::Digit5;
    case SDL_SCANCODE_W:
    case SDL_SCANCODE_UP:
      return Key::W;
    case SDL_SCANCODE_A:
    case SDL_SCANCODE_LEFT:
      return Key::A;
    case SDL_SCANCODE_S:
    case SDL_SCANCODE_DOWN:
      return Key::S;
    case SDL_SCANCODE_D:
    case SDL_SCANCODE_RIGHT:
      return Key::D;
    case SDL_SCANCODE_M:
      return Key::M;
    default:
      return std::nullopt;
  }
}

// F11 counts whatever modifiers are held; KMOD_ALT covers both the left and the right Alt.
bool togglesFullscreen(const SDL_Keysym& key) {
  if (key.scancode == SDL_SCANCODE_F11) return true;
  const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
  return enter && (key.mod & KMOD_ALT) != 0;
}

std::optional<Key> gameKeyFor(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Key::W;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Key::A;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Key::S;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Key::D;
    case SDL_CONTROLLER_BUTTON_A:
      return Key::Space;
    case SDL_CONTROLLER_BUTTON_START:
      return Key::Enter;
    case SDL_CONTROLLER_BUTTON_BACK:
      return Key::Escape;
    // Gamepads::button hands a press that ends here to its otherButton_ callback, so mapping
    // another button takes it away from that callback.
    default:
      return std::nullopt;
  }
}

std::optional<Key> gameKeyFor(SDL_GameControllerAxis axis, std::int16_t value) {
  // Both comparisons are strict: -8192 and 8192 still give no key, 8193 gives D or S. Past the
  // check below, not negative therefore means positive.
  const bool negative = value < -kStickDeadZone;
  const bool positive = value > kStickDeadZone;
  if (!negative && !positive) return std::nullopt;
  // y grows downwards, as on the map.
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return negative ? Key::A : Key::D;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return negative ? Key::W : Key::S;
    // Other axes give no key at any value, so moving them cannot make an idle pad the driving one
    // in Gamepads::stick.
    default:
      return std::nullopt;
  }
}

}  // namespace zw
