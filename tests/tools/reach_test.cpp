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

}  // namespace
}  // namespace zv
