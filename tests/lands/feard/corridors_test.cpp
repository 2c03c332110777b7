#include <map>

#include "drive/thumb.h"
#include "drive/walk_map.h"
#include "lands/feard/corridor.h"
#include "lands/feard/corridor_player.h"
#include "lands/feard/corridors_plan.h"
#include "lands/feard/feard1.h"
#include "support/game_test.h"
#include "support/menu_touches.h"

namespace zv {
namespace {

// Each corridor as its chase runs.
struct Chase {
  SceneId scene;
  ArtName gorg;
  double gorgY;
  double trigger;
  double step;
  SceneId west;
};

constexpr Chase chases[] = {
    {SceneId::Feard2, "gorg1"_art, 216, 800, 6, SceneId::Feard3},
    {SceneId::Feard3, "gorg2"_art, 232, 840, 6, SceneId::Feard4},
    {SceneId::Feard4, "gorg3"_art, 248, 864, 6, SceneId::Feard5},
    {SceneId::Feard5, "gorg4"_art, 264, 880, 8, SceneId::Feard6},
    {SceneId::Feard6, "gorg4"_art, 264, 880, 8.5, SceneId::Feard7},
};

constexpr int caughtBalloon = 231;
constexpr Point flashlightAfterCatch = feard1::afterCatch + flashlightHeld;

class Corridors : public testing::Test, public Player {
 protected:
  // He has come this way before, so the first corridor's Feard no longer stops him at the door to warn
  // him. The test of that warning makes a newcomer of him.
  Corridors() { world().gorgquest = true; }

  void enterWithTheLight(SceneId corridor, Point entry) {
    carry(ItemId::Flashlight, flashlightHeld);
    enter(corridor, entry);
  }

  const Clip* gorg(const Chase& chase) const { return find(chase.gorg); }

