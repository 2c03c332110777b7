#include "support/child.h"

#include <string>
#include <tuple>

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

// Each press slips by up to the child's aim, a careful child's or a fingertip's, and a drag keeps the slip of
// its press.
TEST_F(ChildsEyes, TouchUpToTheirAimOffAndDragWithTheSameSlip) {
  for (const double aim : {Child::carefulAim, 32.0}) {
    Child finger{*this, 7, [](const Session&) { return Verdict::Undecided; }, 1000, aim};
    double farthest = 0;
    for (int press = 0; press < 200; ++press) {
      finger.press({480, 320});
      const Point slip = platform().display.pointer() - Point{480, 320};
      farthest = std::max(farthest, std::hypot(slip.x, slip.y));
      finger.move({400, 300});
      EXPECT_EQ(platform().display.pointer(), Point(400, 300) + slip);
      finger.release();
    }
    EXPECT_LE(farthest, aim);
    EXPECT_GT(farthest, aim * 0.9);
  }
}

// Each game, with a careful child's aim and a fingertip's.
class ChildGames : public testing::TestWithParam<std::tuple<std::size_t, double>> {};

// Three children in four win within five tries, and one who only closes the balloons does not.
TEST_P(ChildGames, AreFairToAChild) {
  const auto [which, aim] = GetParam();
  const ChildGame& game = childGames()[which];
  const ChildFigures figures = measure(game, aim);
  EXPECT_TRUE(figures.fair(game.hasClock))
      << game.name << " at " << aim << " points: " << figures.winners << " of " << figures.children
      << " win, idle " << static_cast<int>(figures.idle);
}

INSTANTIATE_TEST_SUITE_P(Every, ChildGames,
                         testing::Combine(testing::Range<std::size_t>(0, childGames().size()),
                                          testing::Values(Child::carefulAim, 32.0)),
                         [](const testing::TestParamInfo<std::tuple<std::size_t, double>>& test) {
                           std::string name;
                           for (const char letter : childGames()[std::get<0>(test.param)].name)
                             if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
                           return name + "At" + std::to_string(static_cast<int>(std::get<1>(test.param)));
                         });

}  // namespace
}  // namespace zv
