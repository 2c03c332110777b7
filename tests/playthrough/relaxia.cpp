// Out of the pit's mouth onto the landing's pillow, which completes the fall's quest and unlocks its replay;
// east to the hub and up to the deptank, where every worry in the thought chamber is flung away for the
// magnet; up to the record Relaxian, whose records he blows clean for the trombone, and down to the Supreme
// Relaxian, whose song lays out the battery, which he takes down to the bath keeper, and rubs the Relaxian
// chalice out of the mud bath; back to the hub, and home to the kingdom through the cave, where the dynamite
// man clears the rocks.

#include "lands/relaxia/chamber_player.h"
#include "lands/relaxia/mud_player.h"
#include "lands/relaxia/record_player.h"
#include "playthrough/journey.h"

namespace zv {
namespace {

using enum SceneId;

void landInRelaxia(Journey& journey) {
  STEP(journey.arriveIn(Relaxia1));
  EXPECT_EQ(journey.place(), (Point{480, 256})) << "he does not land on the pillow";
  EXPECT_TRUE(journey.completed(QuestId::ReachPitBottom));
  EXPECT_EQ(std::ranges::count(journey.world().completedgames, MinigameId::BottomlessPit), 1);
}

// The deptank Relaxian sends him into his tank; he flings every worry off the dark water, and climbs out to
// the magnet laid beside the tank, which he leaves there for now.
void clearTheDeptank(Journey& journey) {
  STEP(journey.go({Relaxia2, Relaxia3}));
  STEP(journey.meet("relaxian"_art));
  ASSERT_TRUE(journey.world().talkeddeptank);
  ASSERT_NE(journey.walkOnto("relaxia3spc"_art), Stopped::NoWay);
  ASSERT_TRUE(journey.until([&] { return journey.world().scene == Chamber; }, 10)) << "the tank stays shut";
  journey.closeBalloon();
  STEP(flickWorries(journey));
  for (int frame = 0; frame < 100 && journey.world().scene == Chamber; ++frame) {
    if (journey.balloon() != 0) journey.closeBalloon();
    journey.frames();
  }
  STEP(journey.arriveIn(Relaxia3));
  ASSERT_TRUE(journey.world().wondeptank) << "a worry was left in the chamber";
  EXPECT_TRUE(journey.completed(QuestId::ClearChamber));
  EXPECT_TRUE(journey.find("magnet"_art)) << "no magnet beside the tank";
  EXPECT_EQ(std::ranges::count(journey.world().completedgames, MinigameId::Deptank), 1);
}

void cleanTheRecords(Journey& journey) {
  STEP(journey.go({Relaxia2, Relaxia4}));
  STEP(journey.meet("relaxian"_art));
  ASSERT_TRUE(journey.until([&] { return journey.world().scene == Record; }, 10));
  journey.closeBalloon();
  STEP(cleanRecords(journey));
  ASSERT_EQ(journey.balloon(), recordWon) << "the bottle ran dry";
  journey.closeBalloon();
  STEP(journey.arriveIn(Relaxia4));
  EXPECT_TRUE(journey.completed(QuestId::CleanRecords));
  STEP(journey.touch("trombone"_art));
  EXPECT_TRUE(journey.world().hastrombone);
  STEP(journey.saveAndLoad());
}

void winTheBattery(Journey& journey) {
  STEP(journey.go({Relaxia2, Relaxia6}));
  STEP(journey.winSong("supremerelaxian"_art,
                       {InstrumentId::Harp, InstrumentId::Violin, InstrumentId::Xylophone}));
  EXPECT_TRUE(journey.completed(QuestId::RelaxiaSong));
  EXPECT_TRUE(journey.find("battery"_art)) << "it waits on the mat for the bath keeper's turn";
  STEP(journey.go({Relaxia2}));
}

void findTheChalice(Journey& journey) {
  STEP(journey.go({Relaxia6}));
  STEP(journey.touch("battery"_art));
  ASSERT_EQ(journey.world().inventory, ItemId::Battery);
  STEP(journey.go({Relaxia2, Relaxia5}));
  STEP(journey.meet("relaxian"_art, 1));
  EXPECT_TRUE(journey.world().gavebattery) << "the keeper has no battery";
  EXPECT_TRUE(journey.completed(QuestId::BringBattery));
  STEP(journey.touch("relaxia5spc"_art));
  ASSERT_TRUE(journey.until([&] { return journey.world().scene == Mudbath; }, 10));
  if (journey.balloon() == mudOpening) journey.closeBalloon();
  STEP(rubMud(journey, chaliceSearch));
  ASSERT_EQ(journey.balloon(), mudWon) << "the battery ran flat";
  journey.closeBalloon();
  STEP(journey.arriveIn(Relaxia5));
  EXPECT_TRUE(journey.completed(QuestId::SearchMud));
  EXPECT_EQ(std::ranges::count(journey.world().completedgames, MinigameId::MudBath), 1);
  STEP(journey.touch("relaxianchalice"_art));
  EXPECT_TRUE(journey.world().hasrelaxianchalice);
  STEP(journey.go({Relaxia2}));
}

void goHomeThroughTheCave(Journey& journey) {
  STEP(journey.go({Relaxia2, Cave}));
  STEP(journey.meet("dman"_art));
  EXPECT_TRUE(journey.world().explode);
  STEP(journey.go({Oracle, Castle}));
}

}  // namespace

void crossRelaxia(Journey& journey) {
  STEP(landInRelaxia(journey));
  STEP(clearTheDeptank(journey));
  STEP(cleanTheRecords(journey));
  STEP(winTheBattery(journey));
  STEP(findTheChalice(journey));
  STEP(goHomeThroughTheCave(journey));
}

}  // namespace zv
