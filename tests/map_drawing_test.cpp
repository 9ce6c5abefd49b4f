// Drawing the map around the focus: which cells are visited and in what order, what each tile
// code draws, where it lands on the screen, and what the real renderer makes of it.
#include "rules/map_drawing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "rules/tick.h"
#include "rules/world_reset.h"
#include "support/pixel_game.h"
#include "support/test_game.h"

namespace zw {
namespace {

using test::Colour;
using test::DrawCall;

// Screen position of the top-left corner of cell [i, j] for a focus at (fx, fy).
float screenX(int i, int focusX) { return float(8 * i - focusX + 300); }
float screenY(int j, int focusY) { return float(8 * j - focusY + 300); }

class MapDrawingTest : public ::testing::Test {
 protected:
  void focusAt(int x, int y) {
    focus = makeActor<Person>(t.game);
    focus->x = x;
    focus->y = y;
    t.game.focusActor = focus;
  }
  std::vector<DrawCall> images() const { return t.canvas.of(DrawCall::Op::Image); }

  test::TestGame t;
  std::shared_ptr<Person> focus;
};

TEST_F(MapDrawingTest, VisitsColumnsOuterAndRowsInnerOverThe80By80Window) {
  focusAt(805, 811);  // cell [100, 101], not on a cell corner
  drawGround(t.game);
  const auto drawn = images();
  ASSERT_EQ(drawn.size(), 80u * 80u);
  for (std::size_t n = 0; n < drawn.size(); ++n) {
    const int i = 60 + int(n / 80), j = 61 + int(n % 80);
    ASSERT_EQ(drawn[n].x, screenX(i, 805)) << "call " << n;
    ASSERT_EQ(drawn[n].y, screenY(j, 811)) << "call " << n;
  }
}

TEST_F(MapDrawingTest, BothPassesVisitTheSameCellsInTheSameOrder) {
  focusAt(300, 1000);
  t.fillGrid(Wall);
  drawMapFeatures(t.game);
  const auto walls = images();
  t.canvas.reset();
  t.fillGrid(Floor);
  drawGround(t.game);
  const auto ground = images();
  ASSERT_EQ(walls.size(), ground.size());
  for (std::size_t n = 0; n < walls.size(); ++n) {
    EXPECT_EQ(walls[n].x, ground[n].x);
    EXPECT_EQ(walls[n].y, ground[n].y);
  }
}

TEST_F(MapDrawingTest, CellsOutsideTheGridAreSkipped) {
  struct Case {
    int focusX, focusY;
    int firstColumn, lastColumn, firstRow, lastRow;  // the cells drawn
  };
  const Case cases[] = {
      {40, 40, 0, 44, 0, 44},            // top-left corner of the map
      {804, 804, 60, 139, 60, 139},      // middle: the whole window lies inside
      {1604, 1604, 160, 200, 160, 200},  // bottom-right corner
      {1604, 40, 160, 200, 0, 44},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "focus (" << c.focusX << ", " << c.focusY << ")");
    focusAt(c.focusX, c.focusY);
    t.canvas.reset();
    drawGround(t.game);
    const auto drawn = images();
    const int columns = c.lastColumn - c.firstColumn + 1, rows = c.lastRow - c.firstRow + 1;
    ASSERT_EQ(drawn.size(), std::size_t(columns * rows));
    EXPECT_EQ(drawn.front().x, screenX(c.firstColumn, c.focusX));
    EXPECT_EQ(drawn.front().y, screenY(c.firstRow, c.focusY));
    EXPECT_EQ(drawn.back().x, screenX(c.lastColumn, c.focusX));
    EXPECT_EQ(drawn.back().y, screenY(c.lastRow, c.focusY));
  }
}

TEST_F(MapDrawingTest, EachTileCodeDrawsItsCells) {
  struct Case {
    int code;
    std::vector<int> groundCells;   // drawn by drawGround, under the actors
    std::vector<int> featureCells;  // drawn by drawMapFeatures, over them
  };
  const Case cases[] = {
      {Floor, {0}, {}}, {Wall, {}, {1}}, {Diamond, {0}, {2}}, {3, {0}, {}}, {4, {0}, {}},
      {5, {0}, {}},     {6, {0}, {}},    {7, {0}, {}},        {8, {0}, {}}, {9, {0}, {}},
  };
  focusAt(804, 804);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code);
    t.fillGrid(c.code);
    auto cellsDrawnBy = [&](void (*pass)(Game&)) {
      t.canvas.reset();
      pass(t.game);
      std::vector<int> cells;
      for (const DrawCall& call : images()) {
        EXPECT_EQ(call.image, t.game.tileSheet);
        if (call.x == 296 && call.y == 296) cells.push_back(call.cell);  // cell [100, 100]
      }
      return cells;
    };
    EXPECT_EQ(cellsDrawnBy(drawGround), c.groundCells);
    EXPECT_EQ(cellsDrawnBy(drawMapFeatures), c.featureCells);
  }
}