  void runThrough() { runTheCorridor(*this); }
};

// The gorgs are slower than he is in the first three corridors, as fast in the fourth and a little faster
// in the last, which a run without a stop leaves 30 points behind.
TEST_F(Corridors, ARunWestWithoutAStopEscapesEveryGorg) {
  const std::map<SceneId, double> leadAtTheEdge = {{SceneId::Feard5, 80}, {SceneId::Feard6, 30}};
  for (const Chase& chase : chases) {
    SCOPED_TRACE(testing::Message() << chase.scene);
    enterWithTheLight(chase.scene, Corridor::fromEast);
    double lead = 0;
    const Subscription watch = platform().display.frame.subscribe([&] {
      if (world().scene == chase.scene && gorg(chase)) lead = gorg(chase)->x - place().x;
    });
    runThrough();
    EXPECT_EQ(world().scene, chase.west);
    if (leadAtTheEdge.contains(chase.scene)) {
      EXPECT_EQ(lead, leadAtTheEdge.at(chase.scene));
    }
    EXPECT_GT(lead, 0);
  }
}

TEST_F(Corridors, TheFirstStepWestOfTheTriggerBringsTheGorgFromTheEastEdge) {
  for (const Chase& chase : chases) {
    SCOPED_TRACE(testing::Message() << chase.scene);
    enterWithTheLight(chase.scene, Corridor::fromEast);
    frames(30);
    EXPECT_EQ(gorg(chase), nullptr) << "it comes before he moves";

    Thumb thumb(*this);
    int steps = 0;
    while (!gorg(chase)) {
      thumb.steer(place(), {-1, 0});
      frames();
      ++steps;
    }
    EXPECT_EQ(steps, static_cast<int>(std::floor((Corridor::fromEast.x - chase.trigger) / walkingSpeed)) + 1);
    EXPECT_LT(place().x, chase.trigger);
    EXPECT_EQ(gorg(chase)->position(), Point(960 - chase.step, chase.gorgY));

    // Back east of the trigger it waits where it is, in sight, and comes on when he goes west again.
    const Point waiting = gorg(chase)->position();
    if (chase.trigger < Corridor::fromEast.x) {
      thumb.steer(place(), {1, 0});
      frames();
      EXPECT_EQ(place().x, chase.trigger);
      EXPECT_EQ(gorg(chase)->position(), waiting);
      thumb.steer(place(), {-1, 0});
      frames();
      EXPECT_EQ(gorg(chase)->position(), (waiting - Point{chase.step, 0}));
    }
  }
}

TEST_F(Corridors, HeAndHisLightComeInClearOfWallsAndPeople) {
  for (const Chase& chase : chases) {
    for (const Point arrival : Corridor::arrivals) {
      SCOPED_TRACE(testing::Message() << chase.scene << " at " << arrival);
      enterWithTheLight(chase.scene, arrival);
      for (const auto& blocker : walkScene().blockers()) {
        EXPECT_FALSE(touching(walkScene().dood, *blocker.body));
        EXPECT_FALSE(touching(*world().carriedClip(), *blocker.body));
      }
    }
  }
}

// Nowhere in a corridor can he wait for the gorg to pass him by: it runs over every place he can stand in.
TEST_F(Corridors, NoPlaceToStandIsOutOfTheGorgsReach) {
  for (const Chase& chase : chases) {
    SCOPED_TRACE(testing::Message() << chase.scene);
    enterWithTheLight(chase.scene, Corridor::fromEast);
    Node probes;
    Clip& figure = probes.make<Clip>(platform().display, "guy"_art);
    Clip& runner = probes.make<Clip>(platform().display, chase.gorg);
    figure.gotoAndStop(1);
    const auto caughtAt = [&](Point place, int phase) {
      figure.moveTo(place);
      for (double x = 960 - chase.step; x > place.x - 200; x -= chase.step) {
        runner.moveTo({x, chase.gorgY});
        runner.gotoAndStop(phase++ % runner.totalFrames() + 1);
        if (touching(figure, runner)) return true;
      }
      return false;
    };
    for (const Point arrival : Corridor::arrivals) {
      for (const Point place : WalkMap(walkScene()).reachable(arrival)) {
        if (!playArea.contains(place)) continue;
        for (int phase = 0; phase < runner.totalFrames(); phase += 3)
          ASSERT_TRUE(caughtAt(place, phase)) << "he is safe at " << place;
      }
    }
  }
}

TEST_F(Corridors, WhoeverStandsStillIsCaughtToldHowToRunAndSentBackToTheHall) {
  for (const Chase& chase : chases) {
    SCOPED_TRACE(testing::Message() << chase.scene);
    until([this] { return !std::ranges::count(sounds(), "ordereat"); });
    enterWithTheLight(chase.scene, Corridor::fromWest);
    int framesToCatch = 0;
    while (!std::ranges::count(sounds(), "ordereat")) {
      ASSERT_LT(++framesToCatch, 400);
      frames();
    }
    EXPECT_EQ(balloon(), 0) << "the balloon waits for the next frame";
    frames();
    ASSERT_EQ(balloon(), caughtBalloon);
    const Point gorgThen = gorg(chase)->position();
    frames(48);
    EXPECT_EQ(gorg(chase)->position(), gorgThen) << "the balloon holds the gorg";
    EXPECT_FALSE(std::ranges::count(sounds(), "ordereat")) << "it gulped twice, and has done";

    // On closing the balloon it takes one more step, still on top of him, and gulps again as he goes.
    closeBalloon();
    EXPECT_EQ(world().scene, SceneId::Feard1);
    EXPECT_EQ(place(), feard1::afterCatch);
    EXPECT_EQ(world().carriedClip()->position(), flashlightAfterCatch);
    EXPECT_THAT(sounds(), Contains("ordereat"));
  }
}

TEST_F(Corridors, TheMenuAndEveryBalloonHoldTheChase) {
  // From the west the gorg comes at once, and has the whole corridor to cross.
  enterWithTheLight(SceneId::Feard2, Corridor::fromWest);
  frames();
  const Clip* gorg1 = find("gorg1"_art);
  ASSERT_TRUE(gorg1);
  openMenu(*this);
  double held = gorg1->x;
  frames(48);
  EXPECT_EQ(gorg1->x, held);
  closeMenu(*this);
  EXPECT_LT(gorg1->x, held);

  // The Feard stands at the trigger, so that he may be talking while the gorg is on its way.
  enterWithTheLight(SceneId::Feard2, Corridor::fromEast);
  Thumb thumb(*this);
  while (place().x >= 800) {
    thumb.steer(place(), {-1, 0});
    frames();
  }
  thumb.lift();
  gorg1 = find("gorg1"_art);
  ASSERT_EQ(walkOnto("feard"_art), Stopped::Balloon);
  EXPECT_EQ(balloon(), 230);
  held = gorg1->x;
  const Point standing = place();
  frames(48);
  EXPECT_EQ(gorg1->x, held);
  EXPECT_EQ(place(), standing);
  closeBalloon();
  frames();
  EXPECT_LT(gorg1->x, held);
}

// A newcomer is warned as he comes in, before the step that starts the gorg, since a run straight west passes
// the Feard by. Whoever has been here before hears it only by walking into him.
TEST_F(Corridors, TheFirstCorridorWarnsANewcomerOnArrivalAndGivesTheQuestOnceAndItsFeardSpeaksOnceAVisit) {
  world().gorgquest = false;
  enterWithTheLight(SceneId::Feard2, Corridor::fromEast);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::PassGorgs));
  EXPECT_TRUE(world().gorgquest);
  EXPECT_EQ(balloon(), 230) << "no warning before the gorg comes";
  EXPECT_EQ(find("qmark"_art), nullptr);
  closeBalloon();
  EXPECT_EQ(talkTo("feard"_art), 0) << "told twice in a visit";

