#include "support/child.h"

#include "support/game_test.h"

namespace zv {
namespace {

class ChildsEyes : public GameTest {
 protected:
  Child child{*this, 7, [](const Session&) { return Verdict::Undecided; }, 1000};
};

// What moves on the screen reaches the child's eyes a quarter of a second later.
TEST_F(ChildsEyes, SeeTheScreenAsItWasSixFramesAgo) {
  Clip& mark = world().top.make<Clip>(platform().display, "qmark"_art, Point{100, 100});
  constexpr Point step{8, 0};
  for (int frame = 1; frame <= 2 * Child::lagFrames; ++frame) {
    mark.moveBy(step);
    child.frames();
    if (frame <= Child::lagFrames)
      EXPECT_FALSE(child.seenOne("qmark"_art)) << frame;
    else
      EXPECT_EQ(child.seenOne("qmark"_art)->place, mark.position() - step * Child::lagFrames) << frame;
  }
}

// Each press slips by up to 16 points, and a drag keeps the slip of its press.
TEST_F(ChildsEyes, TouchUpTo16PointsOffAndDragWithTheSameSlip) {
  double farthest = 0;
  for (int press = 0; press < 200; ++press) {
    child.press({480, 320});
    const Point slip = platform().display.pointer() - Point{480, 320};
    farthest = std::max(farthest, std::hypot(slip.x, slip.y));
    child.move({400, 300});
    EXPECT_EQ(platform().display.pointer(), Point(400, 300) + slip);
    child.release();
  }
  EXPECT_LE(farthest, Child::aimError);
  EXPECT_GT(farthest, Child::aimError * 0.9);
}

class ChildGames : public testing::TestWithParam<std::size_t> {};

// Three children in four win within five tries, and one who only closes the balloons does not.
TEST_P(ChildGames, AreFairToAChild) {
  const ChildGame& game = childGames()[GetParam()];
  const ChildFigures figures = measure(game);
  EXPECT_TRUE(figures.fair(game.hasClock))
      << game.name << ": " << figures.winners << " of " << figures.children << " win, idle "
      << static_cast<int>(figures.idle);
}

INSTANTIATE_TEST_SUITE_P(Every, ChildGames, testing::Range<std::size_t>(0, childGames().size()),
                         [](const testing::TestParamInfo<std::size_t>& test) {
                           std::string name;
                           for (const char letter : childGames()[test.param].name)
                             if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
                           return name;
                         });

}  // namespace
}  // namespace zv
