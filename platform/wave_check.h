// What the game takes as a sound effect, checked on the file's bytes before any sound device sees
// them, so that a machine with a device and one without accept and refuse the same files: an
// uncompressed WAV file, whole, at a sample rate a player's device plays, a few seconds long.
// Anything else (a cut file, a header that lies about its size, a rate of 1 Hz that would be
// stretched to gigabytes) is refused with the reason.
#pragma once

#include <string>
#include <string_view>

namespace zw {

// The sample rates a sound effect may have, and the longest it may last.
inline constexpr unsigned kMinSampleRate = 8000;
inline constexpr unsigned kMaxSampleRate = 192000;
inline constexpr unsigned kMaxEffectSeconds = 10;

// Empty when `bytes` are a sound effect the game plays; otherwise why not, in one line.
std::string waveProblem(std::string_view bytes);

}  // namespace zw
