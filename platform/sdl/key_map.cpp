// The keys are read by what they say on them: Return and keypad Enter are one key.
#include "platform/sdl/key_map.h"

namespace zw {

std::optional<Key> gameKeyFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_1:
      return Key::Digit1;
    case SDLK_2:
      return Key::Digit2;
    case SDLK_3:
      return Key::Digit3;
    case SDLK_4:
      return Key::Digit4;
    case SDLK_5:
      return Key::Digit5;
    case SDLK_w:
      return Key::W;
    case SDLK_a:
      return Key::A;
    case SDLK_s:
      return Key::S;
    case SDLK_d:
      return Key::D;
    default:
      return std::nullopt;
  }
}

}  // namespace zw
