/*
 * Enters the hall by each way in and checks where he, his flashlight and the light's mask end up,
 * what the hall records in the world, and what its two Feards say. The fixture has already come
 * down from the cellar when a test body starts, so a further entry within a test is a new visit to
 * the same world.
 */
#include "lands/feard/feard1.h"

#include "support/game_test.h"

namespace zv {
namespace {

class EntryHall : public GameTest {
 protected:
  EntryHall() { comeDown(); }

  void comeDown() {
    // Held 16 to the right here, yet the tests find it 40 to the left, so the offset they check is
    // one that entering the hall has set. The light is in his hand before the hall is entered.
    carry(ItemId::Flashlight, {16, -16});
    enter(SceneId::Feard1, feard1::fromCellar);
  }
  const Node& light() const { return *find("lightmask2"_art); }
  const Clip& flashlight() const { return *world().carriedClip(); }
  // Counts copies, so that a hint given twice shows as 2.
  long hints() const { return std::ranges::count(world().oraclespeech, 104); }
};

TEST_F(EntryHall, HeComesDownWithTheLightBeforeHimAndTheHallIsKept) {
  EXPECT_EQ(place(), feard1::fromCellar);
  EXPECT_LT(walkScene().dood.scaleX, 0) << "he faces the hall";
  // He comes in at x 704, and 704 - 40 = 664.
  EXPECT_EQ(flashlight().position(), Point(664, 304));
  EXPECT_EQ(light().position(), Point(664, 304));
  EXPECT_EQ(world().AUTOSAVE.get<int>("scene"), 52);
  EXPECT_EQ(world().AUTOSAVE.get<int>("dudx"), 704);
  EXPECT_EQ(world().carryOffset(), Point(-40, -16));
}

TEST_F(EntryHall, TheLightGoesWithHimAndWaitsWhileABalloonIsOpen) {
  ASSERT_EQ(walkTo({480, 352}), Stopped::Arrived);
  EXPECT_EQ(light().position(), place() + Point(-40, -16));

  ASSERT_EQ(walkOnto("feard"_art, 1), Stopped::Balloon);
  const Point lit = light().position();
  press({900, 320});  // he would walk away, were the balloon not open
  frames(12);
  release();
  EXPECT_EQ(light().position(), lit);
  EXPECT_EQ(listen(), 229);
}

TEST_F(EntryHall, TheOracleHearsOfFeardOnceAndNotAfterTheChalice) {
  EXPECT_EQ(hints(), 1);
  ASSERT_EQ(walkOut(SceneId::Feard2), Stopped::Scene);
  comeDown();
  EXPECT_EQ(hints(), 1);

  // With the earlier hint erased, a count of 0 after the next entry shows that none was added.
  std::erase(world().oraclespeech, 104);
  world().hasfeardchalice = true;
  comeDown();
  EXPECT_EQ(hints(), 0);
}

TEST_F(EntryHall, EachFeardSpeaksOnceAVisit) {
  // A braced list is evaluated from left to right, so the first Feard is always spoken to before
  // the second. A 0 stands for no balloon.
  const auto both = [this] { return std::vector{talkTo("feard"_art, 0), talkTo("feard"_art, 1)}; };
  EXPECT_THAT(both(), ElementsAre(234, 229));
  EXPECT_THAT(both(), ElementsAre(0, 0));
  comeDown();
  EXPECT_THAT(both(), ElementsAre(234, 229));
}

TEST_F(EntryHall, TheStairsLeadUpToTheCellarStairsAndTheGapWestIntoTheCorridors) {
  struct Road {
    SceneId to;
    Point entry;
  };
  for (const Road& road : {Road{SceneId::HapHouse3, {528, 328}}, Road{SceneId::Feard2, {880, 320}}}) {
    SCOPED_TRACE(testing::Message() << "to " << road.to);
    comeDown();
    // Cleared on each round, since the first way out leaves it true and would hide a second that
    // fails to set it.
    world().fromstairs = false;
    const bool up = road.to == SceneId::HapHouse3;
    ASSERT_EQ(up ? walkOnto("feard1spc"_art) : walkOut(road.to), Stopped::Scene);
    EXPECT_EQ(world().scene, road.to);
    EXPECT_EQ(world().returnPoint(), road.entry);
    EXPECT_TRUE(world().fromstairs);
  }
}

TEST_F(EntryHall, HeIsPutBackBesideTheFirstFeardAfterACatch) {
  enter(SceneId::Feard1, feard1::afterCatch);
  EXPECT_EQ(place(), feard1::afterCatch);
  // 40 to the left of him again, which puts him at x 128.
  EXPECT_EQ(flashlight().position(), Point(88, 304));
  // Time for a push to show, as the place was right on entry.
  frames(24);
  EXPECT_EQ(place(), feard1::afterCatch) << "he was pushed out of a wall or a Feard";
}

// The light is in his left hand, so he faces left wherever he comes in, on the west side of the hall too.
TEST_F(EntryHall, HeFacesLeftAtEveryWayIn) {
  for (const Point entry : feard1::arrivals) {
    SCOPED_TRACE(testing::Message() << "at " << entry.x << "," << entry.y);
    // Nothing is handed to him between entries, so the light must stay in his hand, at the same
    // offset, from one to the next.
    enter(SceneId::Feard1, entry);
    EXPECT_LT(walkScene().dood.scaleX, 0);
    EXPECT_EQ(flashlight().position(), entry + Point(-40, -16));
  }
}

// Every way in keeps the light in his hand, but a hall entered without it still stands, in plain dark.
TEST_F(EntryHall, WithNothingInHandItIsPlainDarkAndStillWalks) {
  // The fixture gave him the light, so it has to go before the hall is entered again.
  world().handOver();
  enter(SceneId::Feard1, feard1::fromCellar);
  const Clip* lit = find("lightmask2"_art);
  // A mask that is absent and one that is hidden both count as no light.
  EXPECT_TRUE(!lit || !lit->visible);
  const Clip* dark = find("dark"_art);
  ASSERT_TRUE(dark && dark->visible);
  EXPECT_EQ(walkTo({480, 352}), Stopped::Arrived);
}

}  // namespace
}  // namespace zv
