// The scripted test game.
#include "support/test_game.h"

namespace zw::test {

// Sets up a test game's grid, from a single tile code or a small text picture, and reads its actor
// list back as a plain vector.
void TestGame::fillGrid(int code) {
  for (int c = 0; c < game.tiles.columns(); ++c) {
    for (int r = 0; r < game.tiles.rows(); ++r) game.tiles.set(c, r, code);
  }
}

void TestGame::setMap(const std::vector<std::string>& rows, int left, int top) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      char ch = rows[r][c];
      int code = ch == '#'                  ? Wall
                 : ch == '*'                ? Diamond
                 : (ch >= '0' && ch <= '9') ? ch - '0'
                                            : Floor;
      // Cells outside the picture keep their tiles. With left 10 and top 5, a '3' in row 1, column
      // 2 sets tile (12, 6) to code 3.
      game.tiles.set(left + int(c), top + int(r), code);
    }
  }
}

std::vector<ActorPtr> TestGame::listed() {
  std::vector<ActorPtr> result;
  game.actors.forEach([&](const ActorPtr& a) { result.push_back(a); });
  return result;
}

}  // namespace zw::test
