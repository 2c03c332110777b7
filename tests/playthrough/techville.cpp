// From Glyphmoor's statue square round by the castle and Partopia's shop into Techville: the pad to the
// street, the hidden alley, the Techville song in the data centre and its census data. Then up the tower by
// the codes that its techlords tell: floor 2's hd room, floor 3, floor 5, where the dorg brings the magnet
// from Relaxia to draw the locker's key for the synth, and floor 4, where he brings the track piece from
// Glyphmoor for the race and its chalice. The castle code takes him home.

#include "lands/techville/hd_player.h"
#include "lands/techville/lift_player.h"
#include "lands/techville/race_plan.h"
#include "lands/techville/race_player.h"
#include "playthrough/journey.h"
#include "support/menu_touches.h"

namespace zv {
namespace {

using enum SceneId;
using enum InstrumentId;

// The codes, as the techlords tell them: the lobby's gives floors 2 and 4, floor 2's gives floor 3 and, once
// its room is solved, floor 5; floor 3's gives the castle.
constexpr LiftCode toFloor2{12, 4, 9}, toFloor3{6, 14, 1}, toFloor4{11, 2, 13}, toFloor5{7, 5, 10},
    toCastle{3, 16, 8};

// The balloons that tell the codes, each before it is needed (their words have a test of their own).
constexpr int liftManual = 287, hdRoomAndFloor3 = 294, castleCode = 299;

// Walks into the floor's lord and hears him out.
void hear(Journey& journey, int balloon) {
  ASSERT_EQ(journey.walkOnto("techlord"_art), Stopped::Balloon);
  EXPECT_EQ(journey.balloon(), balloon);
}

void comeToTechville(Journey& journey) {
  STEP(journey.go({Alph1, Home, Castle, Oracle, Clubext, Part1, Part5, Part6, Tech1}));
  STEP(journey.touch("tech1spc"_art));
  STEP(journey.arriveIn(Tech2));
}

// The lord on the right has lost an alley; it lies behind the street's plain wall.
void findTheAlley(Journey& journey) {
  STEP(journey.meet("techlord"_art, 1));
  EXPECT_THAT(journey.world().quests, Contains(QuestId::FindAlley));
  STEP(journey.go({Alley}));
  EXPECT_TRUE(journey.completed(QuestId::FindAlley));
  STEP(journey.go({Tech2}));
}

void winTheTechvilleSong(Journey& journey) {
  STEP(journey.go({Tech3}));
  STEP(journey.winSong("techlord"_art, {Guitar, VideoGame, Banjo}));
  EXPECT_TRUE(journey.world().wontechsong);
  EXPECT_TRUE(journey.find("census"_art)) << "it waits for the king's turn";
  STEP(journey.saveAndLoad());
  EXPECT_TRUE(journey.find("census"_art)) << "the load takes it away";
  STEP(journey.go({Tech2}));
}

void boardTheLift(Journey& journey) { ASSERT_EQ(journey.walkOut(Elevator), Stopped::Scene); }

void ride(Journey& journey, const LiftCode& code, SceneId to) {
  STEP(rideTheLift(journey, code));
  STEP(journey.arriveIn(to));
}

// The lobby's lord, beside the lift, tells how it works and gives the first codes.
void enterTheTower(Journey& journey) {
  STEP(journey.go({Tech4}));
  STEP(hear(journey, liftManual));
  STEP(journey.settle());
  STEP(boardTheLift(journey));
  STEP(ride(journey, toFloor2, Tech5));
}

// Floor 2's lord gives floor 3's code and sends him into the hd room; solved, its hologram shows floor 5's,
// which the lord would tell him too.
void solveTheHdRoom(Journey& journey) {
  STEP(hear(journey, hdRoomAndFloor3));
  journey.closeBalloon();
  ASSERT_TRUE(journey.until([&] { return journey.world().scene == Hd; }, 10));
  ASSERT_EQ(journey.balloon(), hdplan::opening);
  journey.closeBalloon();
  STEP(solveHdRoom(journey));
  EXPECT_TRUE(journey.world().wonhd);
  EXPECT_TRUE(hdRoom(journey).hologramShown()) << "nothing shows floor 5's code";
  journey.tapOn(*journey.find("hdexit"_art));
  ASSERT_TRUE(journey.until([&] { return journey.world().scene == Tech5; }, 10));
  STEP(journey.arriveIn(Tech5));
  STEP(boardTheLift(journey));
  STEP(ride(journey, toFloor3, Tech6));
  STEP(hear(journey, castleCode));
  STEP(journey.settle());
  STEP(boardTheLift(journey));
  STEP(ride(journey, toFloor5, Tech8));
}

// The magnet lies by the deptank in Relaxia, and the dorg digs it up here; carried across the floor, it draws
// the key out of its cradle, and the locker opens on the synth. He leaves the magnet on the floor.
void openTheLocker(Journey& journey) {
  STEP(fetchItem(journey, ItemId::Magnet));
  STEP(journey.touch("magnet"_art));
  ASSERT_EQ(journey.world().inventory, ItemId::Magnet);
  ASSERT_EQ(journey.walkTo({700, 344}), Stopped::Balloon) << "the key does not come";
  STEP(journey.settle());
  EXPECT_TRUE(journey.world().lockeropen);
  STEP(journey.putDownItem());
  STEP(journey.touch("synth"_art));
  EXPECT_TRUE(journey.world().hassynth);
  STEP(boardTheLift(journey));
  STEP(ride(journey, toFloor4, Tech7));
}

// The track piece waits at the Glyphmoor crossroads; the dorg brings it, the lord fits it, and the race is
// on.
void winTheRace(Journey& journey) {
  STEP(fetchItem(journey, ItemId::TrackPiece));
  STEP(journey.touch("trackpiece"_art));
  ASSERT_EQ(journey.world().inventory, ItemId::TrackPiece);
  ASSERT_EQ(journey.walkOnto("techlord"_art), Stopped::Balloon);
  journey.closeBalloon();
  ASSERT_TRUE(journey.until([&] { return journey.world().scene == Race; }, 10));
  for (int attempt = 0; attempt < 3 && !journey.world().wontechrace; ++attempt) {
    if (journey.world().scene == Tech7) {
      ASSERT_EQ(journey.walkOnto("techlord"_art), Stopped::Balloon);
      journey.closeBalloon();
      ASSERT_TRUE(journey.until([&] { return journey.world().scene == Race; }, 10));
    }
    journey.closeBalloon();
    STEP(driveRace(journey, RaceDriver(32)));
    journey.closeBalloon();
    ASSERT_TRUE(journey.until([&] { return journey.world().scene == Tech7; }, 200));
    STEP(journey.arriveIn(Tech7));
  }
  ASSERT_TRUE(journey.world().wontechrace);
  STEP(journey.touch("techchalice"_art));
  EXPECT_TRUE(journey.world().hastechchalice);
  STEP(boardTheLift(journey));
  STEP(ride(journey, toCastle, Castle));
}

}  // namespace

void crossTechville(Journey& journey) {
  STEP(comeToTechville(journey));
  STEP(findTheAlley(journey));
  STEP(winTheTechvilleSong(journey));
  STEP(enterTheTower(journey));
  STEP(solveTheHdRoom(journey));
  STEP(openTheLocker(journey));
  STEP(winTheRace(journey));
}

}  // namespace zv
