// The game loop: fixed ticks of at least 31 milliseconds, the day clock and the frame order.
#pragma once

namespace zw {

struct Game;
struct Rgb;

// The sun sets as the day clock passes 180; it rises when the clock wraps after 240.
inline constexpr float kDuskClock = 180.0f;

// Runs the game until Escape; leaving it pauses the game.
void runGameLoop(Game& game);

// One tick: day clock, growth by day, tint, ground, actors, walls and diamonds, HUD, present.
void runTick(Game& game);

// Advances the day clock by one tick, wrapping after 240 and counting the day.
void advanceDayClock(Game& game);

// The world tint for a daylight value, before the drawing layer clamps it.
Rgb worldTint(float daylight);

}  // namespace zw
