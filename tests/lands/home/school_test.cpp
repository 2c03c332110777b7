/*
 * Walks the school yard before the music test, after it, and after a lost or won round of the
 * teenager's game. The game itself is not played: returnFromGame() sets fromgamedood and enters
 * the yard as if he had just come out of it, and gamedoodwon decides which outcome the yard sees.
 */
#include "support/game_test.h"

namespace zv {
namespace {

class SchoolYard : public GameTest {
 protected:
  void arrive(Point entry = {480, 560}) { enter(SceneId::School, entry); }
  void returnFromGame() {
    world().musictest = world().fromgamedood = true;
    arrive({144, 120});
    frames();
  }
};

TEST_F(SchoolYard, BeforeTheMusicTestOnlyTheDoorLeadsOn) {
  arrive();
  EXPECT_FALSE(find("teenager"_art));
  for (const SceneId shut : {SceneId::Castle, SceneId::Happyland1}) {
    EXPECT_EQ(walkOut(shut), Stopped::Balloon) << shut;
    EXPECT_EQ(infoBalloon(), 2);
    closeBalloon();
  }
  EXPECT_EQ(walkOut(SceneId::TestRoom), Stopped::Scene);
}

TEST_F(SchoolYard, AfterItAHappidVisitsAndTheDoorLeadsToTheRematches) {
  world().musictest = true;
  arrive({480, 464});
  EXPECT_EQ(talkTo("hapshadhouse"_art), 43);
  EXPECT_EQ(walkOut(SceneId::RematchHall), Stopped::Scene);
}

TEST_F(SchoolYard, TheTeenagerOffersHisGameAgainAfterALoss) {
  world().musictest = true;
  arrive();
  EXPECT_EQ(talkTo("teenager"_art), 119);
  EXPECT_EQ(world().scene, SceneId::GameDood);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::ToneMemory));

  // Without gamedoodwon the return counts as a loss: 121 on coming back, then 123 in place of the
  // first offer's 119.
  returnFromGame();
  EXPECT_EQ(listen(), 121);
  EXPECT_EQ(talkTo("teenager"_art), 123);
  EXPECT_EQ(world().scene, SceneId::GameDood);
}

TEST_F(SchoolYard, AWinLaysTheVideoGameAndTakingItEndsTheQuest) {
  world().gamedoodtry = world().gamedoodwon = true;
  returnFromGame();
  EXPECT_THAT(world().completedgames, ElementsAre(MinigameId::ToneMemory));
  EXPECT_TRUE(find("Arrow"_art));
  EXPECT_EQ(listen(), 122);
  EXPECT_EQ(talkTo("teenager"_art), 0);
  EXPECT_THAT(world().completedquests, IsEmpty());

  // The prize outlasts leaving the yard. The win completed the game, but the quest is completed
  // only by picking the prize up.
  arrive();
  walkOnto("videogame"_art);
  EXPECT_THAT(world().hasinstrument, Contains(InstrumentId::VideoGame));
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::ToneMemory));
  EXPECT_EQ(talkTo("teenager"_art), 124);
}

}  // namespace
}  // namespace zv
