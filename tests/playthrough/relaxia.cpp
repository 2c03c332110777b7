// Out of the pit's mouth onto the landing's pillow, which completes the fall's quest and unlocks its replay;
// east to the hub and down to the Supreme Relaxian, whose song lays out the battery; back to the hub, and
// home to the kingdom through the cave, where the dynamite man clears the rocks.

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

void winTheBattery(Journey& journey) {
  STEP(journey.go({Relaxia2, Relaxia6}));
  STEP(journey.winSong("supremerelaxian"_art,
                       {InstrumentId::Harp, InstrumentId::Violin, InstrumentId::Xylophone}));
  EXPECT_TRUE(journey.completed(QuestId::RelaxiaSong));
  EXPECT_TRUE(journey.find("battery"_art)) << "it waits on the mat for the bath keeper's turn";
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
  STEP(winTheBattery(journey));
  STEP(goHomeThroughTheCave(journey));
}

}  // namespace zv
