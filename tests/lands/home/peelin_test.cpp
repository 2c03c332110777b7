/*
 * Tosses peels by swipe in the farmhouse game and in its replay scene, and checks flight, scoring
 * and how a round ends. start() enters a scene and dismisses the opening, toss() throws a run of
 * peels at one angle, and count() and verdict() read the result off the screen. A round is 25
 * peels, so tests mix scoring and missing tosses to reach its end with a chosen score.
 */
#include "lands/home/farm_player.h"
#include "support/replay_test.h"

namespace zv {
namespace {

constexpr Point beforeGramps{496, 320};
constexpr double atTheFloor = -60;

class Peeling : public GameTest {
 protected:
  void start(SceneId scene = SceneId::Peelin) {
    enter(scene, beforeGramps);
    listen();
  }
  int count() const { return std::stoi(texts().front()); }
  void toss(int peels, double degrees = 40) {
    for (int peel = 0; peel < peels; ++peel) tossPeel(*this, degrees);
  }
  int verdict() {
    until([this] { return balloon() != 0; }, 21);
    return listen();
  }
};

TEST_F(Peeling, ASwipeSetsTheDirectionAndItsBriefnessTheSpeed) {
  const struct {
    SceneId scene;
    double degrees;
    int frames;
    // At 60 degrees and 71.2 a frame, x is 71.2 * cos 60 = 35.6 and y is 8 - 71.2 * sin 60 =
    // -53.7: y grows downwards and 8 is the first frame's fall.
    Point firstStep;
  } cases[] = {
      {SceneId::Peelin, 0, 3, {71.2, 8}},         {SceneId::Peelin, 0, 24, {61.4, 8}},
      {SceneId::Peelin, 60, 3, {35.6, -53.7}},    {SceneId::Peelin, 120, 3, {-17.8, -53.7}},
      {SceneId::Peelin, 240, 3, {-35.6, 69.7}},   {SceneId::MPeelin, 0, 3, {70.4, 8}},
      {SceneId::MPeelin, 120, 3, {-35.2, -53.0}},
  };
  for (const auto& swipe : cases) {
    SCOPED_TRACE(swipe.degrees);
    start(swipe.scene);
    flickPeel(*this, swipe.degrees, swipe.frames);
    frames();
    const Point step = find("peel"_art)->position() - Point{176, 296};
    EXPECT_NEAR(step.x, swipe.firstStep.x, 0.6);
    EXPECT_NEAR(step.y, swipe.firstStep.y, 0.6);
  }
}

TEST_F(Peeling, ASwipeThatTakesNoTimeStillComesDown) {
  start();
  tossPeel(*this, 90, 0);
  EXPECT_FALSE(find("peel"_art));
  EXPECT_EQ(find("turp"_art)->currentFrame(), 2);
}

TEST_F(Peeling, BriskFlicksNearTheDiagonalMostlyScoreAndSlowOnesNever) {
  const auto share = [this](int quickest, int slowest) {
    int tosses = 0, hits = 0;
    for (int held = quickest; held <= slowest; ++held) {
      // For share(2, 5), eleven angles at four hold times make 44 tosses, so a share above 0.6
      // takes at least 27 hits. start() before each toss makes count() 0 or 1.
      for (int degrees = 30; degrees <= 50; degrees += 2, ++tosses) {
        start();
        tossPeel(*this, degrees, held);
        hits += count();
      }
    }
    return static_cast<double>(hits) / tosses;
  };
  EXPECT_GT(share(2, 5), 0.6);
  EXPECT_EQ(share(24, 24), 0);
}

TEST_F(Peeling, TheLastOfTwentyFivePeelsDecides) {
  for (const bool lastGoesIn : {false, true}) {
    start();
    // Nine in and fifteen out leave one peel, and a tenth hit is what separates 73 from 72.
    toss(9);
    toss(15, atTheFloor);
    EXPECT_FALSE(find("turpicon"_art));
    EXPECT_FALSE(find("Arrow"_art));
    toss(1, lastGoesIn ? 40 : atTheFloor);
    EXPECT_EQ(verdict(), lastGoesIn ? 73 : 72);
    EXPECT_EQ(world().farmhousewon, lastGoesIn);
    ASSERT_EQ(world().scene, SceneId::Farmhouse);
    EXPECT_EQ(place(), beforeGramps);
  }
}

TEST_F(Peeling, ARoundMadeWithTheLastPeelWinsATurnipBackAndSetsTheBasketRolling) {
  start(SceneId::MPeelin);
  toss(20, atTheFloor);
  toss(5);
  ASSERT_EQ(count(), 5);
  const Clip& basket = *find("peelingspc"_art);
  frames(40);
  EXPECT_EQ(basket.x, 680);
  frames(90);
  EXPECT_EQ(basket.x, 751) << "to the end of the rail, and nine points back";
  EXPECT_EQ(find("turp"_art)->currentFrame(), 1);
  EXPECT_FALSE(reachRetryPanel(*this, 100));
  toss(5, atTheFloor);
  EXPECT_TRUE(reachRetryPanel(*this, 100));
}

TEST_F(Peeling, TheReplayKeepsItsHighScore) {
  expectReplayProtocol(*this, MinigameId::PeelToss, [this] {
    listen();
    toss(3);
    toss(22, atTheFloor);
  });
}

}  // namespace
}  // namespace zv
