// The game loop: fixed ticks of at least 31 milliseconds, the day clock and the frame order.
#pragma once

namespace zw {

struct Game;
struct Rgb;
class RunObserver;

// The sun sets as the day clock passes 180; it rises when the clock wraps after 240.
inline constexpr float kDuskClock = 180.0f;

// What a pass of the game loop did.
enum class GamePass { Ticked, Waited, Escaped };

// One pass of the game loop: the loop's Escape test, then clear, read the clock, ask Escape again
// (either press leaves the game: Escaped) and the sound key, and run a tick when one is due,
// told to `observer` before and after. Without a tick due it gives the processor back (Waited).
GamePass gamePass(Game& game, RunObserver& observer);

// One tick: day clock, growth by day, tint, ground, actors, walls and diamonds, HUD, present.
void runTick(Game& game);

// Advances the day clock by one tick, wrapping after 240 and counting the day.
void advanceDayClock(Game& game);

// The world tint for a daylight value, before the drawing layer clamps it.
Rgb worldTint(float daylight);

}  // namespace zw
