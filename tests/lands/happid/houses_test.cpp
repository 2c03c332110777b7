/*
 * Tests the three Happid houses: the clarinet under the bed, the king's song and his chalice, and
 * Harry on the cellar stairs. Each visit starts from the same spot by the world's flags, so a test
 * sets those flags first and then enters to see what the house makes of them.
 */
#include "lands/happid/houses_player.h"
#include "support/arrange.h"

namespace zv {
namespace {

class HappidHouses : public GameTest {
 protected:
  void visit(SceneId house) { enter(house, {400, 552}); }

  // Needs Harry's balloon 1 to be up; his run follows its closing, and 16 frames see it through.
  void letHarryRun() {
    ASSERT_EQ(infoBalloon(), 1);
    closeBalloon();
    frames(16);
  }
};

TEST_F(HappidHouses, TheClarinetComesOutOnlyWhenTheBedIsPushedOffIt) {
  visit(SceneId::HapHouse1);
  EXPECT_EQ(talkTo("hapshadhouse"_art), 21);
  EXPECT_FALSE(find("Arrow"_art));

  takeClarinet(*this);
  EXPECT_TRUE(world().hasclarinet);
  EXPECT_EQ(find("hhbedshad"_art)->position(), find("hhouse1bed"_art)->position());
  EXPECT_FALSE(touching(*find("hhouse1bed"_art), *find("hhobj1"_art)));
  EXPECT_EQ(talkTo("hapshadhouse"_art), 45);
}

TEST_F(HappidHouses, AnItemLeftWhereTheBedStandsIsFoundBesideIt) {
  // Remembered at x 300, where the bed now stands, the heart must turn up 68 points to the right,
  // clear of it.
  world().inventoryremember = {{SceneId::HapHouse1, ItemId::Heart, 300, 320, "heart of peace!"}};
  visit(SceneId::HapHouse1);
  EXPECT_EQ(find("heart"_art)->position(), Point(368, 320));
}

TEST_F(HappidHouses, TheKingAsksForHisSongAndAsksAgainAfterALoss) {
  for (const auto& [tries, offer] : {std::pair{0, 22}, {1, 23}}) {
    world().haptries = tries;
    visit(SceneId::HapHouse2);
    EXPECT_FALSE(find("hapc"_art));
    EXPECT_EQ(talkTo("happidking"_art), offer);
    EXPECT_TRUE(world().songscreenup);
    // ElementsAre allows exactly one entry, so asking again in the second round must not add the
    // quest twice.
    EXPECT_THAT(world().quests, ElementsAre(QuestId::HappidSong));
  }
}

TEST_F(HappidHouses, AfterTheWinHeDancesAndLeavesHisChalice) {
  pickStartingLineUps(world());
  world().wonhapsong = true;
  visit(SceneId::HapHouse2);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::HappidSong));
  // Frame 1 must not show at any time in the 40 frames.
  EXPECT_FALSE(until([this] { return find("happidking"_art)->currentFrame() == 1; }, 40));
  walkOnto("hapc"_art);
  EXPECT_TRUE(world().hashapc);
  EXPECT_EQ(talkTo("happidking"_art), 383);
  EXPECT_FALSE(world().songscreenup);
}

TEST_F(HappidHouses, HarryRunsAwayFromThePlayerAndHisNewPlaceIsKeptAtOnce) {
  // He runs to the side away from the player: approached from x 440 he ends at 648, from 640 at
  // 376.
  for (const auto& [from, runsTo] : {std::pair{Point{440, 320}, 648}, {{640, 320}, 376}}) {
    // Forgets the first run, or Harry would already have moved in the second round.
    world().init();
    visit(SceneId::HapHouse3);
    walkTo(from);
    walkOnto("harry"_art);
    letHarryRun();
    EXPECT_EQ(world().harryx, runsTo);
    EXPECT_THAT(world().quests, ElementsAre(QuestId::LightTheCellar));
    EXPECT_EQ(talkTo("harry"_art), 240);
  }
}

TEST_F(HappidHouses, SomebodyOnTheStairsWhenHarryLeavesCanWalkOffButNotBackOn) {
  visit(SceneId::HapHouse3);
  // This spot is on the stairs, which close to a player without a light once Harry has left them.
  walkTo({544, 248});
  walkOnto("harry"_art);
  letHarryRun();
  EXPECT_EQ(walkTo({544, 400}), Stopped::Arrived);
  EXPECT_EQ(walkOnto("hhouse3spec"_art), Stopped::Balloon);
  EXPECT_EQ(infoBalloon(), 17);
}

TEST_F(HappidHouses, TheFlashlightLeadsDownTheStairs) {
  // `fromstairs` overrides the usual entry point, so he stands at the stairs and not at {400,
  // 552}.
  world().foundharry = world().fromstairs = true;
  world().harryx = 648;
  carry(ItemId::Flashlight, {-40, -16});
  visit(SceneId::HapHouse3);
  EXPECT_EQ(place(), Point(528, 328));
  EXPECT_EQ(walkOnto("hhouse3spec"_art), Stopped::Scene);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::LightTheCellar));
}

}  // namespace
}  // namespace zv
