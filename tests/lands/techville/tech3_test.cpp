/*
 * Plays the data centre's story by walks and touches: the alarm before the song is won, the battle
 * that the lord offers, and the census that a win lays on the floor. The tests enter from the
 * street and check the scene, its sounds and the shared world state, whose flags decide what a
 * visit shows. Some set the win by hand to skip the battle, which has to happen before the visit
 * that reads it.
 */
#include "lands/techville/tech3.h"

#include <algorithm>

#include "drive/thumb.h"
#include "support/arrange.h"
#include "support/battler.h"
#include "support/line_up_touches.h"

namespace zv {
namespace {

using enum SceneId;
using enum InstrumentId;

const LineUp startingBand{Guitar, Piano, Sax};
const LineUp bestBand{Guitar, Synth, VideoGame};

class DataCentre : public GameTest {
 protected:
  DataCentre() {
    pickStartingLineUps(world());
    for (const InstrumentId found : {Synth, VideoGame}) world().Instrument(found);
  }

  void visit() { enter(Tech3, tech3::fromStreet); }
  tech3& room() { return dynamic_cast<tech3&>(scene()); }
  // Counts the entries instead of asking for one, so a second siren over the first would show as
  // 2.
  int alarms() { return static_cast<int>(std::ranges::count(sounds(), "dataalert")); }

  // The lord's offer must already be open when this is called; the result tells whether the band
  // won.
  bool battle(const LineUp& band) { return battleFromOffer(*this, band, Tech3); }
};

TEST_F(DataCentre, BothLordsSayWhatTheStoryHasCome) {
  struct Row {
    const char* state;
    bool won;
    int techtries;
    int lord, assistant;
    bool offers;
  };
  // The won row keeps a try on record to show that the win outranks the retry offer: techtries is
  // 1, yet the lord says 291 and not 290.
  const Row rows[] = {
      {"first visit", false, 0, 288, 286, true},
      {"a battle lost", false, 2, 290, 286, true},
      {"song won", true, 1, 291, 289, false},
  };
  world().droppedcensus = true;  // the floor reward has its own test
  for (const Row& row : rows) {
    world().wontechsong = row.won;
    world().techtries = row.techtries;
    // An offer raises songscreen, and the true left by the row before would fail the won row,
    // which expects none.
    world().songscreen = false;
    world().quests.clear();
    visit();
    EXPECT_EQ(find("nmark"_art) != nullptr, !row.won) << row.state;
    EXPECT_EQ(talkTo("techlord"_art, 1), row.assistant) << row.state;
    EXPECT_EQ(walkOnto("techlord"_art, 1), Stopped::Arrived) << row.state << ": once a visit";
    EXPECT_EQ(walkOnto("techlord"_art, 0), Stopped::Balloon) << row.state;
    EXPECT_EQ(balloon(), row.lord) << row.state;
    EXPECT_EQ(world().songscreen, row.offers) << row.state;
    EXPECT_EQ(std::ranges::count(world().quests, QuestId::TechvilleSong), row.lord == 288 ? 1 : 0)
        << row.state;
  }
}

// In alarm the machines stand at their still picture, the siren loops on the room's own channel, and smoke
// rolls up off the machines again and again, each time with a hiss, until he leaves.
TEST_F(DataCentre, TheAlarmSmokesAndWhoopsUntilHeLeaves) {
  visit();
  EXPECT_EQ(room().machines().currentFrame(), tech3::stillFrame);
  frames(10);
  EXPECT_EQ(room().machines().currentFrame(), tech3::stillFrame);
  EXPECT_EQ(alarms(), 1);
  int restarts = 0;
  for (int frame = 0; frame < 200; ++frame) {
    std::vector<Point> before;
    for (const Clip& cloud : room().smoke()) before.push_back(cloud.position());
    frames();
    for (std::size_t k = 0; k < before.size(); ++k) {
      const Point now = room().smoke()[k].position();
      // A cloud rises 8 points a frame, so any other new place means that it has started again.
      if (now.y == before[k].y - 8) continue;
      ++restarts;
      // Starts lie 7 points apart from 80 on, and the last of them, 80 + 79 * 7, is the 633 below.
      EXPECT_EQ((static_cast<int>(now.x) - 80) % 7, 0) << now;
      EXPECT_GE(now.x, 80);
      EXPECT_LE(now.x, 633);
      EXPECT_GE(now.y, 136);
      EXPECT_LE(now.y, 215);
      // It may restart only when its next step would pass -256: from -249 the step gives -257 and
      // it restarts, from -248 it gives -256 and it still rises.
      EXPECT_LT(before[k].y - 8, -256);
      EXPECT_THAT(sounds(), Contains("datasmoke"));
    }
  }
  // From a start between 136 and 215 a cloud takes 50 to 59 frames to restart, so even one cloud
  // has time for three in 200.
  EXPECT_GE(restarts, 3);

  EXPECT_EQ(walkOut(Tech2), Stopped::Scene);
  frames();
  EXPECT_EQ(alarms(), 0) << "the street hears no siren";

  // Walking out has ended the first siren, so it takes a new visit to test a switch made by the
  // world's fields instead of a door.
  visit();
  world().loadscene = Castle;
  world().loadscenekill = true;
  frames();
  EXPECT_EQ(world().scene, Castle);
  EXPECT_EQ(alarms(), 0) << "a switch from the menu stops it too";
}

// The hook by touches: the offer, the line-up screen with the smoke held still, the card, the battle balloon
// that waits for the card, a lost battle that comes back where it began, and the retry offer.
TEST_F(DataCentre, ALostBattleComesBackWhereItBeganAndTheLordOffersItAgain) {
  visit();
  ASSERT_EQ(walkOnto("techlord"_art, 0), Stopped::Balloon);
  ASSERT_EQ(balloon(), 288);
  const Point stood = place();
  closeBalloon();
  ASSERT_NO_FATAL_FAILURE(pickLineUp(*this, startingBand));
  const Point smoke = room().smoke()[0].position();
  ASSERT_NO_FATAL_FAILURE(pressPlay(*this));
  frames(cardSlideFrames);
  EXPECT_EQ(room().smoke()[0].position(), smoke) << "the smoke rises while the line-up or the card is up";
  EXPECT_THAT(world().techsongchoice, testing::ElementsAreArray(startingBand));
  tap(playArea.centre());
  ASSERT_TRUE(until([this] { return balloon() == 293; }, cardSlideFrames));
  EXPECT_TRUE(world().receptronup);
  closeBalloon();
  // The balloon holds until the card is gone, so the close is given again below, once receptronup
  // has fallen.
  EXPECT_EQ(balloon(), 293) << "closed while the card still slides out";
  ASSERT_TRUE(until([this] { return !world().receptronup; }, 2 * cardSlideFrames));
  EXPECT_EQ(world().scene, Tech3);
  closeBalloon();
  ASSERT_TRUE(until([this] { return world().scene == Test7; }, 2));
  EXPECT_EQ(alarms(), 0) << "the stage has no siren";

  // One who does nothing loses.
  ASSERT_TRUE(until([this] { return balloon() == 396; }, 24 * 24 * 4));
  closeBalloon();
  ASSERT_TRUE(until([this] { return world().scene == Tech3; }, 10));
  EXPECT_EQ(place(), stood);
  EXPECT_EQ(world().techtries, 1);
  EXPECT_FALSE(world().wontechsong);
  EXPECT_FALSE(find("census"_art));
  EXPECT_EQ(talkTo("techlord"_art, 0), 290);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::TechvilleSong)) << "not given twice";
}

