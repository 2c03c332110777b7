#include "lands/relaxia/relaxia4.h"
#include "lands/relaxia/record.h"
#include "lands/relaxia/record_player.h"

namespace zv {
namespace {

constexpr Point fromHub{480, 560};

class RecordCloud : public GameTest {
 protected:
  RecordCloud() { enter(SceneId::Relaxia4, fromHub); }

  // Talks to him, who is the first of the two Relaxians on the display.
  int talkToHim() { return talkTo("relaxian"_art, 0); }
  bool tromboneOnTheFloor() const {
    return std::ranges::any_of(findAll("trombone"_art), [](const Clip* trombone) {
      return trombone->position() == relaxia4::trombonePlace;
    });
  }
  // Cleans his records and comes back to him.
  void winRecords() {
    ASSERT_EQ(world().scene, SceneId::Record);
    closeBalloon();
    cleanRecords(*this);
    ASSERT_EQ(balloon(), recordWon);
    closeBalloon();
    ASSERT_EQ(world().scene, SceneId::Relaxia4);
  }
  void goAndComeBack() {
    ASSERT_EQ(walkOut(SceneId::Relaxia2), Stopped::Scene);
    ASSERT_EQ(walkOut(SceneId::Relaxia4), Stopped::Scene);
  }
};

TEST_F(RecordCloud, HeAsksForHisRecordsCleanedAndAgainAfterALoss) {
  EXPECT_TRUE(find("qmark"_art));
  EXPECT_EQ(talkTo("relaxian"_art, 1), 341);
  ASSERT_NE(walkOnto("relaxian"_art, 0), Stopped::NoWay);
  ASSERT_EQ(balloon(), 342);
  EXPECT_TRUE(world().talkedrecord);
  closeBalloon();
  ASSERT_EQ(world().scene, SceneId::Record);
  EXPECT_TRUE(world().fromrecord);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::CleanRecords));

  // Out of air: back beside him, where he offers it again.
  closeBalloon();
  ASSERT_TRUE(until([this] {
    return dynamic_cast<const RecordCleaning&>(scene()).phase() == RecordCleaning::Phase::Playing;
  }));
  for (int spray = 0; spray < 18; ++spray) tap({950, 630});
  ASSERT_EQ(balloon(), recordOutOfAir);
  closeBalloon();
  ASSERT_EQ(world().scene, SceneId::Relaxia4);
  EXPECT_EQ(place(), record::backBy);
  EXPECT_FALSE(world().wonrecord);
  EXPECT_TRUE(find("qmark"_art));
  EXPECT_EQ(talkToHim(), 343);
  EXPECT_EQ(world().scene, SceneId::Record);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::CleanRecords));
}

// The first return shows the arrow and the unlock; later visits only the trombone, until it is taken.
TEST_F(RecordCloud, CleanRecordsLayTheTromboneWhichWaitsUntilItIsTaken) {
  EXPECT_EQ(talkToHim(), 342);
  ASSERT_NO_FATAL_FAILURE(winRecords());
  EXPECT_EQ(place(), record::backBy);
  EXPECT_TRUE(tromboneOnTheFloor());
  EXPECT_TRUE(find("Arrow"_art));
  EXPECT_FALSE(find("qmark"_art));
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  EXPECT_THAT(world().completedgames, Contains(MinigameId::RecordCleaning));
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::CleanRecords));
  EXPECT_THAT(world().quests, IsEmpty());
  EXPECT_EQ(talkToHim(), 344);

  ASSERT_NO_FATAL_FAILURE(goAndComeBack());
  EXPECT_TRUE(tromboneOnTheFloor());
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_THAT(texts(), Not(Contains("MINIGAME UNLOCKED")));

  ASSERT_NE(walkOnto("trombone"_art), Stopped::NoWay);
  EXPECT_TRUE(world().hastrombone);
  EXPECT_THAT(world().hasinstrument, Contains(InstrumentId::Trombone));
  EXPECT_THAT(texts(), Contains("Trombone!"));
  EXPECT_FALSE(tromboneOnTheFloor());
  EXPECT_EQ(talkToHim(), 345);
  ASSERT_NO_FATAL_FAILURE(goAndComeBack());
  EXPECT_FALSE(tromboneOnTheFloor());
  EXPECT_EQ(talkToHim(), 345);
}

// Taken at once, while the unlock still floats: its name takes the unlock's place, and the panel that slides
// out with it is put away as soon as he leaves.
TEST_F(RecordCloud, TheTromboneTakenAtOnceReplacesTheUnlockAndLeavingPutsThePanelAway) {
  world().talkedrecord = world().fromrecord = world().wonrecord = true;
  enter(SceneId::Relaxia4, record::backBy);
  ASSERT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  ASSERT_NE(walkOnto("trombone"_art), Stopped::NoWay);
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_THAT(texts(), Contains("Trombone!"));
  EXPECT_THAT(texts(), Not(Contains("MINIGAME UNLOCKED")));
  frames(4);
  EXPECT_LT(world().Inventorybg.x, 960);
  ASSERT_EQ(walkOut(SceneId::Relaxia2), Stopped::Scene);
  EXPECT_EQ(world().Inventorybg.x, 960);
}

// Out of sight on the towel, and in his hands again after it, in front of the gramophone.
TEST_F(RecordCloud, TheItemInHandStaysThroughTheGame) {
  carry(ItemId::Wrench, {16, -16});
  EXPECT_EQ(talkToHim(), 342);
  EXPECT_FALSE(find("wrench"_art));
  ASSERT_NO_FATAL_FAILURE(winRecords());
  EXPECT_EQ(world().inventory, ItemId::Wrench);
  const Clip* wrench = find("wrench"_art);
  ASSERT_TRUE(wrench);
  const auto& shown = scene().children();
  EXPECT_GT(std::ranges::find(shown, wrench) - shown.begin(),
            std::ranges::find(shown, find("recordplayer"_art)) - shown.begin());
}

// In a game after the ending the replay is already there.
TEST_F(RecordCloud, AWinWithTheReplayAlreadyUnlockedSaysNothingOfIt) {
  world().unlock(MinigameId::RecordCleaning);
  world().talkedrecord = world().fromrecord = world().wonrecord = true;
  enter(SceneId::Relaxia4, record::backBy);
  EXPECT_TRUE(tromboneOnTheFloor());
  EXPECT_THAT(texts(), Not(Contains("MINIGAME UNLOCKED")));
}

}  // namespace
}  // namespace zv
