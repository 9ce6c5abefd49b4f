// A frame drawn in memory must come out as SDL draws every call, frame after frame: where the
// canvas keeps a frame's calls and draws only what changed since the frame before, a change of
// colour, text, image, cell or place must reach the picture, and so must a frame that does not
// start by covering the picture. The screen copies only what changed to an output that still
// shows the last frame, and everything once the output lost it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/app.h"
#include "game/startup.h"
#include "game/title_screen.h"
#include "platform/image.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/sdl_canvas.h"
#include "rules/game.h"
#include "support/colour.h"

namespace zw {
namespace {

using test::rgba;
using Drawing = SdlCanvas::Drawing;

// Cells of 8 x 8: 0 opaque in a pattern, 1 opaque but for a clear corner, 2 with a half-clear
// edge, 3 clear.
Image patternSheet(int shade) {
  std::vector<std::uint8_t> pixels(std::size_t(32) * 8 * 4);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 32; ++x) {
      const int cell = x / 8, cx = x % 8;
      std::uint8_t* p = &pixels[(std::size_t(y) * 32 + std::size_t(x)) * 4];
      p[0] = std::uint8_t(30 * cx + shade);
      p[1] = std::uint8_t(30 * y);
      p[2] = std::uint8_t(200 - 20 * cell);
      p[3] = cell == 0   ? 255
             : cell == 1 ? (cx < 3 && y < 3 ? 0 : 255)
             : cell == 2 ? (cx == 7 ? 128 : 255)
                         : 0;
    }
  }
  return Image(32, 8, std::move(pixels), 8, 8, 0, 4);
}

int cellOfCode(int code) { return code % 4; }

// The same calls on a canvas that draws in memory and on one where SDL draws each call.
class FramesInMemory : public ::testing::Test {
 protected:
  FramesInMemory() {
    inMemory.canvas().setDrawing(Drawing::InMemory);
    bySdl.canvas().setDrawing(Drawing::BySdl);
  }

  void drawBoth(const std::function<void(Canvas&)>& frame) {
    for (OffscreenTarget* target : {&inMemory, &bySdl}) frame(target->canvas());
  }
  // Whether both drew the same pixels; if not, where they first differ.
  testing::AssertionResult samePixels() {
    const std::vector<std::uint8_t> a = inMemory.canvas().readPixels();
    const std::vector<std::uint8_t> b = bySdl.canvas().readPixels();
    for (std::size_t i = 0; i < a.size(); i += 4) {
      if (std::memcmp(&a[i], &b[i], 4) != 0) {
        return testing::AssertionFailure()
               << "pixel " << (i / 4) % 160 << "," << (i / 4) / 160 << " differs";
      }
    }
    return testing::AssertionSuccess();
  }

  OffscreenTarget inMemory{160, 120};
  OffscreenTarget bySdl{160, 120};
};

// A frame of every kind of call, with what may change from frame to frame as parameters.
struct Frame {
  bool clear = true;  // starts with cls, else with an opaque rectangle over everything
  Rgb textColour{255, 255, 255};
  std::string text = "Tag/Nacht 1-5";
  int cell = 0;
  float x = 20.5f;
  bool lastCall = true;
};

void drawFrame(Canvas& c, const Frame& f, const Image& sheet) {
  c.setAlpha(1);
  c.setScale(1, 1);
  if (f.clear) {
    c.cls();
  } else {
    c.setColor(169, 0, 0);
    c.drawRect(0, 0, 160, 120);
  }
  c.setColor(40, 200, 90);
  c.drawRect(5, 5, 30, 12);
  c.setAlpha(0.5f);
  c.drawRect(10, 10, 30, 30);  // see-through: SDL draws it
  c.setAlpha(1);
  c.setColor(f.textColour.red, f.textColour.green, f.textColour.blue);
  c.drawText(f.text, f.x, 20);
  c.drawText("abc", 150, 50);  // its last glyph leaves the frame
  c.setScale(2, 2);
  c.drawText("Zw", 4, 60);
  c.setScale(1.5f, 1.5f);
  c.drawText("x", 100, 60);  // not a whole scale
  c.setScale(1, 1);
  c.setColor(255, 97, 166);
  c.drawImage(sheet, f.x, 40, f.cell);
  c.drawImage(sheet, -3, 100, 1);                  // partly off the frame
  c.drawImageRect(sheet, 60, 80, 20, 20, f.cell);  // stretched and smoothed
  c.setColor(255, 255, 255);
  c.drawImageRect(sheet, 90, 80, 24, 16, 0);  // stretched, opaque: kept as a picture
  c.setAlpha(0.3f);
  c.drawImage(sheet, 120, 90, 0);
  c.setAlpha(0);
  c.drawImage(sheet, 130, 90, 0);
  c.setAlpha(1);
  if (f.lastCall) c.drawText("ESC", 100, 104);
}

