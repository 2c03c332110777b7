/*
 * Opens balloons, questions, floating texts and the dark over the yard's scene, then taps or lets
 * frames pass and looks at what is left. Callbacks from note() append to one string, so a single
 * comparison shows which ran and in what order.
 */
#include "shell/yard.h"

namespace zv {
namespace {

class Overlays : public YardTest {
 protected:
  Action note(const char* what) {
    return [this, what] { happened += what; };
  }
  std::string happened;
};

TEST_F(Overlays, OnlyTheCloseButtonEndsABalloonAndItsPressSteersNothing) {
  scene().balloons.say(BalloonId{1}, note("said "));
  scene().balloons.inform(InfoId{2}, note("told "));
  for (const Point miss : {Point{784, 100}, {928, 100}, {850, 32}, {850, 168}, {100, 500}}) tap(miss);
  EXPECT_EQ(balloon(), 1);

  // One press runs both callbacks. The finger then stays down for five frames, so a press that
  // also steered would move the figure off (400, 320).
  press({850, 100});
  frames(5);
  EXPECT_FALSE(scene().balloons.open());
  EXPECT_EQ(happened, "said told ");
  EXPECT_EQ(place(), Point(400, 320));
}

TEST_F(Overlays, ASecondBalloonTakesThePlaceOfTheFirst) {
  scene().balloons.say(BalloonId{1}, note("first "));
  scene().balloons.say(BalloonId{2}, note("second "));
  EXPECT_EQ(findAll("leftballoon"_art).size(), 1);
  EXPECT_EQ(listen(), 2);
  EXPECT_FALSE(find("leftballoon"_art));
  // The replaced balloon's callback is not lost: it runs ahead of the second's.
  EXPECT_EQ(happened, "first second ");
}

TEST_F(Overlays, AQuestionIsClosedByAnAnswerAlone) {
  for (const Point answer : {Point{328, 208}, {632, 288}}) {
    scene().balloons.ask(BalloonId{1}, note("left "), note("right "));
    closeBalloon();
    EXPECT_EQ(balloon(), 1);
    tap(answer);
  }
  EXPECT_EQ(happened, "left right ");
}

TEST_F(Overlays, AFloatingTextReplacesTheLastAndLastsSixtyFrames) {
  scene().announce("old");
  frames(30);
  scene().announce("new");
  frames(60);
  EXPECT_THAT(texts(), ElementsAre("new", "new"));
  // The sixty frames count from the second announcement, so the text outlasts frame 60 and is gone
  // at 61.
  frames();
  EXPECT_THAT(texts(), IsEmpty());
}

// Wherever in the play area its window stands, the dark covers every corner beyond the window's edges, and
// not the window's middle.
TEST_F(Overlays, TheDarkCoversAllButItsWindow) {
  constexpr double windowReach = 300;  // half the side of the square that the window drawing fills
  Darkness& dark = scene().make<Darkness>(platform().display, "lightmask"_art);
  for (const Point at : {Point{8, 8}, {952, 8}, {952, 632}, {8, 632}, {480, 320}}) {
    dark.moveTo(at);
    EXPECT_FALSE(dark.covers(at)) << at;
    for (const Point corner : {Point{0, 0}, {959, 0}, {959, 639}, {0, 639}}) {
      // A window at (8, 8) may light the corner (0, 0), which is skipped, but (959, 0) lies 951
      // pixels across and must be dark.
      if (std::abs(corner.x - at.x) > windowReach || std::abs(corner.y - at.y) > windowReach) {
        EXPECT_TRUE(dark.covers(corner)) << at << " " << corner;
      }
    }
  }
}

}  // namespace
}  // namespace zv
