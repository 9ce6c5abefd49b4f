// The title screen: rules, difficulty presets, and the keys that start, resume or end the game.
#pragma once

#include <cstdint>

namespace zw {

struct Game;

// Runs until Escape is pressed on the title screen.
void runTitleScreen(Game& game);

// Sets the eight values of preset 1 to 5; any other level changes nothing.
void applyDifficulty(Game& game, int level);

// What a preset key on the title screen does: the preset applies and a paused game is dropped.
void presetKeyPressed(Game& game, int level);

// Starts a new game as Enter does: seed, mark the game active, build a new world.
void startNewGame(Game& game, std::uint32_t seed);

// One pass of the title screen (drawn and presented), without the Escape test.
void titleScreenPass(Game& game);

}  // namespace zw