TEST_F(MapDrawingTest, DrawsInTheStateTheLoopSetWithoutChangingIt) {
  focusAt(804, 804);
  t.setMap({"#*."}, 100, 100);
  t.canvas.setColor(300, -20, 7);  // a tint is clamped only when drawing
  t.canvas.setAlpha(0.5f);
  drawGround(t.game);
  drawMapFeatures(t.game);
  for (const DrawCall& call : images()) {
    EXPECT_EQ(test::colourOf(call.color), (Colour{300, -20, 7}));
    EXPECT_EQ(call.alpha, 0.5f);
    EXPECT_EQ(call.scaleX, 1.0f);
    EXPECT_EQ(call.scaleY, 1.0f);
  }
  EXPECT_EQ(test::colourOf(t.canvas.getColor()), (Colour{300, -20, 7}));
}

// --- On the real renderer ---

const Colour kGround{60, 180, 100};
const Colour kWall{200, 200, 200};
const Colour kDiamond{100, 220, 250};
const Colour kBlack{0, 0, 0};

class MapPixelTest : public ::testing::Test {
 protected:
  MapPixelTest() { p.useTiles(test::solidCells(8, 8, 16, {kGround, kWall, kDiamond})); }

  void drawMapAround(int x, int y) {
    focus = makeActor<Person>(p.game);
    focus->x = x;
    focus->y = y;
    p.game.focusActor = focus;
    drawGround(p.game);
    drawMapFeatures(p.game);
  }
  // Every pixel of the 8 x 8 block from (left, top) has the colour.
  void expectBlock(int left, int top, Colour colour) {
    for (int y = top; y < top + 8; ++y) {
      for (int x = left; x < left + 8; ++x) ASSERT_EQ(p.at(x, y), colour) << x << ", " << y;
    }
  }
  void expectNothingDrawnIn(int left, int top, int right, int bottom) {
    int x = 0, y = 0;
    EXPECT_FALSE(p.findLit(left, top, right, bottom, &x, &y)) << "lit at " << x << ", " << y;
  }

  test::PixelGame p;
  std::shared_ptr<Person> focus;
};

TEST_F(MapPixelTest, FocusAtTheTopLeftCornerDrawsCell00At260) {
  p.game.tiles.set(0, 0, Wall);
  drawMapAround(40, 40);
  expectBlock(260, 260, kWall);
  expectBlock(268, 260, kGround);
  expectBlock(260, 268, kGround);
  expectNothingDrawnIn(0, 0, 260, 600);
  expectNothingDrawnIn(0, 0, 600, 260);
}

TEST_F(MapPixelTest, FocusInTheMiddleDrawsItsOwnCellAt296) {
  p.game.tiles.set(100, 100, Diamond);
  drawMapAround(804, 804);
  expectBlock(296, 296, kDiamond);
  expectBlock(288, 296, kGround);
  expectBlock(304, 296, kGround);
  // The window reaches past every screen edge, so the whole screen is map.
  for (int edge : {0, 599}) {
    EXPECT_EQ(p.at(edge, 300), kGround);
    EXPECT_EQ(p.at(300, edge), kGround);
  }
}

TEST_F(MapPixelTest, FocusAtTheBottomRightCornerDrawsNothingBeyondTheGrid) {
  p.game.tiles.set(200, 200, Wall);
  drawMapAround(1604, 1604);
  expectBlock(296, 296, kWall);
  expectBlock(288, 296, kGround);
  expectNothingDrawnIn(304, 0, 600, 600);
  expectNothingDrawnIn(0, 304, 600, 600);
}

