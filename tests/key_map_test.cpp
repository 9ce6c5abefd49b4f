// Which keys and gamepad controls are which of the game's keys: keys by their place on the
// keyboard, the keypad and the arrows, the fullscreen switch, the gamepad's buttons and stick.
#include "platform/sdl/key_map.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "support/printers.h"

namespace zw {
namespace {

TEST(KeyMapTest, KeysByTheirPlaceOnTheKeyboard) {
  const struct {
    SDL_Scancode place;
    std::optional<Key> game;
  } cases[] = {{SDL_SCANCODE_ESCAPE, Key::Escape},
               {SDL_SCANCODE_RETURN, Key::Enter},
               {SDL_SCANCODE_KP_ENTER, Key::Enter},
               {SDL_SCANCODE_SPACE, Key::Space},
               // W A S D where they sit on a US keyboard, whatever a layout prints on them.
               {SDL_SCANCODE_W, Key::W},
               {SDL_SCANCODE_A, Key::A},
               {SDL_SCANCODE_S, Key::S},
               {SDL_SCANCODE_D, Key::D},
               // The arrows walk the same way.
               {SDL_SCANCODE_UP, Key::W},
               {SDL_SCANCODE_LEFT, Key::A},
               {SDL_SCANCODE_DOWN, Key::S},
               {SDL_SCANCODE_RIGHT, Key::D},
               // The digit row and the keypad choose the presets.
               {SDL_SCANCODE_1, Key::Digit1},
               {SDL_SCANCODE_2, Key::Digit2},
               {SDL_SCANCODE_3, Key::Digit3},
               {SDL_SCANCODE_4, Key::Digit4},
               {SDL_SCANCODE_5, Key::Digit5},
               {SDL_SCANCODE_KP_1, Key::Digit1},
               {SDL_SCANCODE_KP_2, Key::Digit2},
               {SDL_SCANCODE_KP_3, Key::Digit3},
               {SDL_SCANCODE_KP_4, Key::Digit4},
               {SDL_SCANCODE_KP_5, Key::Digit5},
               // M mutes and unmutes.
               {SDL_SCANCODE_M, Key::M},
               // Keys the game has no use for; F18's number is the key code of 'm'.
               {SDL_SCANCODE_0, std::nullopt},
               {SDL_SCANCODE_6, std::nullopt},
               {SDL_SCANCODE_KP_6, std::nullopt},
               {SDL_SCANCODE_KP_0, std::nullopt},
               {SDL_SCANCODE_Q, std::nullopt},
               {SDL_SCANCODE_Z, std::nullopt},
               {SDL_SCANCODE_F1, std::nullopt},
               {SDL_SCANCODE_F11, std::nullopt},
               {SDL_SCANCODE_F18, std::nullopt},
               {SDL_SCANCODE_LSHIFT, std::nullopt},
               {SDL_SCANCODE_LALT, std::nullopt},
               {SDL_SCANCODE_UNKNOWN, std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(gameKeyFor(c.place), c.game) << SDL_GetScancodeName(c.place);
  }
}

TEST(KeyMapTest, AltEnterAndF11SwitchFullscreen) {
  const struct {
    SDL_Scancode place;
    Uint16 mod;
    bool toggles;
  } cases[] = {
      {SDL_SCANCODE_F11, KMOD_NONE, true},      {SDL_SCANCODE_F11, KMOD_LSHIFT, true},
      {SDL_SCANCODE_RETURN, KMOD_LALT, true},   {SDL_SCANCODE_RETURN, KMOD_RALT, true},
      {SDL_SCANCODE_KP_ENTER, KMOD_LALT, true}, {SDL_SCANCODE_RETURN, KMOD_LALT | KMOD_NUM, true},
      {SDL_SCANCODE_RETURN, KMOD_NONE, false},  {SDL_SCANCODE_RETURN, KMOD_LCTRL, false},
      {SDL_SCANCODE_RETURN, KMOD_NUM, false},   {SDL_SCANCODE_SPACE, KMOD_LALT, false},
      {SDL_SCANCODE_F10, KMOD_NONE, false}};
  for (const auto& c : cases) {
    SDL_Keysym key{};
    key.scancode = c.place;
    key.mod = c.mod;
    EXPECT_EQ(togglesFullscreen(key), c.toggles)
        << SDL_GetScancodeName(c.place) << " with modifiers " << c.mod;
  }
}

TEST(KeyMapTest, GamepadButtons) {
  const struct {
    SDL_GameControllerButton button;
    std::optional<Key> game;
  } cases[] = {{SDL_CONTROLLER_BUTTON_DPAD_UP, Key::W},
               {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::A},
               {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::S},
               {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::D},
               {SDL_CONTROLLER_BUTTON_A, Key::Space},
               {SDL_CONTROLLER_BUTTON_START, Key::Enter},
               {SDL_CONTROLLER_BUTTON_BACK, Key::Escape},
               {SDL_CONTROLLER_BUTTON_B, std::nullopt},
               {SDL_CONTROLLER_BUTTON_X, std::nullopt},
               {SDL_CONTROLLER_BUTTON_Y, std::nullopt},
               {SDL_CONTROLLER_BUTTON_GUIDE, std::nullopt},
               {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(gameKeyFor(c.button), c.game) << SDL_GameControllerGetStringForButton(c.button);
  }
}

TEST(KeyMapTest, LeftStickLeansOutOfItsDeadZone) {
  const struct {
    SDL_GameControllerAxis axis;
    std::int16_t value;
    std::optional<Key> game;
  } cases[] = {{SDL_CONTROLLER_AXIS_LEFTX, 0, std::nullopt},
               {SDL_CONTROLLER_AXIS_LEFTX, 8192, std::nullopt},  // the edge of the dead zone
               {SDL_CONTROLLER_AXIS_LEFTX, 8193, Key::D},
               {SDL_CONTROLLER_AXIS_LEFTX, 32767, Key::D},
               {SDL_CONTROLLER_AXIS_LEFTX, -8192, std::nullopt},
               {SDL_CONTROLLER_AXIS_LEFTX, -8193, Key::A},
               {SDL_CONTROLLER_AXIS_LEFTX, -32768, Key::A},
               // Up is negative, as on the map.
               {SDL_CONTROLLER_AXIS_LEFTY, -20000, Key::W},
               {SDL_CONTROLLER_AXIS_LEFTY, 20000, Key::S},
               {SDL_CONTROLLER_AXIS_LEFTY, 4000, std::nullopt},
               // The right stick and the triggers do nothing.
               {SDL_CONTROLLER_AXIS_RIGHTX, 32767, std::nullopt},
               {SDL_CONTROLLER_AXIS_RIGHTY, -32768, std::nullopt},
               {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, std::nullopt},
               {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(gameKeyFor(c.axis, c.value), c.game)
        << SDL_GameControllerGetStringForAxis(c.axis) << " at " << c.value;
  }
}

}  // namespace
}  // namespace zw
