#include "lands/techville/hd.h"
#include "lands/techville/hd_player.h"
#include "lands/techville/tech5.h"

namespace zv {
namespace {

constexpr int asksForHd = 294;
constexpr int floorFiveOpen = 312;

// Floor 2 and the room behind its techlord.
class HdRoom : public GameTest {
 protected:
  HdRoom() { enter(SceneId::Tech5, tech5::arrivals[0]); }

  // Talks to the techlord, and is shown into the room with its opening closed.
  Point intoRoom(int words) {
    EXPECT_NE(walkOnto("techlord"_art), Stopped::NoWay);
    const Point stood = place();
    EXPECT_EQ(listen(), words);
    EXPECT_EQ(world().scene, SceneId::Hd);
    EXPECT_EQ(listen(), world().wonhd ? hdplan::openingAgain : hdplan::opening);
    return stood;
  }
  const hd& room() const { return hdRoom(*this); }
  void tapExit() {
    tap(find("hdexit"_art)->bounds().centre());
    frames();
  }
};

TEST_F(HdRoom, TheTechlordShowsHimInAndTheSolvedRoomOpensFloorFive) {
  EXPECT_TRUE(find("qmark"_art));
  const Point stood = intoRoom(asksForHd);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::SolveHdRoom));

  solveHdRoom(*this);
  EXPECT_TRUE(room().hologramShown());
  EXPECT_EQ(room().slotOf(hd::Red), 1);
  EXPECT_EQ(room().slotOf(hd::Blue), 2);
  EXPECT_EQ(room().slotOf(hd::Yellow), 3);
  EXPECT_TRUE(world().wonhd);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::SolveHdRoom));
  EXPECT_THAT(world().quests, IsEmpty());

  // Back where he went in; a new touch of the techlord tells floor 5's code and shows the same room again.
  tapExit();
  ASSERT_EQ(world().scene, SceneId::Tech5);
  EXPECT_EQ(place(), stood);
  EXPECT_FALSE(find("qmark"_art));
  intoRoom(floorFiveOpen);
  untilPlaying(*this);
  EXPECT_FALSE(room().hologramShown());
  EXPECT_EQ(room().rod(hd::Red).position(), (Point{376, 592}));
}

// Each find counts once it has happened in the visit, even if it is undone afterwards.
TEST_F(HdRoom, TheFindsNeedNotHoldTogether) {
  intoRoom(asksForHd);
  solveHdRoom(*this);
  tapExit();
  world().wonhd = false;
  world().completedquests.clear();
  intoRoom(asksForHd);
  untilPlaying(*this);

  lowerShade(*this);
  ASSERT_TRUE(until([this] { return room().shade().y >= hd::shadeDown; }));
  tap(room().shade().bounds().centre());
  EXPECT_TRUE(room().shadeWantedUp());
  tap(hdplan::switchTap);
  tap(hdplan::switchTap);
  EXPECT_FALSE(room().computerOn());
  for (std::size_t which = 0; which < 3; ++which) dragRod(*this, which, hdplan::rodGoals[which].target);
  ASSERT_TRUE(room().hologramShown());
  EXPECT_TRUE(world().wonhd);

  // Pulled out, the red rod frees its slot at once, and the hologram goes with the next frame.
  dragRod(*this, 0, {600, 300});
  EXPECT_EQ(room().slotOf(hd::Red), 0);
  EXPECT_FALSE(room().hologramShown());
  EXPECT_TRUE(world().wonhd);
}

TEST_F(HdRoom, RodsFallToTheFloorAndSeatOnlyInAFreeSlot) {
  intoRoom(asksForHd);
  untilPlaying(*this);
  dragRod(*this, 1, hdplan::rodGoals[0].target);  // blue into the top slot
  ASSERT_EQ(room().slotOf(hd::Blue), 1);

  // The red let go in the taken slot falls through: 1, 3, 5 ... points a frame, to rest on the floor.
  dragRod(*this, 0, hdplan::rodGoals[0].target);
  EXPECT_EQ(room().slotOf(hd::Red), 0);
  const double from = room().rod(hd::Red).y;
  frames();
  EXPECT_EQ(room().rod(hd::Red).y, from + 3);  // one frame went with the release
  ASSERT_TRUE(until([this] { return room().rod(hd::Red).y >= hd::floorY; }));
  const double landed = room().rod(hd::Red).y;
  frames(10);
  EXPECT_EQ(room().rod(hd::Red).y, landed);
  EXPECT_EQ(room().rod(hd::Red).currentFrame(), 1);
  EXPECT_EQ(room().rod(hd::Blue).currentFrame(), 3);

  // A rod let go on the floor stays where it is. The fallen red now lies over the yellow, and is taken first.
  const Point redWas = room().rod(hd::Red).position();
  dragRod(*this, 2, {700, 600});
  const Point redLetGo = room().rod(hd::Red).position();
  frames(5);
  EXPECT_GT(redLetGo.x, redWas.x + 500);
  EXPECT_EQ(room().rod(hd::Red).position(), redLetGo);
  EXPECT_EQ(room().rod(hd::Yellow).position(), (Point{100, 590}));
}

// Before play the marker stands at the origin, which touches neither the shade nor the exit.
TEST_F(HdRoom, PressesBeforePlayDoNothing) {
  intoRoom(asksForHd);
  tap(hdplan::shadeTap(room().shade().bounds()));
  tap(hdplan::switchTap);
  EXPECT_FALSE(room().playing());
  untilPlaying(*this);
  EXPECT_TRUE(room().shadeWantedUp());
  EXPECT_FALSE(room().computerOn());
  EXPECT_EQ(world().scene, SceneId::Hd);
}

TEST_F(HdRoom, TheLiftIsWestOfFloorTwo) {
  walkInto({-100, 280, 90, 330});
  EXPECT_EQ(world().fromfloor, 2);
}

}  // namespace
}  // namespace zv