  world().quests = {QuestId::GatherGems};
  enterWithTheLight(SceneId::Feard2, Corridor::fromEast);
  EXPECT_EQ(balloon(), 0) << "warned on arrival once, ever";
  EXPECT_THAT(world().quests, ElementsAre(QuestId::GatherGems)) << "given once, ever";
  EXPECT_NE(find("qmark"_art), nullptr);
  EXPECT_EQ(talkTo("feard"_art), 230);
  EXPECT_EQ(find("qmark"_art), nullptr);
  EXPECT_EQ(talkTo("feard"_art), 0);

  world().gorgquest = false;
  world().quests = {QuestId::GatherGems, QuestId::PassGorgs};
  enterWithTheLight(SceneId::Feard2, Corridor::fromEast);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::GatherGems, QuestId::PassGorgs));
}

// He walks into the Feard just as the gorg reaches him: the catch's balloon takes the place of the Feard's,
// and closing it sends him back to the hall.
TEST_F(Corridors, ACatchAsTheFeardSpeaksTakesThePlaceOfHisBalloon) {
  enterWithTheLight(SceneId::Feard2, Corridor::fromEast);
  // A step above the Feard's doorstep, just west of where the gorg sets off.
  ASSERT_EQ(walkTo({792, 320}), Stopped::Arrived);
  for (Point below = place() + Point{0, walkingSpeed}; walkTo(below) == Stopped::Arrived;
       below = place() + Point{0, walkingSpeed}) {
  }
  ASSERT_EQ(listen(), 0) << "he reached the Feard before the gorg was near";
  Clip& gorg1 = const_cast<Clip&>(*find("gorg1"_art));
  const double reach = gorg1.bounds().left - gorg1.x;
  // One step of the gorg's from overlapping him by half its step.
  gorg1.x = walkScene().dood.bounds().right - reach + 3;
  press(place() + Point{0, 80});
  for (int step = 0; step < 4 && balloon() == 0; ++step) frames();
  release();
  ASSERT_EQ(balloon(), 230) << "he did not reach the Feard";
  frames();
  EXPECT_EQ(balloon(), caughtBalloon);
  closeBalloon();
  ASSERT_TRUE(until([this] { return world().scene == SceneId::Feard1; }, 4));
  EXPECT_EQ(place(), feard1::afterCatch);
}

// Under the gorg's line, by the stove: he steps up into the gorg as it comes by, and his light, held out
// against the stove, takes the step back. The gorg had him all the same.
TEST_F(Corridors, AStepIntoTheGorgIsACatchThoughHisLightTakesItBack) {
  constexpr Point belowTheLine{500, 360};
  enterWithTheLight(SceneId::Feard3, belowTheLine);
  frames();
  Clip& gorg2 = const_cast<Clip&>(*find("gorg2"_art));
  ASSERT_TRUE(gorg2.parent()) << "he is west of the trigger";
  gorg2.x = 504;  // at 498 after its next step, just above him
  ASSERT_FALSE(touching(walkScene().dood, gorg2));
  Thumb thumb(*this);
  thumb.steer(place(), {0, -1});
  frames();
  thumb.lift();
  EXPECT_EQ(place(), belowTheLine) << "the light against the wall took his step back";
  EXPECT_THAT(sounds(), Contains("ordereat"));
  frames();
  EXPECT_EQ(balloon(), caughtBalloon);
}

TEST_F(Corridors, TheSkeletonsPaceTheirBeatsAndHoldWhomeverTheyWalkInto) {
  // At the foot of the second beat, far enough west that the gorg takes its time.
  constexpr Point onTheBeat{320, 360};
  enterWithTheLight(SceneId::Feard4, onTheBeat);
  const Clip& first = *find("skelly"_art, 0);
  const Clip& second = *find("skelly"_art, 1);
  frames();
  EXPECT_EQ(first.y, 236);
  EXPECT_GT(first.scaleX, 0);

  // The second comes down onto him, and holds him whichever way he pushes until it has gone back up.
  ASSERT_TRUE(until([&] { return touching(walkScene().dood, second); }, 20));
  Thumb thumb(*this);
  int held = 0;
  for (; touching(walkScene().dood, second); ++held) {
    thumb.steer(place(), {-1, 0});
    frames();
    ASSERT_LT(held, 20);
  }
  EXPECT_EQ(place(), onTheBeat);
  EXPECT_GT(held, 1);
  EXPECT_LT(second.scaleX, 0) << "it turned at the end of its beat";
  thumb.steer(place(), {-1, 0});
  frames();
  EXPECT_EQ(place().x, onTheBeat.x - walkingSpeed);
}

TEST_F(Corridors, AFlashlightHeldOutOverASkeletonDoesNotStopHim) {
  enterWithTheLight(SceneId::Feard4, {376, 264});
  const Clip& second = *find("skelly"_art, 1);
  const Clip& lamp = *world().carriedClip();
  Thumb thumb(*this);
  thumb.steer(place(), {-1, 0});
  frames();
  EXPECT_EQ(place(), Point(368, 264));
  EXPECT_TRUE(touching(lamp, second));
}

}  // namespace
}  // namespace zv
