#include "support/arrange.h"
#include "support/game_test.h"

namespace zv {
namespace {

class MusicRoomTest : public GameTest {
 protected:
  void passTheTest() {
    world().musictest = true;
    pickStartingLineUps(world());
  }
};

TEST_F(MusicRoomTest, ACandidateStartsAtTheDoorAndMayLeaveUntested) {
  enter(SceneId::TestRoom, {100, 100});
  EXPECT_EQ(place(), Point(784, 320));
  EXPECT_EQ(listen(), 35);
  EXPECT_EQ(walkOut(SceneId::School), Stopped::Scene);
  EXPECT_EQ(place(), Point(480, 464));
}

TEST_F(MusicRoomTest, AfterAPassTheNoteSendsHimToTheKingAndHasTheLastWord) {
  passTheTest();
  world().addQuest(QuestId::MusicTest);
  enter(SceneId::TestRoom, {784, 320});
  EXPECT_EQ(listen(), 324);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::SeeKing));
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::MusicTest));
  EXPECT_EQ(talkTo("note"_art), 325);
  EXPECT_THAT(sounds(), Contains("testloop0"));

  press({950, 320});
  ASSERT_TRUE(until([this] { return balloon() != 0; }));
  release();
  EXPECT_EQ(world().scene, SceneId::TestRoom);
  EXPECT_EQ(listen(), 442);
  EXPECT_EQ(world().scene, SceneId::School);
  EXPECT_THAT(sounds(), Not(Contains("testloop0")));
}

TEST_F(MusicRoomTest, TheNoteExplainsTheRematchesOnceAVisit) {
  passTheTest();
  for (int visit = 0; visit < 2; ++visit) {
    enter(SceneId::RematchHall, {784, 320});
    EXPECT_TRUE(find("qmark"_art));
    EXPECT_EQ(talkTo("note"_art), 494);
    EXPECT_FALSE(find("qmark"_art));
    EXPECT_EQ(talkTo("note"_art), 0);
  }
}

TEST_F(MusicRoomTest, EachRulerComesOnceHisSongIsWonAndOffersItAgain) {
  const struct {
    bool WorldState::*won;
    ArtName art;
    int challenge;
    int song;
  } rulers[] = {
      {&WorldState::wonhapsong, "happidking"_art, 492, 82},
      {&WorldState::isasleep, "_a"_art, 496, 98},
      {&WorldState::goodsong, "djtalk"_art, 500, 99},
      {&WorldState::eaterniansongwin, "masterchef"_art, 499, 100},
      {&WorldState::wonfeardsong, "feard"_art, 493, 101},
      {&WorldState::wonnumsong, "_1"_art, 495, 102},
      {&WorldState::wontechsong, "techlord"_art, 497, 103},
      {&WorldState::wonrelaxsong, "supremerelaxian"_art, 498, 104},
  };
  passTheTest();
  int offered = 0;
  const Subscription listening =
      world().songselect.subscribe([&](SongId song) { offered = static_cast<int>(song); });
  enter(SceneId::RematchHall, {784, 320});
  for (const auto& ruler : rulers) {
    EXPECT_FALSE(find(ruler.art));
    world().*ruler.won = true;
    enter(SceneId::RematchHall, {784, 320});
    EXPECT_EQ(talkTo(ruler.art), ruler.challenge);
    EXPECT_EQ(offered, ruler.song);
  }
}

}  // namespace
}  // namespace zv