TEST_F(MapPixelTest, NightTintDarkensWallsDiamondsAndGroundAlike) {
  p.game.tiles.set(100, 100, Wall);
  p.game.tiles.set(101, 100, Diamond);
  p.game.canvas.setColor(0, 0, 238);  // the tint at the end of the night
  drawMapAround(804, 804);
  auto underNightTint = [](Colour c) { return Colour{0, 0, c.blue * 238 / 255}; };
  auto near = [](Colour a, Colour b) {
    return std::abs(a.red - b.red) <= 1 && std::abs(a.green - b.green) <= 1 &&
           std::abs(a.blue - b.blue) <= 1;
  };
  EXPECT_PRED2(near, p.at(300, 300), underNightTint(kWall));
  EXPECT_PRED2(near, p.at(308, 300), underNightTint(kDiamond));
  EXPECT_PRED2(near, p.at(300, 320), underNightTint(kGround));
}

// A game on the real sheets drawn twice, by a canvas that draws its map layers a faster way and by
// one that draws every tile: every frame must come out the same, pixel for pixel.
using Drawing = SdlCanvas::Drawing;

class FasterMapFrames : public ::testing::TestWithParam<Drawing> {
 protected:
  struct Side {
    explicit Side(Drawing way) { target.canvas().setDrawing(way); }
    OffscreenTarget target{600, 600};
    ScriptedKeyboard keyboard;
    ScriptedClock clock;
    GameRandom random;
    SilentSound sound;
    Game game{{target.canvas(), keyboard, clock, random, sound}};
  };

  FasterMapFrames() {
    for (Side* side : {&fast, &tileByTile}) {
      startUp(side->game, sheets);
      side->random.seed(3);
      resetWorld(side->game);
    }
  }

  // One tick on both, with the focus at (x, y).
  void frameAt(int x, int y) {
    for (Side* side : {&fast, &tileByTile}) {
      side->game.focusActor->x = x;
      side->game.focusActor->y = y;
      side->game.canvas.cls();
      runTick(side->game);
    }
  }

  void setClock(float clock) {
    for (Side* side : {&fast, &tileByTile}) side->game.daytime.dayClock = clock;
  }

  void setBoth(int column, int row, int code) {
    for (Side* side : {&fast, &tileByTile}) side->game.tiles.set(column, row, code);
  }

  bool samePixels() {
    return fast.target.canvas().readPixels() == tileByTile.target.canvas().readPixels();
  }

  SpriteSheets sheets = loadSpriteSheets(ZW_SOURCE_DIR "/res");
  Side fast{GetParam()};
  Side tileByTile{Drawing::BySdl};
};

TEST_P(FasterMapFrames, EveryFrameMatchesTheTileByTileDrawing) {
  struct Focus {
    int x, y;
  };
  const Focus places[] = {
      {40, 40},  {804, 804}, {1604, 1604}, {3, 1500},    {1590, 12}, {804, 811},
      {-30, 50}, {700, -90}, {2000, 900},  {-700, -700}, {804, 804}, {40, 40},
  };
  const float clocks[] = {0.2f, 30.0f, 90.0f, 200.0f, 239.8f};
  int frame = 0;
  for (const Focus& at : places) {
    for (float clock : clocks) {
      SCOPED_TRACE(testing::Message() << "focus (" << at.x << ", " << at.y << "), clock " << clock
                                      << ", frame " << frame);
      // Tiles change in view and out of view, to come into view later.
      const int column = (at.x / 8 + frame * 17) % 201, row = (at.y / 8 + frame * 5) % 201;
      setBoth(column < 0 ? -column : column, row < 0 ? -row : row, frame % 6);
      setBoth((frame * 37) % 201, (frame * 91) % 201, frame % 3);
      setClock(clock - 0.2f);
      frameAt(at.x, at.y);
      ASSERT_TRUE(samePixels());
      ++frame;
    }
  }
}

// At dusk and at dawn the tint changes every tick, and diamonds grow by day.
TEST_P(FasterMapFrames, EveryTickAtDuskAndDawnMatchesTheTileByTileDrawing) {
  for (float start : {170.0f, 235.0f, 140.0f}) {
    setClock(start);
    for (int tick = 0; tick < 40; ++tick) {
      frameAt(804 + tick, 804 - 2 * tick);
      ASSERT_TRUE(samePixels()) << "clock " << fast.game.daytime.dayClock;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FasterWays, FasterMapFrames, testing::ValuesIn(test::kFasterDrawings),
                         [](const auto& way) { return test::drawingName(way.param); });

}  // namespace
}  // namespace zw
