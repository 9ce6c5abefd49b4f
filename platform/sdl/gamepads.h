// Gamepads over SDL's game controller API. Every pad plugged in, at start or later, is opened;
// the first one to press a button or lean its stick drives the game's keys until it is
// unplugged, and then the next one to do so takes over.
#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/key_controls.h"

namespace zw {

class Gamepads {
 public:
  // A button that is no game key, pressed on the pad that drives the game.
  using OtherButton = std::function<void(SDL_GameControllerButton)>;

  // Starts SDL's game controller support; where it cannot start, the game has no gamepads.
  explicit Gamepads(KeyControls& controls, OtherButton otherButton = {});
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Takes a gamepad event (plugged in, unplugged, button, stick); false for any other event.
  bool handle(const SDL_Event& event);

 private:
  struct Closer {
    void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
  };
  using PadPtr = std::unique_ptr<SDL_GameController, Closer>;

  void pluggedIn(int deviceIndex);
  void unplugged(SDL_JoystickID pad);
  void button(const SDL_ControllerButtonEvent& event);
  void stick(const SDL_ControllerAxisEvent& event);
  // Whether `pad` drives the game; a pad that `acts` while none does becomes the one.
  bool drives(SDL_JoystickID pad, bool acts);

  bool started_;
  KeyControls& controls_;
  OtherButton otherButton_;
  std::map<SDL_JoystickID, PadPtr> pads_;
  std::optional<SDL_JoystickID> active_;  // the pad that drives the game, once one has acted
};

}  // namespace zw
