// The title screen: rules, difficulty presets, and the keys that start, resume or end the game.
// Its pass is drawn in two parts, because a game started or resumed in the middle of a pass runs
// before the rest of it (the App puts them together).
#pragma once

#include <cstdint>

namespace zw {

struct Difficulty;
struct Game;

// The first part of a pass: backdrop, title, subtitle and the status lines in a new random
// colour. True when Space resumes the paused game here.
bool drawTitleTop(Game& game);

// The rest of a pass up to its frame: the preset keys, the sound key, the preset block, mission
// and tips. True when Enter starts a new game here.
bool drawTitleBottom(Game& game);

// Sets a difficulty: the values the next world reset reads, and the growth threshold the title
// screen shows until then. Every difficulty is set here: a preset key, a recording's new game, the
// simulator's crowds.
void setDifficulty(Game& game, const Difficulty& difficulty);

// Sets the eight values of preset 1 to 5; any other level changes nothing.
void applyDifficulty(Game& game, int level);

// What a preset key on the title screen does: the preset applies and a paused game is dropped.
void presetKeyPressed(Game& game, int level);

// Starts a new game as Enter does: seed, mark the game active, build a new world.
void startNewGame(Game& game, std::uint32_t seed);

}  // namespace zw
