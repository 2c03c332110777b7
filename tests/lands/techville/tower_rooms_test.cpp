/*
 * Plays the tower's rooms by walking and talking, and checks what a room remembers during one
 * visit and what it tells the lift. Tests start at an arrival point with enter and leave through
 * walkOut; world fields such as fromfloor carry the result across the switch.
 */
#include "lands/techville/tech4.h"
#include "lands/techville/tech5.h"
#include "lands/techville/tech6.h"
#include "lands/techville/tech7.h"
#include "lands/techville/tech8.h"

#include "support/game_test.h"

namespace zv {
namespace {

using enum SceneId;

class TowerRooms : public GameTest {
 protected:
  void SetUp() override { world().musictest = true; }
};

TEST_F(TowerRooms, TheLobbyLordExplainsTheLiftOnceAVisit) {
  enter(Tech4, tech4::fromStreet);
  frames(4);
  EXPECT_EQ(world().scene, Tech4) << "the way in is not the way out";
  EXPECT_EQ(talkTo("techlord"_art), 287);
  // He has to step off the lord first, so that walking back is a new contact that could speak
  // again.
  ASSERT_NE(walkTo({600, 400}), Stopped::NoWay);
  EXPECT_EQ(walkOnto("techlord"_art), Stopped::Arrived);
  EXPECT_EQ(balloon(), 0);

  ASSERT_EQ(walkOut(Tech2), Stopped::Scene);
  EXPECT_EQ(place(), (Point{264, 472}));
  ASSERT_EQ(walkOut(Tech4), Stopped::Scene);
  EXPECT_EQ(talkTo("techlord"_art), 287);
}

TEST_F(TowerRooms, FloorThreesLordGivesTheWayHomeOnceAVisit) {
  enter(Tech6, tech6::fromLift);
  EXPECT_EQ(talkTo("techlord"_art), 299);
  ASSERT_NE(walkTo({400, 300}), Stopped::NoWay);
  EXPECT_EQ(walkOnto("techlord"_art), Stopped::Arrived);
  EXPECT_EQ(balloon(), 0);
}

// The lift learns from which floor he came in, and leaves him on that floor's landing.
TEST_F(TowerRooms, EachRoomTellsTheLiftItsFloorAsHeWalksIn) {
  struct Row {
    SceneId room;
    Point entry;
    int floor;
  };
  const Row rows[] = {
      {Tech4, tech4::fromStreet, 1},   {Tech4, TowerRoom::fromLift, 1}, {Tech5, TowerRoom::fromLift, 2},
      {Tech6, TowerRoom::fromLift, 3}, {Tech7, TowerRoom::fromLift, 4}, {Tech8, TowerRoom::fromLift, 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.floor);
    // The field starts with a wrong floor, 5 for floors 1 to 4 and 1 for floor 5, so the check
    // passes only if the room wrote its own.
    world().fromfloor = row.floor == 5 ? 1 : 5;
    enter(row.room, row.entry);
    ASSERT_EQ(walkOut(Elevator), Stopped::Scene);
    EXPECT_EQ(world().fromfloor, row.floor);
    EXPECT_EQ((Point{world().dudx, world().dudy}), TowerRoom::intoLift);
  }
}

}  // namespace
}  // namespace zv
