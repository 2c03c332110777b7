#include "reach/hold.h"

#include <algorithm>

#include "story/houseint.h"
#include "support/game_test.h"

namespace zv {
namespace {

const Target* find(const std::vector<Target>& targets, std::string_view name) {
  const auto found = std::ranges::find(targets, name, &Target::name);
  return found == targets.end() ? nullptr : &*found;
}

// What happened on one go does not carry into the next: the village's arrival on foot gives the same world
// and the same verdicts before and after a go that walked him round and out.
TEST(HeldFingerTool, TakesEachGoInANewGame) {
  constexpr Point fromTheEast{880, 496};
  const Arrival first = arrive(SceneId::Happyland6, fromTheEast);
  ASSERT_TRUE(first.session);
  const std::vector<Target> targets = openTargets(first.scene());
  ASSERT_FALSE(targets.empty());
  const Reach before = reach(SceneId::Happyland6, fromTheEast, true, targets.front());
  for (const Target& target : targets) reach(SceneId::Happyland6, fromTheEast, true, target);
  const Reach after = reach(SceneId::Happyland6, fromTheEast, true, targets.front());
  EXPECT_EQ(before.byOne, after.byOne);
  EXPECT_EQ(before.byTwo, after.byTwo);
  EXPECT_EQ(before.firstStop, after.firstStop);
  EXPECT_EQ(before.secondStop, after.secondStop);
  const Arrival again = arrive(SceneId::Happyland6, fromTheEast);
  EXPECT_EQ(again.session->platform().display.frameCount(), first.session->platform().display.frameCount());
  EXPECT_EQ(again.scene().dood.position(), first.scene().dood.position());
}

// A new game opens in the first room, whose question of how he steers only a touch on an answer closes.
TEST(HeldFingerTool, AnswersTheFirstRoomsQuestionAndWalks) {
  const Arrival visit = arrive(SceneId::HouseInt, houseint::arrivals[0]);
  ASSERT_TRUE(visit.session);
  EXPECT_TRUE(visit.scene().walking());
  EXPECT_FALSE(visit.session->world().dpadcontrol);
  const std::vector<Target> targets = openTargets(visit.scene());
  EXPECT_NE(find(targets, "dorgfood"), nullptr);
}

// A fresh story leads out of the first room to the courtyard and the school, but not out of the castle hall,
// whose door opens only once the music test is passed: the courtyard is measured from the hall's door with it
// open, and from the road home as a fresh story has it.
TEST(HeldFingerTool, MeasuresAnArrivalInAStoryThatLeadsThere) {
  const std::vector<Place> reached = freshStoryLeadsTo();
  EXPECT_THAT(reached, Contains(Place{SceneId::Castle, {80, 520}}));
  EXPECT_THAT(reached, Contains(Place{SceneId::School, {480, 560}}));
  EXPECT_THAT(reached, Not(Contains(Place{SceneId::Castle, {440, 400}})));

  const Arrival fromTheHall = arrive(SceneId::Castle, {440, 400}, false);
  ASSERT_TRUE(fromTheHall.session);
  EXPECT_EQ(fromTheHall.storyTaken, "musictest");
  EXPECT_FALSE(fromTheHall.scene().balloons.open());

  const Arrival fromHome = arrive(SceneId::Castle, {80, 520}, true);
  EXPECT_EQ(fromHome.storyTaken, "");
  EXPECT_FALSE(fromHome.session->world().musictest);
}

// A child who walks into someone on the way hears him out and steps round him on his second go: that counts
// by two, not by one. The street's techlord stands against the building, so only the side below him, well
// clear of his wheel, gets past.
TEST(HeldFingerTool, StepsRoundSomeoneInTheWayOnTheSecondGo) {
  struct Case {
    SceneId scene;
    Point arrival;
    std::string_view exit, person;
  };
  for (const Case& in : {Case{SceneId::Happyland6, {160, 288}, "the exit to 13", "happidshadow"},
                         Case{SceneId::Tech2, {176, 504}, "the exit to 77", "techlord"}}) {
    SCOPED_TRACE(in.exit);
    const Arrival visit = arrive(in.scene, in.arrival);
    ASSERT_TRUE(visit.session);
    const std::vector<Target> targets = openTargets(visit.scene());
    const Target* exit = find(targets, in.exit);
    ASSERT_NE(exit, nullptr);
    const Reach got = reach(in.scene, in.arrival, true, *exit);
    EXPECT_FALSE(got.byOne);
    EXPECT_TRUE(got.byTwo) << got.secondStop;
    ASSERT_TRUE(got.steppedRound);
    EXPECT_EQ(got.steppedRound->name, in.person);
  }
}

// A finger held on someone who walks about follows him: the castle hall's guard who walks down the east side
// is reached from either door, though he has long left the place where he stood as the hall opened.
TEST(HeldFingerTool, FollowsSomeoneWhoWalksAbout) {
  for (const Point arrival : {Point{480, 560}, Point{480, 80}}) {
    SCOPED_TRACE(arrival.y);
    const Arrival visit = arrive(SceneId::CastleInside, arrival);
    ASSERT_TRUE(visit.session);
    const std::vector<Target> targets = openTargets(visit.scene());
    const auto guard =
        std::ranges::max_element(targets, {}, [](const Target& target) { return target.aim.x; });
    ASSERT_NE(guard, targets.end());
    ASSERT_EQ(guard->name, "gaurd");
    const Reach got = reach(SceneId::CastleInside, arrival, true, *guard);
    EXPECT_TRUE(got.byOne) << got.firstStop;
  }
}

// A shallow doorway is held on where a child sees it: from in front, on the door above its line; from
// straight behind the building, on its step. So the school's door is reached from the road to Happid behind
// it, and still from the castle's road in front.
TEST(HeldFingerTool, HoldsOnADoorWhereItIsSeen) {
  struct Case {
    Point arrival;
    bool freshStory;
    std::string_view door;
  };
  for (const Case& in :
       {Case{{480, 80}, false, "the exit to 109"}, Case{{480, 560}, true, "the exit to 0"}}) {
    SCOPED_TRACE(in.door);
    const Arrival visit = arrive(SceneId::School, in.arrival, in.freshStory);
    ASSERT_TRUE(visit.session);
    const std::vector<Target> targets = openTargets(visit.scene());
    const Target* door = find(targets, in.door);
    ASSERT_NE(door, nullptr);
    const Reach got = reach(SceneId::School, in.arrival, in.freshStory, *door);
    EXPECT_TRUE(got.byOne) << got.firstStop;
  }
}

// On his second go a child who cannot get straight to a door in a building's front walks level with its step
// first, not with the door above it, which would take him into the wall beside it: so the Happid king's door
// is reached from the castle's road and from Harry's door, both at the side of the house.
TEST(HeldFingerTool, WalksLevelWithADoorsStepOnTheSecondGo) {
  for (const Point arrival : {Point{880, 496}, Point{816, 296}}) {
    SCOPED_TRACE(arrival.x);
    const Arrival visit = arrive(SceneId::Happyland6, arrival);
    ASSERT_TRUE(visit.session);
    const std::vector<Target> targets = openTargets(visit.scene());
    const Target* door = find(targets, "the exit to 12");
    ASSERT_NE(door, nullptr);
    const Reach got = reach(SceneId::Happyland6, arrival, true, *door);
    EXPECT_FALSE(got.byOne);
    EXPECT_TRUE(got.byTwo) << got.secondStop;
  }
}

// A child put a step outside the door he came in by, who walks straight back through it, steps clear of the
// door on his second go and then goes on: from X's door at the Glyphmoor crossroads to the road north, and
// from the Happid king's door to the road to Harry's.
TEST(HeldFingerTool, StepsClearOfTheDoorHeCameInByOnTheSecondGo) {
  struct Case {
    SceneId scene;
    Point arrival;
    std::string_view exit;
  };
  for (const Case& in : {Case{SceneId::Alph3, {200, 432}, "the exit to 21"},
                         Case{SceneId::Happyland6, {440, 576}, "the exit to 13"}}) {
    SCOPED_TRACE(in.exit);
    const Arrival visit = arrive(in.scene, in.arrival, false);
    ASSERT_TRUE(visit.session);
    const std::vector<Target> targets = openTargets(visit.scene());
    const Target* exit = find(targets, in.exit);
    ASSERT_NE(exit, nullptr);
    const Reach got = reach(in.scene, in.arrival, false, *exit);
    EXPECT_FALSE(got.byOne);
    EXPECT_TRUE(got.byTwo) << got.secondStop;
    EXPECT_TRUE(got.clearedTheDoor);
  }
}

// Someone whose words, once heard, take him away cannot be stepped round once walked into, nor can a counter
// that opens its shop when touched: on his second go a child keeps clear of him, or of it, from the start. So
// the Feard king's room's inhabitant is reached from the home stair's landing round the king, the Relaxian by
// the gramophone round the record Relaxian, and Q in the shop from the door round the counter.
TEST(HeldFingerTool, KeepsClearFromTheStartOfWhatTookHimAway) {
  struct Case {
    SceneId scene;
    Point arrival;
    std::string_view target, keptClearOf;
  };
  for (const Case& in : {Case{SceneId::Feard9, {168, 96}, "feard", "feardking"},
                         Case{SceneId::Relaxia4, {632, 176}, "relaxian", "relaxian"},
                         Case{SceneId::Part6, {880, 320}, "q", "part6spc"}}) {
    SCOPED_TRACE(in.target);
    const Arrival visit = arrive(in.scene, in.arrival, false);
    ASSERT_TRUE(visit.session);
    // Of two of that name, the one across the room.
    std::vector<Target> named = openTargets(visit.scene());
    std::erase_if(named, [&](const Target& target) { return target.name != in.target; });
    const auto farthest = [&](const Target& target) {
      const Point away = target.aim - in.arrival;
      return away.x * away.x + away.y * away.y;
    };
    const auto aimed = std::ranges::max_element(named, {}, farthest);
    ASSERT_NE(aimed, named.end());
    const Reach got = reach(in.scene, in.arrival, false, *aimed);
    EXPECT_FALSE(got.byOne);
    EXPECT_TRUE(got.byTwo) << got.secondStop;
    ASSERT_TRUE(got.keptClearOf);
    EXPECT_EQ(got.keptClearOf->name, in.keptClearOf);
  }
}

// A road off the top of the screen is walked level with at its mouth, not along the screen's edge: so the
// courtyard's road north is reached on the second go from the road home and the farm's from the farmhouse
// door, past the trees and posts that stand against the edge.
TEST(HeldFingerTool, WalksLevelWithTheMouthOfARoadOffTheScreen) {
  struct Case {
    SceneId scene;
    Point arrival;
    bool freshStory;
  };
  for (const Case& in : {Case{SceneId::Castle, {80, 520}, true}, Case{SceneId::Farm, {552, 408}, false}}) {
    SCOPED_TRACE(static_cast<int>(in.scene));
    const Arrival visit = arrive(in.scene, in.arrival, in.freshStory);
    ASSERT_TRUE(visit.session);
    const std::vector<Target> targets = openTargets(visit.scene());
    const auto road = std::ranges::find_if(
        targets, [](const Target& target) { return target.kind == Target::Kind::Exit && target.aim.y < 80; });
    ASSERT_NE(road, targets.end());
    const Reach got = reach(in.scene, in.arrival, in.freshStory, *road);
    EXPECT_FALSE(got.byOne);
    EXPECT_TRUE(got.byTwo) << got.secondStop;
  }
}

// A stair that takes him away the moment he touches it is reached by that touch: from the home stair's
// landing in the Feard king's room, the stair up beside him.
TEST(HeldFingerTool, CountsAStairThatTakesHimAwayAsReached) {
  constexpr Point fromHome{168, 96};
  const Arrival visit = arrive(SceneId::Feard9, fromHome, false);
  ASSERT_TRUE(visit.session);
  const std::vector<Target> targets = openTargets(visit.scene());
  const Target* stair = find(targets, "feard1spc");
  ASSERT_NE(stair, nullptr);
  EXPECT_TRUE(reach(SceneId::Feard9, fromHome, false, *stair).byOne);
}

// Six and his desk say the same words and send him to the same test, so a child who walks into one on his way
// to the other has got what he came for, from either way into the square.
TEST(HeldFingerTool, TakesTwoWhoSayTheSameWordsAsOne) {
  struct Case {
    Point arrival;
    std::string_view aimedAt;
  };
  for (const Case& in : {Case{{800, 80}, "numerica1spc"}, Case{{80, 320}, "_6"}}) {
    SCOPED_TRACE(in.aimedAt);
    const Arrival visit = arrive(SceneId::Numerica1, in.arrival, false);
    ASSERT_TRUE(visit.session);
    const std::vector<Target> targets = openTargets(visit.scene());
    const Target* target = find(targets, in.aimedAt);
    ASSERT_NE(target, nullptr);
    const Reach got = reach(SceneId::Numerica1, in.arrival, false, *target);
    EXPECT_TRUE(got.byOne) << got.firstStop;
  }
}

}  // namespace
}  // namespace zv