TEST_F(DataCentre, TheWonSongRunsTheMachinesLaysTheCensusOnceAndPlaysTheBand) {
  world().pickupreminder = true;  // no reminder balloon, only the name
  visit();
  ASSERT_EQ(walkOnto("techlord"_art, 0), Stopped::Balloon);
  bool won = false;
  // Up to five battles are allowed, as one may be lost; after a loss he must walk onto the lord
  // again to open the next offer.
  for (int attempt = 0; attempt < 5 && !won; ++attempt) {
    if (attempt > 0) {
      ASSERT_EQ(walkOnto("techlord"_art, 0), Stopped::Balloon);
    }
    won = battle(bestBand);
  }
  ASSERT_TRUE(won);
  EXPECT_TRUE(world().wontechsong);
  EXPECT_EQ(balloon(), 292);
  EXPECT_TRUE(world().droppedcensus);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::TechvilleSong));
  EXPECT_THAT(world().quests, IsEmpty());
  const Clip* census = find("census"_art);
  ASSERT_TRUE(census);
  EXPECT_EQ(census->position(), tech3::censusPlace);
  EXPECT_FALSE(touching(*census, walkScene().dood)) << "he came back clear of it";
  const Clip* arrow = find("Arrow"_art);
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->position(), Point(544, 472));
  EXPECT_EQ(arrow->rotation, 180);
  EXPECT_FALSE(find("nmark"_art));
  EXPECT_FALSE(find("tech3c1"_art));
  frames(3);
  for (const char* part : {"testloop7", "guitar7", "synth7", "vg7"}) EXPECT_THAT(sounds(), Contains(part));
  EXPECT_EQ(alarms(), 0);
  closeBalloon();
  // Watched over many frames, because a loop that passed through the still picture would show it
  // only now and then.
  for (int frame = 0; frame < 40; ++frame) {
    frames();
    EXPECT_NE(room().machines().currentFrame(), tech3::stillFrame) << "the running machines skip the alarm";
  }

  EXPECT_EQ(walkOnto("census"_art), Stopped::Arrived);
  EXPECT_EQ(world().inventory, ItemId::Census);
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_THAT(texts(), Contains("Census Data!"));
  EXPECT_EQ(talkTo("techlord"_art, 0), 291);
  world().loadscene = Castle;
  world().loadscenekill = true;
  frames();
  EXPECT_FALSE(world().Custommusic);
  frames(3);
  EXPECT_THAT(sounds(), Not(Contains("testloop7")));
}

// With the win set by hand, the first visit lays the census and gives 292, and the second finds it
// lying there with neither balloon nor arrow.
TEST_F(DataCentre, TheCensusLeftOnTheFloorWaitsWithoutItsPointer) {
  world().wontechsong = true;
  world().addQuest(QuestId::TechvilleSong);
  visit();
  EXPECT_EQ(listen(), 292);
  visit();
  EXPECT_EQ(balloon(), 0);
  EXPECT_FALSE(find("Arrow"_art));
  ASSERT_TRUE(find("census"_art));
  EXPECT_EQ(find("census"_art)->position(), tech3::censusPlace);
}

TEST_F(DataCentre, TheDorgPushesHimUpOutOfItsWay) {
  // The census is recorded on the Castle's floor and marked as laid, so the one found here at the
  // end is the one fetched.
  world().inventoryremember.push_back({SceneId::Castle, ItemId::Census, 100, 100, "Census Data!"});
  world().droppedcensus = true;
  visit();
  const Point before = place();
  world().fetchthis = ItemId::Census;
  world().dorgfetchtime = true;
  ASSERT_TRUE(until([this] { return !world().dorgfetchtime; }, 80));
  EXPECT_EQ(place().x, before.x);
  EXPECT_LT(place().y, before.y);
  ASSERT_TRUE(find("census"_art));
  EXPECT_EQ(find("census"_art)->position(), Point(472, 552));
}

}  // namespace
}  // namespace zv
