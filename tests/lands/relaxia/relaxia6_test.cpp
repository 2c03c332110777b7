/*
 * Plays the hall scene the way a player would and checks the balloons, clips, sounds and story
 * flags that come of it. The fixture prepares line-ups and instruments once; the tests then set
 * flags on the shared world, enter the scene through visit() and read the result back from the
 * scene and the world. A battle leaves the scene and returns to it, so what must survive the trip
 * is noted first and compared afterwards. Flags are set before visit(), because the checks are
 * about what the scene makes of them on entry.
 */
#include "lands/relaxia/relaxia6.h"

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
const LineUp bestBand{Harp, Violin, Xylophone};
constexpr Point fromTheHub = relaxia6::arrivals[0];

class SupremeHall : public GameTest {
 protected:
  SupremeHall() {
    pickStartingLineUps(world());
    // These are the members of bestBand; keep the two lists in step, or the winning test would
    // choose instruments that were not prepared here.
    for (const InstrumentId found : {Harp, Violin, Xylophone}) world().Instrument(found);
  }

  void visit() { enter(Relaxia6, fromTheHub); }

  // Copies the positions out, so that two snapshots taken some frames apart can be compared. The
  // cast to a reference throws if the current scene is not a CloudScene.
  std::vector<Point> puffPlaces() {
    std::vector<Point> places;
    for (const CloudScene::Puff& puff : dynamic_cast<CloudScene&>(scene()).puffs())
      places.push_back(puff.clip.position());
    return places;
  }

  bool battle(const LineUp& band) { return battleFromOffer(*this, band, Relaxia6); }
};

TEST_F(SupremeHall, BothSayWhatTheStoryHasCome) {
  struct Row {
    const char* state;
    bool won;
    int relaxtries;
    int supreme, attendant;
    bool offers;
  };
  // A won song outranks the tries: the last row has one try behind it and still expects 354, not
  // 353.
  const Row rows[] = {
      {"first visit", false, 0, 352, 355, true},
      {"a battle lost", false, 2, 353, 355, true},
      {"song won", true, 1, 354, 356, false},
  };
  world().droppedbattery = true;  // the floor reward has its own test
  for (const Row& row : rows) {
    world().wonrelaxsong = row.won;
    world().relaxtries = row.relaxtries;
    // The first two rows end with this flag true, so without the reset the last row, which expects
    // no offer, would see the old value.
    world().songscreen = false;
    world().quests.clear();
    visit();
    EXPECT_EQ(find("nmark"_art) != nullptr, !row.won) << row.state;
    EXPECT_EQ(find("r6note"_art) != nullptr, row.won) << row.state << ": the band's notes over the pool";
    EXPECT_EQ(talkTo("relaxian"_art), row.attendant) << row.state;
    EXPECT_EQ(walkOnto("relaxian"_art), Stopped::Arrived) << row.state << ": once a visit";
    EXPECT_EQ(walkOnto("supremerelaxian"_art), Stopped::Balloon) << row.state;
    EXPECT_EQ(balloon(), row.supreme) << row.state;
    EXPECT_EQ(world().songscreen, row.offers) << row.state;
    // Only the first offer gives the quest.
    EXPECT_EQ(std::ranges::count(world().quests, QuestId::RelaxiaSong), row.supreme == 352 ? 1 : 0)
        << row.state;
  }
}

TEST_F(SupremeHall, TheHallIsHushedUntilTheSongIsWon) {
  enter(Relaxia2, {720, 560});  // wherever the road from the hub comes from, the theme is playing there
  visit();
  frames(24);
  EXPECT_THAT(sounds(), Not(Contains("audio/relaxiatheme.mp3")));
  EXPECT_FALSE(world().Custommusic);
}

// The hook by touches: the offer, the line-up screen with the puffs held still, the card, the battle balloon
// that waits for the card, a lost battle that comes back where it began, and the retry offer.
TEST_F(SupremeHall, ALostBattleComesBackWhereItBeganAndHeOffersItAgain) {
  visit();
  ASSERT_EQ(walkOnto("supremerelaxian"_art), Stopped::Balloon);
  ASSERT_EQ(balloon(), 352);
  const Point stood = place();
  closeBalloon();
  ASSERT_NO_FATAL_FAILURE(pickLineUp(*this, startingBand));
  // Taken with the line-up screen already open; the comparison after the card's slide then covers
  // both screens.
  const std::vector<Point> puffs = puffPlaces();
  ASSERT_NO_FATAL_FAILURE(pressPlay(*this));
  frames(cardSlideFrames);
  EXPECT_EQ(puffPlaces(), puffs) << "the puffs drift while the line-up screen and the card are up";
  EXPECT_THAT(world().relaxsongchoice, testing::ElementsAreArray(startingBand));
  tap(playArea.centre());
  ASSERT_TRUE(until([this] { return balloon() == 371; }, cardSlideFrames));
  EXPECT_TRUE(world().receptronup);
  closeBalloon();
  EXPECT_EQ(balloon(), 371) << "closed while the card still slides out";
  ASSERT_TRUE(until([this] { return !world().receptronup; }, 2 * cardSlideFrames));
  EXPECT_EQ(world().scene, Relaxia6);
  // The same call that did nothing a moment ago now starts the battle, since receptronup has gone
  // false.
  closeBalloon();
  ASSERT_TRUE(until([this] { return world().scene == Test8; }, 2));

  // One who does nothing loses.
  ASSERT_TRUE(until([this] { return balloon() == 380; }, 24 * 24 * 4));
  closeBalloon();
  ASSERT_TRUE(until([this] { return world().scene == Relaxia6; }, 10));
  EXPECT_EQ(place(), stood);
  // This one counted try is what turns his words from 352 to 353 below.
  EXPECT_EQ(world().relaxtries, 1);
  EXPECT_FALSE(world().wonrelaxsong);
  EXPECT_TRUE(find("nmark"_art));
  EXPECT_FALSE(find("battery"_art));
  EXPECT_EQ(talkTo("supremerelaxian"_art), 353);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::RelaxiaSong)) << "not given twice";
  EXPECT_TRUE(until([this] { return find("musicinterface"_art) != nullptr; }, 2));
}

