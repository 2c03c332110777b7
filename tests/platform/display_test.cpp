/*
 * Exercises the tree of nodes under a display's stage: how clips step through frames, who hears a
 * press or a roll-over, how transforms add up, and what an erased bitmap still covers. The
 * DisplayTree tests share a solid 20 by 20 tile with three equal frames, so a hit depends on
 * placement alone. Handlers append to one string, whose order shows who was called and when.
 */
#include "platform/display.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/coverage.h"

namespace zv {
namespace {

Picture solidSquare() {
  Picture picture{"square", Mask(20, 20)};
  for (int bit = 0; bit < 400; ++bit) picture.mask.set(bit % 20, bit / 20);
  return picture;
}

class DisplayTree : public testing::Test {
 protected:
  Subscription log(Signal<Point>& signal, const char* name) {
    return signal.subscribe([this, name](Point) { calls += name; });
  }

  // The order of these members matters: the library points at square, and the display is built on
  // the library.
  const Picture square = solidSquare();
  const Library library{{Symbol{"tile", std::vector<Frame>(3, {&square, {0, 0, 20, 20}})}}};
  Display display{library};
  std::string calls;
};

TEST_F(DisplayTree, AClipShowsItsStartFrameInTheFrameItIsStartedThenLoops) {
  Clip byEvent(display, "tile"_art), byHandler(display, "tile"_art);
  std::string seen;
  const Subscription handler = display.frame.subscribe([&] {
    // In the second frame byHandler goes back to 1 and is seen there at once, giving 21; left
    // alone it would have reached 2.
    if (display.frameCount() == 2) byHandler.gotoAndPlay(1);
    seen += std::to_string(byEvent.currentFrame()) + std::to_string(byHandler.currentFrame()) + " ";
  });
  for (int frame = 0; frame < 5; ++frame) display.runFrame();
  EXPECT_EQ(seen, "11 21 32 13 21 ");

  // The tile has three frames, so 99 stops at the last one, and running a frame does not loop it.
  byEvent.gotoAndStop(99);
  display.runFrame();
  EXPECT_EQ(byEvent.currentFrame(), 3);
}

TEST_F(DisplayTree, APressGoesToTheTopmostVisibleClipThenItsAncestorsThenEveryone) {
  Node& group = display.stage.make<Node>();
  Clip& under = group.make<Clip>(display, "tile"_art);
  Clip& over = group.make<Clip>(display, "tile"_art, Point{10, 0});
  group.make<TextField>(Rect{0, 0, 100, 100}, TextStyle{}, "words let presses through");
  group.moveTo({100, 100});
  const Subscription logs[] = {log(display.pressed, "all "), log(group.pressed, "group "),
                               log(under.pressed, "under "), log(over.pressed, "over ")};

  // Inside the group this is (15, 5), where both tiles lie beneath the text: the text lets the
  // press through and the tile added later takes it.
  display.press({115, 105});
  over.visible = false;
  display.press({115, 105});
  display.press({150, 150});
  EXPECT_EQ(calls, "over group all under group all all ");
}

TEST_F(DisplayTree, APressIsNotHandedToWhatItOpensAndItsTargetMayRetireItself) {
  auto button = std::make_unique<Clip>(display, "tile"_art);
  display.stage.add(*button);
  Subscription opened;
  const Subscription onButton = button->pressed.subscribe([&](Point) {
    display.retire(std::move(button));
    // Held outside the handler so that it lasts until the second press; the press under way must
    // not reach it.
    opened = log(display.pressed, "opened ");
  });

  display.press({5, 5});
  EXPECT_EQ(calls, "");
  EXPECT_TRUE(display.stage.children().empty());
  display.press({5, 5});
  EXPECT_EQ(calls, "opened ");
}

TEST_F(DisplayTree, RollOverComesOnceForEachEntry) {
  const Subscription over = log(display.stage.make<Clip>(display, "tile"_art).rolledOver, "in ");
  for (const Point point : {Point{5, 5}, {6, 6}, {50, 50}, {5, 5}}) display.move(point);
  EXPECT_EQ(calls, "in in ");
}

TEST_F(DisplayTree, ReparentingKeepsOneParentAndBoundsFollowTheTransforms) {
  Node &first = display.stage.make<Node>(), &second = display.stage.make<Node>();
  Clip tile(display, "tile"_art, {10, 0});
  first.add(tile);
  second.add(tile);
  second.moveTo({100, 100});
  second.rotation = 90;
  tile.scaleX = -2;

  EXPECT_TRUE(first.children().empty());
  // Mirrored and doubled, the tile spans -30 to 10 by 0 to 20 in its parent; the quarter turn
  // makes that -20 to 0 by -30 to 10, and the move adds 100 to both.
  EXPECT_EQ(tile.bounds(), Rect(80, 70, 100, 110));
  EXPECT_EQ(tile.width(), 40);
  EXPECT_TRUE(tile.covers({90, 75}));
  EXPECT_FALSE(tile.covers({105, 105}));
}

TEST_F(DisplayTree, AnErasedPartOfABitmapIsNoLongerSolid) {
  Bitmap mud(display, "tile"_art);
  // The last two numbers are the right and bottom edges, so the hole ends at 10 although it starts
  // outside the picture.
  mud.erase({-5, -5, 10, 10});
  EXPECT_FALSE(mud.covers({9.5, 9.5}));
  EXPECT_TRUE(mud.covers({10.5, 9.5}));
  mud.restore();
  EXPECT_TRUE(mud.covers({9.5, 9.5}));
}

// Boxes that cover exactly what the node covers, point by point, wherever and however it is placed.
TEST(CoveredBoxes, FollowTheHolesOfABitmapWhereverItLies) {
  Picture wide{"wide", Mask(150, 30)};
  for (int bit = 0; bit < 150 * 30; ++bit) wide.mask.set(bit % 150, bit / 150);
  const Library library{{Symbol{"wide", {{&wide, {0, 0, 150, 30}}}}}};
  Display display{library};
  Bitmap& mud = display.stage.make<Bitmap>(display, ArtName{"wide"});
  mud.erase({60, 4, 75, 20});
  mud.erase({-3, 25, 2, 40});
  const Rect within{0, 0, 200, 50};
  // The third place pushes part of the bitmap out of the area asked about, and the last sets it on
  // a half pixel.
  for (const Point place : {Point{0, 0}, Point{3, 5}, Point{-70, 2}, Point{2.5, 1}}) {
    mud.moveTo(place);
    const std::vector<Rect> boxes = coveredBoxes(mud, within);
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 200; ++x) {
        const Point middle{x + 0.5, y + 0.5};
        const bool boxed = std::ranges::any_of(boxes, [&](const Rect& box) {
          return box.left <= x && x < box.right && box.top <= y && y < box.bottom;
        });
        ASSERT_EQ(boxed, mud.covers(middle)) << "at " << x << ", " << y << " with the bitmap at " << place.x;
      }
    }
  }
}

}  // namespace
}  // namespace zv
