// The game loop: fixed ticks of at least 31 milliseconds, left with Escape.
#pragma once

namespace zw {

struct Game;
class RunObserver;

// What a pass of the game loop did.
enum class GamePass { Ticked, Waited, Escaped };

// One pass of the game loop: the loop's Escape test, then clear, read the clock, ask Escape again
// (either press leaves the game: Escaped) and the sound key, and run a tick when one is due,
// told to `observer` before and after. Without a tick due it gives the processor back (Waited).
GamePass gamePass(Game& game, RunObserver& observer);

}  // namespace zw
