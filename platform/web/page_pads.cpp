// From looks at the pads to presses and releases of the game's keys.
#include "platform/web/page_pads.h"

#include <algorithm>
#include <utility>

#include "platform/web/page_controls.h"

namespace zw {

namespace {

int deviceOf(std::size_t index) { return kFirstPadDevice + int(index); }

// Each way the stick leans is a control of its own, numbered after the buttons, so that leaning
// across from one side to the other lets go of one key and holds the other.
struct Lean {
  StickAxis axis;
  float full;  // a whole lean that way
};
constexpr std::array<Lean, 4> kLeans = {
    {{StickAxis::X, -1}, {StickAxis::X, 1}, {StickAxis::Y, -1}, {StickAxis::Y, 1}}};

std::array<bool, 4> leansOf(const PadReading& pad) {
  std::array<bool, 4> leans{};
  for (std::size_t way = 0; way < kLeans.size(); ++way) {
    const float lean = kLeans[way].axis == StickAxis::X ? pad.stickX : pad.stickY;
    leans[way] = gameKeyForLean(kLeans[way].axis, lean) ==
                 gameKeyForLean(kLeans[way].axis, kLeans[way].full);
  }
  return leans;
}

bool usable(const PadReading& pad) { return pad.connected && pad.standardLayout; }

}  // namespace

std::optional<PadButton> padButtonAtStandardIndex(int index) {
  constexpr std::array<std::optional<PadButton>, 17> kStandard = {{
      PadButton::South,
      PadButton::East,
      PadButton::West,
      PadButton::North,
      PadButton::LeftShoulder,
      PadButton::RightShoulder,
      std::nullopt,
      std::nullopt,  // the triggers
      PadButton::Back,
      PadButton::Start,
      PadButton::LeftStick,
      PadButton::RightStick,
      PadButton::DpadUp,
      PadButton::DpadDown,
      PadButton::DpadLeft,
      PadButton::DpadRight,
      PadButton::Guide,
  }};
  if (index < 0 || index >= int(kStandard.size())) return std::nullopt;
  return kStandard[std::size_t(index)];
}

void PagePads::read(std::span<const PadReading> pads) {
  if (pads_.size() < pads.size()) pads_.resize(pads.size());
  for (std::size_t index = 0; index < pads_.size(); ++index) {
    if (index < pads.size() && usable(pads[index])) {
      readPad(index, pads[index]);
    } else if (pads_[index]) {
      unplugged(index);
    }
  }
}

bool PagePads::anyConnected() const {
  return std::any_of(pads_.begin(), pads_.end(), [](const auto& pad) { return pad.has_value(); });
}

void PagePads::readPad(std::size_t index, const PadReading& pad) {
  // A pad newly plugged in holds nothing yet: whatever it holds now is pressed now.
  Held& held = pads_[index] ? *pads_[index] : pads_[index].emplace();
  const Held now = {pad.buttons, leansOf(pad)};
  bool acts = false;
  for (std::size_t button = 0; button < now.buttons.size(); ++button) {
    acts = acts || (now.buttons[button] && !held.buttons[button]);
  }
  for (std::size_t way = 0; way < now.leans.size(); ++way) {
    acts = acts || (now.leans[way] && !held.leans[way]);
  }
  const Held before = std::exchange(held, now);
  if (!drives(index, acts)) return;

  for (int button = 0; button < kPadButtons; ++button) {
    const bool down = now.buttons[std::size_t(button)];
    if (down == before.buttons[std::size_t(button)]) continue;
    const Control control{deviceOf(index), button};
    if (!down) {
      controls_.release(control);
    } else if (auto key = gameKeyFor(PadButton(button))) {
      controls_.press(control, *key);
    } else if (otherButton_) {
      otherButton_(PadButton(button));
    }
  }
  // Leaning further the same way keeps the control down: no new press.
  for (std::size_t way = 0; way < now.leans.size(); ++way) {
    if (now.leans[way] == before.leans[way]) continue;
    const Control control{deviceOf(index), kPadButtons + int(way)};
    if (now.leans[way]) {
      controls_.press(control, *gameKeyForLean(kLeans[way].axis, kLeans[way].full));
    } else {
      controls_.release(control);
    }
  }
}

void PagePads::unplugged(std::size_t index) {
  controls_.releaseDevice(deviceOf(index));
  pads_[index].reset();
  if (active_ == index) active_.reset();
}

bool PagePads::drives(std::size_t index, bool acts) {
  if (!active_ && acts) active_ = index;
  return active_ == index;
}

}  // namespace zw
