/*
 * Walks the castle courtyard at successive stages of the story and checks which roads are open and
 * what the peasant and the knight say. Each stage is made by setting world flags and then
 * arriving, since a visit takes up the flags as it begins. The boxing tests fake the return from a
 * match with fromboxing and wonboxing instead of playing one.
 */
#include "support/game_test.h"

namespace zv {
namespace {

class Courtyard : public GameTest {
 protected:
  void arrive(Point entry = {80, 520}) { enter(SceneId::Castle, entry); }
};

TEST_F(Courtyard, BeforeTheMusicTestOnlyTheSchoolRoadIsOpen) {
  arrive();
  EXPECT_FALSE(find("gaurd"_art));
  EXPECT_EQ(find("Arrow"_art)->position(), Point(448, 40));

  for (const SceneId shut :
       {SceneId::Home, SceneId::CastleInside, SceneId::Farm, SceneId::Oracle, SceneId::Oracle}) {
    EXPECT_EQ(walkOut(shut), Stopped::Balloon) << shut;
    EXPECT_EQ(infoBalloon(), 2);
    closeBalloon();
  }
  // Tried last because it succeeds and leaves the courtyard, while the refused roads keep the
  // player here.
  EXPECT_EQ(walkOut(SceneId::School), Stopped::Scene);
}

TEST_F(Courtyard, TheGateShutsTheHappidRoadUntilItIsOpenedFromTheOtherSide) {
  world().musictest = true;
  arrive();
  EXPECT_EQ(walkOut(SceneId::Happyland6), Stopped::NoWay);
  world().hapgateup = true;
  // The gate flag is raised between two arrivals, so the second visit is the one that has to show
  // the road open.
  arrive();
  EXPECT_EQ(walkOut(SceneId::Happyland6), Stopped::Scene);
}

TEST_F(Courtyard, ThePeasantSendsThePlayerToTheOracleOnceAVisit) {
  world().musictest = true;
  arrive();
  EXPECT_EQ(talkTo("peasant"_art), 489);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::VisitOracle));
  EXPECT_FALSE(find("qmark"_art));
  EXPECT_EQ(talkTo("peasant"_art), 0);

  // Within one visit the peasant speaks once; a new arrival with this flag set gives him a
  // different line.
  world().talkedoracle = true;
  arrive();
  EXPECT_EQ(talkTo("peasant"_art), 490);
}

TEST_F(Courtyard, TheKnightBoxesOnlyOnRsWord) {
  world().musictest = true;
  arrive();
  EXPECT_EQ(talkTo("gaurd"_art), 148);

  // With wonboxing left false, fromboxing stands for a lost match. It must be cleared once told,
  // or the defeat would be announced again on the next visit.
  world().spokewithr = world().fromboxing = true;
  arrive({512, 512});
  EXPECT_EQ(listen(), 145);
  EXPECT_FALSE(world().fromboxing);
  EXPECT_EQ(talkTo("gaurd"_art), 142);
  EXPECT_EQ(world().scene, SceneId::Duel);
}

TEST_F(Courtyard, AWonMatchLaysTheEmblemAndUnlocksTheReplayOnce) {
  world().musictest = world().spokewithr = world().wonboxing = world().fromboxing = true;
  world().pickupreminder = true;
  arrive({512, 512});
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  EXPECT_EQ(listen(), 146);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::BeatKnight));
  EXPECT_EQ(talkTo("gaurd"_art), 147);

  walkOnto("emblem"_art);
  EXPECT_EQ(world().inventory, ItemId::Emblem);
  EXPECT_THAT(texts(), Contains("Royal Emblem!"));
  arrive();
  EXPECT_EQ(balloon(), 0);
  EXPECT_THAT(world().inventoryremember, IsEmpty());

  // The unlock is read after a relaunch, so it has to outlast the session, and ElementsAre allows
  // it a single entry.
  relaunch();
  EXPECT_THAT(world().completedgames, ElementsAre(MinigameId::Boxing));
}

}  // namespace
}  // namespace zv
