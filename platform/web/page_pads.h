// Gamepads on the page, as the browser's Gamepad API reports them at each look (it sends no
// events for buttons): what changed since the last look goes to the game's keys through the
// shared pad table (platform/gamepad_map.h), as the desktop's pads do. A pad plugged in while the
// game runs works at once; the first pad to press a button or lean its stick drives the game
// until it is unplugged, and then the next one to do so takes over.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/gamepad_map.h"
#include "platform/key_controls.h"

namespace zw {

// One pad at one look. Only a pad in the browser's standard layout says which button is where.
struct PadReading {
  bool connected = false;
  bool standardLayout = false;
  std::array<bool, kPadButtons> buttons{};  // by PadButton
  float stickX = 0, stickY = 0;             // the left stick, from -1 to 1
};

// The button at `index` of the browser's standard layout, which numbers them otherwise than
// PadButton (the shoulders and triggers before Back and Start, the Guide button last). None for
// the triggers and for numbers beyond the layout.
std::optional<PadButton> padButtonAtStandardIndex(int index);

class PagePads {
 public:
  // A button that is no game key, pressed on the pad that drives the game.
  using OtherButton = std::function<void(PadButton)>;

  explicit PagePads(KeyControls& controls, OtherButton otherButton = {})
      : controls_(controls), otherButton_(std::move(otherButton)) {}

  // The pads as read now, by the browser's number for each; a number beyond `pads`, or a pad
  // no longer connected, has been unplugged.
  void read(std::span<const PadReading> pads);

  // Whether a usable pad was connected at the last look.
  bool anyConnected() const;

 private:
  // What a pad held at the last look: its buttons, and which ways its stick leaned out of the
  // dead zone (left, right, up, down).
  struct Held {
    std::array<bool, kPadButtons> buttons{};
    std::array<bool, 4> leans{};
  };

  void readPad(std::size_t index, const PadReading& pad);
  void unplugged(std::size_t index);
  bool drives(std::size_t index, bool acts);

  KeyControls& controls_;
  OtherButton otherButton_;
  std::vector<std::optional<Held>> pads_;  // by the browser's number; none: not plugged in
  std::optional<std::size_t> active_;      // the pad that drives the game, once one has acted
};

}  // namespace zw
