#include <map>

#include "drive/thumb.h"
#include "drive/walk_map.h"
#include "lands/feard/corridor.h"
#include "lands/feard/corridor_player.h"
#include "lands/feard/corridors_plan.h"
#include "lands/feard/feard1.h"
#include "support/child.h"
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

// A child at the corridors: what he sees is a quarter of a second old, and his finger lands up to 16 points
// off. He runs all five in one go; a catch puts him back at the start.
class ChildInTheCorridors {
 public:
  explicit ChildInTheCorridors(Child& child) : child_(child), plan_(Child::lagFrames) {}

  void run() {
    while (child_.playing()) {
      if (child_.balloonSeen() != 0) {
        letGo();
        child_.closeBalloonSeen();
        child_.frames();
        continue;
      }
      const std::optional<SceneId> corridor = corridorSeen();
      if (corridor != shownCorridor_) {
        // A new corridor wants a new touch.
        letGo();
        shownCorridor_ = corridor;
        moves_.clear();
      }
      const auto figure = child_.seenOne("guy"_art);
      std::optional<Point> aim;
      if (corridor && figure)
        aim = plan_.aim(*corridor, reckonedNow(figure->place), sweepersSeen(figure->place));
      if (!aim) {
        letGo();
      } else if (!pressed_) {
        child_.press(*aim);
        pressed_ = true;
      } else {
        child_.move(*aim);
      }
      moves_.push_back(pressed_);
      if (moves_.size() > Child::lagFrames) moves_.pop_front();
      child_.frames();
    }
    letGo();
  }

 private:
  std::optional<SceneId> corridorSeen() const {
    constexpr std::pair<ArtName, SceneId> walls[] = {{"feard2obj"_art, SceneId::Feard2},
                                                     {"feard3obj"_art, SceneId::Feard3},
                                                     {"feard4obj"_art, SceneId::Feard4},
                                                     {"feard5obj"_art, SceneId::Feard5},
                                                     {"feard6obj"_art, SceneId::Feard6}};
    for (const auto& [art, corridor] : walls) {
      if (child_.seenOne(art)) return corridor;
    }
    return std::nullopt;
  }

  // Where the figure must be by now: as far west of where he saw it as he has since been steering.
  Point reckonedNow(Point seen) const {
    return seen - Point{walkingSpeed * static_cast<double>(std::ranges::count(moves_, true)), 0};
  }

  std::vector<Sweeper> sweepersSeen(Point figure) {
    std::vector<Point> skeletons;
    for (const Glance& skeleton : child_.seen("skelly"_art)) skeletons.push_back(skeleton.place);
    return watch_.look(figure, skeletons);
  }

  void letGo() {
    if (std::exchange(pressed_, false)) child_.release();
  }

  Child& child_;
  const CorridorRun plan_;
  std::optional<SceneId> shownCorridor_;
  std::deque<bool> moves_;  // whether he steered, in each of the frames he has not yet seen
  SweeperWatch watch_;
  bool pressed_ = false;
};

TEST(CorridorsForAChild, ThreeChildrenInFourGetThroughAllFiveWithinFiveRuns) {
  constexpr int framesForARun = 2000;
  const auto verdict = [](const Session& session) {
    if (session.world().scene == SceneId::Feard7) return Verdict::Won;
    if (session.world().scene == SceneId::Feard1 || session.balloon() == caughtBalloon) return Verdict::Lost;
    return Verdict::Undecided;
  };
  int through = 0;
  for (int seed = 1; seed <= childrenMeasured; ++seed) {
    Session session(Session::Setup{.seed = static_cast<std::uint64_t>(seed)});
    for (int run = 1; run <= triesEach; ++run) {
      session.carry(ItemId::Flashlight, flashlightHeld);
      session.enter(SceneId::Feard2, Corridor::fromEast);
      Child child(session, seed * 1000 + run, verdict, framesForARun);
      ChildInTheCorridors(child).run();
      if (child.verdict() != Verdict::Won) continue;
      ++through;
      break;
    }
  }
  EXPECT_GE(through * 4, childrenMeasured * 3) << through << " of " << childrenMeasured << " get through";
}

}  // namespace
}  // namespace zv