TEST_F(SupremeHall, TheWonSongLaysTheBatteryOnceAndTheHallPlaysTheBand) {
  world().pickupreminder = true;  // no reminder balloon, only the name
  visit();
  ASSERT_EQ(walkOnto("supremerelaxian"_art), Stopped::Balloon);
  bool won = false;
  // One battle may be lost even with this band, so up to five are played and the loop ends at the
  // first win. The first attempt uses the offer opened above; each later one must walk up to him
  // again for a new offer.
  for (int attempt = 0; attempt < 5 && !won; ++attempt) {
    if (attempt > 0) {
      ASSERT_EQ(walkOnto("supremerelaxian"_art), Stopped::Balloon);
    }
    won = battle(bestBand);
  }
  ASSERT_TRUE(won);
  EXPECT_TRUE(world().wonrelaxsong);
  EXPECT_EQ(balloon(), 431);
  EXPECT_TRUE(world().droppedbattery);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::RelaxiaSong));
  EXPECT_THAT(world().quests, IsEmpty());
  const Clip* battery = find("battery"_art);
  ASSERT_TRUE(battery);
  EXPECT_EQ(battery->position(), relaxia6::batteryPlace);
  EXPECT_FALSE(touching(*battery, walkScene().dood)) << "he came back clear of it";
  const Clip* arrow = find("Arrow"_art);
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->position(), Point(544, 280));
  EXPECT_EQ(arrow->rotation, 180);
  EXPECT_FALSE(find("nmark"_art));
  frames(3);
  // The backing loop and one part for each member of bestBand; another band would need other names
  // here.
  for (const char* part : {"testloop8", "harp8", "violin8", "xylophone8"})
    EXPECT_THAT(sounds(), Contains(part));
  const Point held = place();
  steer({0, -1}, 6);
  EXPECT_EQ(place(), held) << "the balloon holds him";
  closeBalloon();

  // With pickupreminder set, no balloon stops him on the battery, so the walk counts as Arrived.
  EXPECT_EQ(walkOnto("battery"_art), Stopped::Arrived);
  EXPECT_EQ(world().inventory, ItemId::Battery);
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_THAT(texts(), Contains("battery!"));
  EXPECT_EQ(talkTo("supremerelaxian"_art), 354);
}

TEST_F(SupremeHall, TheBatteryLeftOnTheFloorWaitsWithoutItsPointer) {
  // droppedbattery stays false, so the visit itself has to lay the battery and complete the quest,
  // with no battle before it.
  world().wonrelaxsong = true;
  world().addQuest(QuestId::RelaxiaSong);
  visit();
  EXPECT_EQ(listen(), 431);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::RelaxiaSong));
  // Coming back without having picked it up: the battery lies in the same place, but the balloon
  // and the arrow belonged to the first visit.
  visit();
  EXPECT_EQ(balloon(), 0);
  EXPECT_FALSE(find("Arrow"_art));
  ASSERT_TRUE(find("battery"_art));
  EXPECT_EQ(find("battery"_art)->position(), relaxia6::batteryPlace);
}

TEST_F(SupremeHall, LeavingAfterTheWinStopsTheBandEvenBeforeItsBankHasCome) {
  world().wonrelaxsong = world().droppedbattery = true;
  visit();
  ASSERT_TRUE(world().Custommusic);
  // Asks for the scene change directly instead of walking out, so he leaves before a single
  // further frame has passed in the hall.
  world().loadscene = Home;
  world().loadscenekill = true;
  frames();
  EXPECT_EQ(world().scene, Home);
  EXPECT_FALSE(world().Custommusic);
  // Gives a bank that arrives late the time to start playing at Home, which would be the failure.
  frames(24);
  EXPECT_THAT(sounds(), Not(Contains("testloop8")));

  visit();
  ASSERT_TRUE(world().Custommusic);
  EXPECT_EQ(walkOut(Relaxia2), Stopped::Scene);
  EXPECT_FALSE(world().Custommusic) << "the north door";
}

}  // namespace
}  // namespace zv
