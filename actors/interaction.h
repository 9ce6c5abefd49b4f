// The interaction pass: once per tick, find who touches whom, then update and draw every actor.
#pragma once

namespace zw {

struct Game;

// How the pass finds the actors within reach. Both give the same contacts: BruteForce tests every
// pair and is kept as the reference the grid is checked against.
enum class ContactSearch { Grid, BruteForce };

void interactActors(Game& game);

}  // namespace zw
