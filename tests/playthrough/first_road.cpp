// From the launch to the king's quest.

#include "playthrough/journey.h"
#include "story/houseint_player.h"
#include "support/menu_touches.h"

namespace zv {
namespace {

using enum SceneId;

void passTheMusicTest(Journey& journey) {
  STEP(journey.go({Castle, School, TestRoom}));
  STEP(journey.winSong("note"_art, {InstrumentId::Guitar, InstrumentId::Piano, InstrumentId::Sax}));
  ASSERT_TRUE(journey.world().musictest && journey.completed(QuestId::MusicTest));
}

void hearTheKing(Journey& journey) {
  STEP(journey.go({School, Castle, CastleInside, KingsRoom}));
  STEP(journey.meet("king"_art));
  ASSERT_THAT(journey.world().quests, ElementsAre(QuestId::EightChalices));
}

// The autosave is from before the king spoke, so only the saved game can hold his quest.
void saveAndComeBackAnotherDay(Journey& journey) {
  const Point saved = journey.place();
  useMenu(journey, "_save"_art);
  journey.relaunch();
  STEP(journey.fromTheTitle("mmload"_art));
  ASSERT_EQ(journey.world().scene, KingsRoom);
  EXPECT_EQ(journey.place(), saved);
  EXPECT_EQ(journey.world().dpadcontrol, journey.manner.pad);
  ASSERT_THAT(journey.world().quests, ElementsAre(QuestId::EightChalices));
}

}  // namespace

void takeTheFirstRoad(Journey& journey) {
  STEP(journey.fromTheTitle("mmnewgame"_art));
  STEP(playTutorialHouse(journey, journey.manner.pad));
  STEP(journey.arriveIn(Home));
  STEP(passTheMusicTest(journey));
  STEP(hearTheKing(journey));
  STEP(saveAndComeBackAnotherDay(journey));
}

}  // namespace zv
