// From the castle courtyard, with the eight chalices, up to the king: the guests of every land stand in his
// room, and he asks for the census data, which the dorg digs up from the data centre. The king's song is lost
// once and then won with the instruments that he loves, and the ending runs to its new game, which he plays
// out of the house.

#include "playthrough/journey.h"
#include "shell/instruments.h"
#include "stages/stage.h"
#include "story/houseint_player.h"
#include "support/line_up_touches.h"
#include "support/menu_touches.h"

namespace zv {
namespace {

using enum SceneId;
using enum InstrumentId;

// Every instrument has been taken and every story minigame won on the way here.
void expectEverythingGathered(const Journey& journey) {
  const zelvane& world = journey.world();
  for (const InstrumentInfo& instrument : allInstruments()) {
    EXPECT_TRUE(world.*instrument.owned) << "no " << instrument.icon.text;
  }
  EXPECT_EQ(world.hasinstrument.size(), static_cast<std::size_t>(instrumentCount));
  for (int game = 0; game < minigameCount; ++game) {
    EXPECT_THAT(world.completedgames, Contains(static_cast<MinigameId>(game))) << "minigame " << game;
  }
  EXPECT_EQ(world.Chalicename.size(), 8U);
}

void bringTheCensus(Journey& journey) {
  STEP(journey.go({CastleInside, KingsRoom}));
  EXPECT_EQ(journey.findAll("kingschalices"_art).size(), 1U);
  STEP(journey.meet("king"_art));
  EXPECT_TRUE(journey.completed(QuestId::EightChalices));
  ASSERT_THAT(journey.world().quests, Contains(QuestId::BringCensus)) << "the king wants nothing";
  STEP(fetchItem(journey, ItemId::Census));
  STEP(journey.touch("census"_art));
  ASSERT_EQ(journey.world().inventory, ItemId::Census);
}

// He hands the king the census, and the king's song is offered at once. The first time he only watches, and
// loses; the king lets him try again.
void loseTheKingsSong(Journey& journey) {
  STEP(journey.meet("king"_art));
  ASSERT_TRUE(journey.world().gavecensus);
  STEP(lineUpAndStart(journey, {Guitar, Piano, Sax}));
  ASSERT_TRUE(dynamic_cast<const Stage*>(&journey.scene())) << "no stage for the king's song";
  // Asked anew each time: a closed balloon may end the stage.
  const auto stage = [&] { return dynamic_cast<const Stage*>(&journey.scene()); };
  const auto over = [&] {
    if (stage() && (stage()->phase() == Stage::Phase::Won || stage()->phase() == Stage::Phase::Lost))
      return true;
    if (journey.balloon() != 0) journey.closeBalloon();
    return false;
  };
  ASSERT_TRUE(journey.until(over, 10000)) << "the song never ends";
  ASSERT_EQ(stage()->phase(), Stage::Phase::Lost) << "he wins by standing still";
  journey.closeBalloon();
  STEP(journey.arriveIn(KingsRoom));
  EXPECT_EQ(journey.world().kingtries, 1);
  EXPECT_FALSE(journey.world().wonking);
}

void winTheKingsSong(Journey& journey) {
  STEP(journey.winSong("king"_art, {Trombone, Tuba, VideoGame}));
  const zelvane& world = journey.world();
  EXPECT_TRUE(world.gavecensus && world.wonking);
  EXPECT_TRUE(journey.completed(QuestId::BringCensus));
  EXPECT_THAT(world.quests, Contains(QuestId::KingsSong)) << "it is never completed; the game ends";
  ASSERT_EQ(world.scene, EndScreen);
}

// The ending plays to its close, and its new game starts again in the house, with nothing carried over.
void startAgain(Journey& journey) {
  ASSERT_TRUE(journey.until([&] { return journey.find("mmnewgame"_art) != nullptr; }, 4000))
      << "the ending never closes";
  journey.tapOn(*journey.find("mmnewgame"_art));
  const zelvane& world = journey.world();
  EXPECT_EQ(world.scene, HouseInt);
  EXPECT_FALSE(world.wonking || world.musictest || world.gavecensus);
  EXPECT_THAT(world.Chalicename, IsEmpty());
  EXPECT_THAT(world.quests, ElementsAre(QuestId::MusicTest));
  EXPECT_FALSE(world.carrying());
  for (const InstrumentId kept : {Guitar, Piano, Sax}) EXPECT_THAT(world.hasinstrument, Contains(kept));
  EXPECT_EQ(world.hasinstrument.size(), 3U);
}

// And it plays as the first one did, out of the house into the yard, whose autosave a continue goes on from.
void leaveTheHouseAgain(Journey& journey) {
  STEP(playTutorialHouse(journey, journey.manner.pad));
  STEP(journey.arriveIn(Home));
  EXPECT_EQ(journey.world().AUTOSAVE.get<int>("scene"), static_cast<int>(Home));
}

}  // namespace

void playTheEnding(Journey& journey) {
  ASSERT_EQ(journey.world().scene, Castle);
  expectEverythingGathered(journey);
  STEP(bringTheCensus(journey));
  STEP(loseTheKingsSong(journey));
  STEP(winTheKingsSong(journey));
  STEP(startAgain(journey));
  STEP(leaveTheHouseAgain(journey));
}

}  // namespace zv
