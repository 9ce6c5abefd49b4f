// Many days of play on a full-size map: live actor objects stay bounded and none outlives the
// game; under the sanitizer build the leak checker and use-after-free checks confirm it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include "rules/tick.h"
#include "rules/world_reset.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace zw {
namespace {

namespace fs = std::filesystem;
using test::TestGame;

// Under the sanitizers this run is what shows that no actor is freed while still named and
// none outlives its game.
constexpr int kTicks = 100'000;
// A new game every in-game day (1200 ticks). Within one game the diamonds grow towards filling
// the map, which is when every tick is at its slowest, so short games keep the run quick while
// each still sees a full day of growth, and the resets show that no old world lingers.
constexpr int kTicksPerGame = 1200;

// A walled 201 x 201 map with a few hundred diamonds scattered over it and a few walls inside,
// written where the world reset reads it.
std::string writeMap(const fs::path& file) {
  std::ofstream out(file, std::ios::binary);
  for (int row = 0; row <= 200; ++row) {
    std::string line(201, '0');
    for (int column = 0; column <= 200; ++column) {
      bool border = row == 0 || row == 200 || column == 0 || column == 200;
      bool innerWall = column % 50 == 0 && row % 9 != 0;
      if (border || innerWall) {
        line[column] = '1';
      } else if ((column * 7 + row * 13) % 151 == 0) {
        line[column] = '2';
      }
    }
    out << line << '\n';
  }
  return file.string();
}

TEST(ActorLifetime, ALongRunKeepsTheLiveActorsBoundedAndLeavesNoneBehind) {
  test::TempDir dir;
  const long before = Actor::liveCount();
  auto t = std::make_unique<TestGame>();
  t->canvas.keep = false;
  Game& game = t->game;
  game.mapPath = writeMap(dir.path() / "map.txt");
  // A reset places one fewer than asked for: 100 villagers and 5 Quopplers.
  game.difficulty.personCount = 101;
  game.difficulty.startQuopplers = 6;

  // The Player wanders in a slow circle, dropping a diamond now and then.
  const std::initializer_list<Key> keySets[] = {
      {Key::D}, {Key::S, Key::D}, {Key::S}, {Key::S, Key::A},
      {Key::A}, {Key::W, Key::A}, {Key::W}, {Key::W, Key::D}};
  long most = 0;
  for (int tick = 0; tick < kTicks; ++tick) {
    if (tick % kTicksPerGame == 0) resetWorld(game);
    if (tick % 60 == 0) {
      for (Key key : {Key::W, Key::A, Key::S, Key::D}) t->keyboard.state.release(key);
      for (Key key : keySets[(tick / 60) % 8]) t->keyboard.state.press(key);
    }
    if (tick % 45 == 0) t->keyboard.state.addHits(Key::Space, 1);
    runTick(game);
    long live = Actor::liveCount() - before;
    if (live > most) most = live;
    ASSERT_LT(live, 3000) << "tick " << tick;
  }
  EXPECT_GE(most, 107) << "the Zwackel, 105 walkers and the Player at the least";

  t.reset();
  EXPECT_EQ(Actor::liveCount(), before);
}

}  // namespace
}  // namespace zw