TEST_F(FramesInMemory, EveryFrameComesOutAsSdlDrawsIt) {
  const Image sheet = patternSheet(0);
  std::vector<Frame> frames(13);
  frames[2].textColour = {10, 20, 255};  // a text's colour changes
  frames[3] = frames[2];                 // and stays
  frames[4].text = "Tag";                // shorter
  frames[5].cell = 2;                    // another cell
  frames[6].x = 21.0f;                   // another place
  frames[7].lastCall = false;            // a call less
  frames[8].clear = false;               // covered by a rectangle instead of cleared
  frames[9].clear = false;
  frames[9].textColour = {0, 0, 0};
  int number = 0;
  for (const Frame& frame : frames) {
    SCOPED_TRACE(number++);
    drawBoth([&](Canvas& c) {
      drawFrame(c, frame, sheet);
      c.flip();
    });
    ASSERT_TRUE(samePixels());
  }
}

// Calls after a frame was shown, without clearing, draw over it; and a frame read half drawn
// goes on as drawn.
TEST_F(FramesInMemory, CallsThatDoNotCoverTheFrameDrawOverWhatItHeld) {
  const Image sheet = patternSheet(0);
  drawBoth([&](Canvas& c) {
    drawFrame(c, Frame{}, sheet);
    c.flip();
    c.setColor(0, 0, 255);
    c.drawText("over", 30, 22);
    c.drawImage(sheet, 50, 45, 1);
  });
  ASSERT_TRUE(samePixels());
  drawBoth([&](Canvas& c) {
    drawFrame(c, Frame{}, sheet);
    c.setColor(255, 255, 0);
    c.drawText("half", 2, 2);
  });
  ASSERT_TRUE(samePixels()) << "read before the frame is shown";
  drawBoth([&](Canvas& c) {
    c.drawText("more", 2, 30);
    c.flip();
  });
  ASSERT_TRUE(samePixels());
  drawBoth([&](Canvas& c) {
    drawFrame(c, Frame{}, sheet);
    c.flip();
  });
  ASSERT_TRUE(samePixels()) << "the same calls as two frames before";
}

// Tile layers are drawn at once (their tiles may change before the frame is shown), with the calls
// before them first; the frame after them is drawn whole.
TEST_F(FramesInMemory, FramesWithTileLayersInBetween) {
  const Image sheet = patternSheet(9);
  const std::vector<int> codes = {0, 1, 3, 0, 1, 0, 0, 3, 1, 0, 3, 3, 0, 1, 1, 0};
  const TileLayer layer{codes.data(), 4, 4, &sheet, 8, cellOfCode};
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    drawBoth([&](Canvas& c) {
      drawFrame(c, Frame{}, sheet);
      c.setColor(0, 0, 238);
      c.drawTileLayer(layer, {0, 4, 0, 4, 30 + frame, 30});
      c.setColor(255, 255, 255);
      c.drawText("after", 10, 70);
      c.flip();
    });
    ASSERT_TRUE(samePixels());
    drawBoth([&](Canvas& c) {
      drawFrame(c, Frame{}, sheet);
      c.flip();
    });
    ASSERT_TRUE(samePixels());
  }
}

