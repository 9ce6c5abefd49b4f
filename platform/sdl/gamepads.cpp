// Gamepad events turned into the game's keys, through the same controls as the keyboard's.
#include "platform/sdl/gamepads.h"

#include <SDL.h>

#include <utility>

#include "platform/sdl/key_map.h"

namespace zw {

namespace {

// The keyboard is device 0; each pad is its joystick instance id plus one.
int deviceOf(SDL_JoystickID pad) { return int(pad) + 1; }

// Each way a stick axis leans is a control of its own, numbered after the buttons.
Control buttonControl(SDL_JoystickID pad, int button) { return {deviceOf(pad), button}; }
Control leanControl(SDL_JoystickID pad, int axis, bool positive) {
  return {deviceOf(pad), SDL_CONTROLLER_BUTTON_MAX + 2 * axis + (positive ? 1 : 0)};
}

}  // namespace

Gamepads::Gamepads(KeyControls& controls, OtherButton otherButton)
    : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0),
      controls_(controls),
      otherButton_(std::move(otherButton)) {}

Gamepads::~Gamepads() {
  pads_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      pluggedIn(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      unplugged(event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      button(event.cbutton);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      stick(event.caxis);
      return true;
    default:
      return false;
  }
}

void Gamepads::pluggedIn(int deviceIndex) {
  PadPtr pad(SDL_GameControllerOpen(deviceIndex));
  if (!pad) return;  // not usable as a gamepad after all
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get()));
  // A pad announced twice keeps its first handle; the second closes here.
  pads_.emplace(id, std::move(pad));
}

void Gamepads::unplugged(SDL_JoystickID pad) {
  controls_.releaseDevice(deviceOf(pad));
  pads_.erase(pad);
  if (active_ == pad) active_.reset();
}

bool Gamepads::drives(SDL_JoystickID pad, bool acts) {
  if (!active_ && acts && pads_.count(pad)) active_ = pad;
  return active_ == pad;
}

void Gamepads::button(const SDL_ControllerButtonEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  if (!drives(event.which, down)) return;
  const Control control = buttonControl(event.which, event.button);
  if (!down) {
    controls_.release(control);
  } else if (auto key = gameKeyFor(SDL_GameControllerButton(event.button))) {
    controls_.press(control, *key);
  } else if (otherButton_) {
    otherButton_(SDL_GameControllerButton(event.button));
  }
}

void Gamepads::stick(const SDL_ControllerAxisEvent& event) {
  const std::optional<Key> key = gameKeyFor(SDL_GameControllerAxis(event.axis), event.value);
  if (!drives(event.which, key.has_value())) return;
  // Leaning further the same way keeps the control down: no new press.
  for (bool positive : {false, true}) {
    const Control control = leanControl(event.which, event.axis, positive);
    if (key && (event.value > 0) == positive) {
      controls_.press(control, *key);
    } else {
      controls_.release(control);
    }
  }
}

}  // namespace zw
