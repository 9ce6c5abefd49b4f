// A fingerprint of the game state: one number that changes when anything the game goes on from
// changes (every actor, in the list or still named, every tile, the clocks, counters, texts and
// settings). Recordings carry it so that a replay can prove it ended where the game did.
#pragma once

#include <cstdint>

namespace zw {

struct Game;

std::uint64_t fingerprint(const Game& game);

// The short check a recording writes after every tick: the low 16 bits of the fingerprint.
constexpr std::uint16_t tickCheck(std::uint64_t fingerprint) {
  return static_cast<std::uint16_t>(fingerprint & 0xFFFFu);
}

}  // namespace zw