// Another image may come to live where the last one lived, with other pixels: a call on it is
// not the call on the old one.
TEST_F(FramesInMemory, AnImageInTheOldOnesPlaceIsDrawnAnew) {
  std::optional<Image> sheet;
  for (int shade = 0; shade < 3; ++shade) {
    sheet.reset();
    sheet.emplace(patternSheet(40 * shade));
    drawBoth([&](Canvas& c) {
      drawFrame(c, Frame{}, *sheet);
      c.flip();
    });
    ASSERT_TRUE(samePixels()) << shade;
  }
}

// The title screen pass after pass: the status line flickers in a new colour and the Zwackel
// shows another picture each time; the presets change what the block of settings says.
TEST(TitleScreenInMemory, EveryPassComesOutAsSdlDrawsIt) {
  const SpriteSheets sheets = loadSpriteSheets(ZW_SOURCE_DIR "/res");
  struct Side {
    explicit Side(Drawing way) { target.canvas().setDrawing(way); }
    OffscreenTarget target{Game::screenWidth, Game::screenHeight};
    ScriptedKeyboard keyboard;
    ScriptedClock clock;
    GameRandom random;
    SilentSound sound;
    Game game{{target.canvas(), keyboard, clock, random, sound}};
  } inMemory(Drawing::InMemory), bySdl(Drawing::BySdl);
  for (Side* side : {&inMemory, &bySdl}) {
    side->game.mapPath = ZW_SOURCE_DIR "/res/map.txt";
    startUp(side->game, sheets);
  }
  for (int pass = 0; pass < 30; ++pass) {
    for (Side* side : {&inMemory, &bySdl}) {
      if (pass % 7 == 3) applyDifficulty(side->game, pass % 5 + 1);
      side->game.gameActive = pass % 10 >= 5;  // "paused" shows two status lines
      App(side->game).step();
    }
    ASSERT_EQ(inMemory.target.canvas().readPixels(), bySdl.target.canvas().readPixels())
        << "pass " << pass;
  }
}

// Changed areas stay a few rectangles that neither overlap nor touch, inside the frame, and cover
// every pixel added.
TEST(ChangedAreasTest, MergeWhatTouchesAndStayInsideTheFrame) {
  ChangedAreas areas(100, 80);
  auto covered = [&](int x, int y) {
    const SDL_Point point{x, y};
    for (const SDL_Rect& rect : areas.rects()) {
      if (SDL_PointInRect(&point, &rect)) return true;
    }
    return false;
  };
  areas.add({10, 10, 5, 5});
  areas.add({40, 10, 5, 5});
  EXPECT_EQ(areas.rects().size(), 2u);
  areas.add({15, 10, 25, 2});  // touches both: one rectangle around all three
  ASSERT_EQ(areas.rects().size(), 1u);
  EXPECT_TRUE(SDL_RectEquals(&areas.rects()[0], std::array{SDL_Rect{10, 10, 35, 5}}.data()));
  areas.add({-20, 70, 30, 30});  // clipped to the frame
  EXPECT_TRUE(covered(0, 79));
  EXPECT_FALSE(covered(10, 69));
  areas.add({200, 200, 5, 5});  // outside: nothing
  EXPECT_EQ(areas.rects().size(), 2u);
  EXPECT_FALSE(areas.all());

  // Many small areas: never more than a handful of rectangles, none touching another, every
  // pixel added covered.
  areas.clear();
  std::vector<SDL_Rect> added;
  for (int i = 0; i < 40; ++i) {
    added.push_back({i * 37 % 97, i * 23 % 79, 1 + i % 3, 1 + i % 4});
    areas.add(added.back());
    ASSERT_LE(areas.rects().size(), 8u);
    const std::vector<SDL_Rect>& rects = areas.rects();
    for (std::size_t a = 0; a < rects.size(); ++a) {
      for (std::size_t b = a + 1; b < rects.size(); ++b) {
        const SDL_Rect grown{rects[a].x - 1, rects[a].y - 1, rects[a].w + 2, rects[a].h + 2};
        ASSERT_FALSE(SDL_HasIntersection(&grown, &rects[b])) << i;
      }
    }
    for (const SDL_Rect& rect : added) {
      ASSERT_TRUE(covered(rect.x, rect.y) &&
                  covered(std::min(rect.x + rect.w, 100) - 1, std::min(rect.y + rect.h, 80) - 1))
          << i;
    }
  }
  areas.addAll();
  EXPECT_TRUE(areas.all());
}

