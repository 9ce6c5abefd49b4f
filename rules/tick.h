// One tick of a game, which is one frame: the day clock, growth by day, the world's tint, the
// ground, the actors, walls and diamonds, the HUD, and the frame presented.
#pragma once

namespace zw {

struct Game;
struct Rgb;

// The sun sets as the day clock passes 180; it rises when the clock wraps after 240.
inline constexpr float kDuskClock = 180.0f;

// One tick: day clock, growth by day, tint, ground, actors, walls and diamonds, HUD, present.
void runTick(Game& game);

// Advances the day clock by one tick, wrapping after 240 and counting the day.
void advanceDayClock(Game& game);

// The world tint for a daylight value, before the drawing layer clamps it.
Rgb worldTint(float daylight);

}  // namespace zw
