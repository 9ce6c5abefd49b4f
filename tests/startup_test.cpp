// Program start: the sheets handed over, alpha blending selected, then the first world built from
// the map file; a sheet that cannot be loaded stops the start with an error naming it.
#include "game/startup.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "rules/game.h"
#include "support/png_file.h"
#include "support/temp_dir.h"
#include "support/test_game.h"
#include "world/map_file.h"

namespace zw {
namespace {

// Writes an opaque grey PNG of width x height pixels.
void writeGreyPng(const std::filesystem::path& path, int width, int height) {
  test::writePng(path.string(), width, height, PNG_FORMAT_RGBA,
                 std::vector<std::uint8_t>(std::size_t(width) * height * 4, 128));
}

class StartUpTest : public ::testing::Test {
 protected:
  StartUpTest() {
    // Cleared so that the sheet pointers checked after startUp can only have been set by it.
    t.game.spriteSheet = nullptr;
    t.game.tileSheet = nullptr;
    t.canvas.setBlend(0);  // so that selecting alpha blending shows
  }

  test::TestGame t;
  test::TempDir dir;
  SpriteSheets sheets = blankSpriteSheets();
};

// These are the values of a game on which startUp has not run, so no map has been read and no
// actor is listed.
TEST(GameStateTest, StartsWithTheValuesOfThePresetNormal) {
  test::TestGame t;
  const Game& game = t.game;
  EXPECT_EQ(game.difficulty.difficultyName, "Normal");
  EXPECT_EQ((std::vector<int>{game.difficulty.personCount, game.difficulty.startQuopplers,
                              game.growthThreshold, game.difficulty.greed, game.difficulty.lure,
                              game.difficulty.quopplerSpeed, game.difficulty.personSpeed}),
            (std::vector<int>{100, 5, 595, 100, 100, 1, 1}));
  // lastColumn and lastRow are the highest valid indices, not sizes: 0 to 200 makes the 201
  // columns and rows checked below.
  EXPECT_EQ((std::vector<int>{game.screenWidth, game.screenHeight, game.lastColumn, game.lastRow}),
            (std::vector<int>{600, 600, 200, 200}));
  EXPECT_EQ(game.tiles.columns(), 201);
  EXPECT_EQ(game.tiles.rows(), 201);
  // The Quoppler count already reads 5 although the actor list is still empty.
  EXPECT_EQ((std::vector<int>{game.lastTickTime, game.nowTime, game.daytime.dayCount,
                              game.quopplersOnMap}),
            (std::vector<int>{0, 0, 0, 5}));
  EXPECT_FALSE(game.gameActive);
  EXPECT_EQ(game.daytime.dayClock, 0.0f);
  EXPECT_EQ(game.daytime.daylight, 0.0f);
  EXPECT_EQ(game.tickerText, "Game Started...");
  EXPECT_EQ(game.mapPath, "res/map.txt");
  EXPECT_EQ(game.focusActor, nullptr);
  EXPECT_EQ(game.actors.count(), 0u);
}

TEST_F(StartUpTest, SelectsBlendingAndBuildsTheFirstWorldFromTheMapFile) {
  // Columns and rows count from 0, so the 2 in the middle is tile (1, 1) and becomes the diamond,
  // and the last 1 is the wall at (2, 2). Tile (3, 3) lies outside these three rows and is floor.
  t.game.mapPath = dir.write("maps/first.txt", "111\n121\n111\n");
  startUp(t.game, sheets);

  // The game refers to the very sheets of the fixture, so the test compares addresses, not
  // contents.
  EXPECT_EQ(t.game.spriteSheet, sheets.sprites.get());
  EXPECT_EQ(t.game.tileSheet, sheets.tiles.get());
  EXPECT_EQ(t.canvas.blend(), kAlphaBlend);
  EXPECT_EQ(t.game.tiles.at(1, 1), Diamond);
  EXPECT_EQ(t.game.tiles.at(2, 2), Wall);
  EXPECT_EQ(t.game.tiles.at(3, 3), Floor);
  // The world of the preset "Normal": 99 villagers, 4 Quopplers, the Player, the Zwackel.
  EXPECT_EQ(t.game.actors.count(), 105u);
  EXPECT_EQ(t.game.actors.first()->actorClass(), ActorClass::Zwackel);
  ASSERT_NE(t.game.focusActor, nullptr);
  EXPECT_EQ(t.game.focusActor->actorClass(), ActorClass::Player);
  EXPECT_EQ(t.game.focusActor->x, 40);
  EXPECT_EQ(t.game.focusActor->y, 40);
  EXPECT_FALSE(t.game.gameActive) << "the first world is never played";
  EXPECT_TRUE(t.canvas.calls.empty()) << "nothing is drawn before the title screen";
}

TEST_F(StartUpTest, MissingMapStopsTheStartAfterBlendingWasSelected) {
  // The temporary folder starts without this path, so reading the map must fail.
  t.game.mapPath = (dir.path() / "res" / "map.txt").string();
  try {
    startUp(t.game, sheets);
    // FAIL returns from the test, so the checks after the try block run only once the error has
    // been caught.
    FAIL() << "no error for a missing map file";
  } catch (const ResourceError& error) {
    EXPECT_NE(std::string(error.what()).find(t.game.mapPath), std::string::npos) << error.what();
  }
  // The sheets and the blending must be in place although the map failed, which pins the order:
  // startUp sets both before it reads the map.
  EXPECT_EQ(t.game.spriteSheet, sheets.sprites.get());
  EXPECT_EQ(t.canvas.blend(), kAlphaBlend);
}

TEST(LoadSpriteSheetsTest, MissingOrShortSheetIsAResourceErrorNamingTheFile) {
  // A sprite cell is 16 pixels wide and 256 cells are needed: 128 x 128 gives 8 * 8 = 64, too few,
  // while 128 x 512 gives 8 * 32 = 256. Tile cells are 8 pixels wide and 16 are needed, which both
  // 32 x 32 and 128 x 8 provide. With both files absent the sprite sheet is the one named.
  const struct {
    const char* what;
    int gfxWidth, gfxHeight;  // 0: no file
    int tilesWidth, tilesHeight;
    const char* named;  // in the error, or none when both load
  } cases[] = {
      {"no sheets at all", 0, 0, 0, 0, "res/gfx.png"},
      {"tile sheet missing", 256, 256, 0, 0, "res/tiles.png"},
      {"sprite sheet of 64 cells", 128, 128, 32, 32, "res/gfx.png"},
      {"sprite sheet missing", 0, 0, 32, 32, "res/gfx.png"},
      {"both sheets complete", 128, 512, 128, 8, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own folder, so a sheet written for one case cannot make a later one load.
    test::TempDir dir;
    if (c.gfxWidth > 0) writeGreyPng(dir.path() / "res" / "gfx.png", c.gfxWidth, c.gfxHeight);
    if (c.tilesWidth > 0)
      writeGreyPng(dir.path() / "res" / "tiles.png", c.tilesWidth, c.tilesHeight);
    try {
      SpriteSheets loaded = loadSpriteSheets(dir.path() / "res");
      // Reaching this line means both sheets loaded, which is right only for a case that names no
      // file.
      EXPECT_EQ(c.named, nullptr) << "loaded without error";
      EXPECT_GE(loaded.sprites->cellCount(), 256);
      EXPECT_EQ(loaded.sprites->cellWidth(), 16);
      EXPECT_GE(loaded.tiles->cellCount(), 16);
      EXPECT_EQ(loaded.tiles->cellWidth(), 8);
    } catch (const ResourceError& error) {
      // This must stop the test on null, because the search below needs a real string.
      ASSERT_NE(c.named, nullptr) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace zw