// A screen on an output the test owns, so that it can spoil what the output shows.
class ShownFrames : public ::testing::Test {
 protected:
  ShownFrames()
      : output_(SDL_CreateRGBSurfaceWithFormat(0, 160, 120, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(SDL_CreateSoftwareRenderer(output_.get())),
        screen_(renderer_.get(), 160, 120) {}

  void show(const Frame& frame) {
    drawFrame(screen_.canvas(), frame, sheet_);
    screen_.canvas().flip();
  }
  // Whether the output shows the picture, pixel for pixel.
  bool showsThePicture() {
    const std::vector<std::uint8_t> picture = screen_.canvas().readPixels();
    for (int y = 0; y < 120; ++y) {
      const auto* row =
          static_cast<const std::uint8_t*>(output_->pixels) + std::ptrdiff_t(y) * output_->pitch;
      if (std::memcmp(row, &picture[std::size_t(y) * 160 * 4], std::size_t(160) * 4) != 0) {
        return false;
      }
    }
    return true;
  }
  void spoil() { SDL_FillRect(output_.get(), nullptr, SDL_MapRGBA(output_->format, 1, 2, 3, 255)); }
  std::uint32_t shown(int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(output_->pixels) +
                    std::ptrdiff_t(y) * output_->pitch + std::ptrdiff_t(x) * 4;
    return rgba(p[0], p[1], p[2], p[3]);
  }

  Image sheet_ = patternSheet(0);
  SdlSurfacePtr output_;
  SdlRendererPtr renderer_;
  Screen screen_;
};

// Outputs other than the software renderer's own surface leave the back buffer undefined after a
// present: every frame is copied there whole, changed or not.
TEST_F(ShownFrames, AnOutputThatLosesItsFrameGetsEveryFrameWhole) {
  Screen screen(renderer_.get(), 160, 120, BackBuffer::Undefined);
  Frame moved;
  for (const float x : {20.5f, 20.5f, 22.0f}) {
    spoil();
    moved.x = x;
    drawFrame(screen.canvas(), moved, sheet_);
    screen.canvas().flip();
    EXPECT_EQ(shown(2, 118), rgba(0, 0, 0)) << "a corner nothing changed in, x " << x;
    EXPECT_NE(shown(int(x) + 2, 22), rgba(1, 2, 3)) << "the text, x " << x;
  }
}

TEST_F(ShownFrames, LostTexturesAreMadeAgainAndTheFrameShownWhole) {
  show(Frame{});
  spoil();
  screen_.texturesLost();
  show(Frame{});
  EXPECT_TRUE(showsThePicture());
}

TEST_F(ShownFrames, OnlyWhatChangedIsShownAnewUntilTheOutputLosesIt) {
  show(Frame{});
  ASSERT_TRUE(showsThePicture());
  Frame coloured;
  coloured.textColour = {0, 255, 0};
  show(coloured);
  ASSERT_TRUE(showsThePicture()) << "a text's colour changed";

  spoil();
  show(coloured);
  EXPECT_EQ(shown(2, 118), rgba(1, 2, 3)) << "an unchanged frame is not shown again";
  Frame moved = coloured;
  moved.x = 22.0f;
  show(moved);
  EXPECT_EQ(shown(2, 118), rgba(1, 2, 3)) << "a corner nothing changed in";
  EXPECT_NE(shown(int(moved.x) + 2, 22), rgba(1, 2, 3)) << "where the text moved";

  screen_.repaint();  // as the window does when it is uncovered, resized or made fullscreen
  show(moved);
  EXPECT_TRUE(showsThePicture());

  spoil();
  screen_.setHidden(true);
  show(Frame{});
  screen_.setHidden(false);  // shown again: everything
  show(Frame{});
  EXPECT_TRUE(showsThePicture());
}

}  // namespace
}  // namespace zw
