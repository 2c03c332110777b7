/*
 * Plays the home yard one stage of the story at a time. World flags that make up a stage are set
 * before arrive(), so the scene is entered with them in place. Walks, talks and balloon numbers
 * are then checked against that stage.
 */
#include "support/game_test.h"

namespace zv {
namespace {

class HomeYard : public GameTest {
 protected:
  void arrive(Point entry = {120, 240}) { enter(SceneId::Home, entry); }
};

TEST_F(HomeYard, ANewPlayerIsTaughtTwoThingsAndCanOnlyGoEast) {
  arrive();
  for (const int lesson : {11, 19}) {
    EXPECT_EQ(infoBalloon(), lesson);
    closeBalloon();
  }
  EXPECT_FALSE(find("jogger"_art));

  for (const SceneId shut : {SceneId::HouseInt2, SceneId::Alph1}) {
    EXPECT_EQ(walkOut(shut), Stopped::Balloon) << shut;
    EXPECT_EQ(infoBalloon(), 2);
    closeBalloon();
  }
  walkOut(SceneId::Castle);
  EXPECT_EQ(world().scene, SceneId::Castle);
}

TEST_F(HomeYard, TheJoggerOffersTheRaceUntilItIsWon) {
  world().musictest = true;
  // The second pass keeps the first one's world, so the jogger greets with 114 instead of 111, and
  // the quest must still be listed just once.
  for (const int greeting : {111, 114}) {
    arrive();
    EXPECT_EQ(talkTo("jogger"_art), greeting);
    EXPECT_EQ(listen(), 112);
    EXPECT_EQ(world().scene, SceneId::SingScreen);
    EXPECT_THAT(world().quests, ElementsAre(QuestId::JoggingRace));
  }
}

TEST_F(HomeYard, AWonRaceLaysTheVoiceWhichWaitsUntilItIsTaken) {
  world().musictest = world().jogtry = world().jogwon = true;
  arrive({296, 560});
  EXPECT_THAT(world().completedgames, ElementsAre(MinigameId::Jogging));
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::JoggingRace));
  EXPECT_TRUE(find("Arrow"_art));
  EXPECT_EQ(listen(), 115);

  // Entering again removes the arrow but not the prize: he says 508 while the voice lies there and
  // 118 once it is taken.
  arrive();
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_EQ(talkTo("jogger"_art), 508);
  walkOnto("voice"_art);
  EXPECT_THAT(world().hasinstrument, Contains(InstrumentId::Voice));
  EXPECT_EQ(talkTo("jogger"_art), 118);
}

TEST_F(HomeYard, TheStairOpensOnceTheFeardKingHasBeenReached) {
  world().musictest = true;
  arrive();
  EXPECT_FALSE(find("feard1spc"_art));

  world().feardstairs = true;
  arrive({808, 96});
  frames(2);
  EXPECT_FALSE(world().fromstairs) << "whoever comes up must not fall straight back down";
  EXPECT_EQ(walkOnto("feard1spc"_art), Stopped::Scene);
  EXPECT_TRUE(world().fromstairs);
}

TEST_F(HomeYard, TheCloudComesRoundAgain) {
  world().musictest = true;
  arrive();
  // The reference is held through both waits, so the clip that went off on the left must itself
  // come back beyond x = 900.
  const Clip& cloud = *find("homecloud"_art);
  EXPECT_TRUE(until([&] { return cloud.bounds().right < 0; }));
  EXPECT_TRUE(until([&] { return cloud.x > 900; }));
}

}  // namespace
}  // namespace zv
