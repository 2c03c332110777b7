/*
 * Follows the farm's two errands from request to reward, once by touch and once by pad. The
 * constructor prepares the world and enters the farm, so each test begins there with the music
 * test passed. The games themselves are left to the players in farm_player, while the tests check
 * quests, balloons and what remains after leaving and coming back.
 */
#include "drive/thumb.h"
#include "lands/home/farm_player.h"

namespace zv {
namespace {

class Farm : public GameTest, public testing::WithParamInterface<bool> {
 protected:
  Farm() {
    world().musictest = world().pickupreminder = true;
    // Set before entering, so the first scene already runs in the control mode under test.
    world().dpadcontrol = GetParam();
    enter(SceneId::Farm, {440, 80});
  }
};

TEST_P(Farm, CombingTheMusEarnsTheMusjuiceOnce) {
  EXPECT_EQ(talkTo("mus"_art), 27);
  EXPECT_EQ(talkTo("mus"_art), 0);
  EXPECT_EQ(talkTo("farmer"_art), 26);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::CombMus));
  // The farmer's request is what makes the mus worth a visit: she was silent on the second talk
  // above, and the remaining mark is now checked at this spot.
  EXPECT_EQ(find("qmark"_art)->position(), Point(304, 304));
  EXPECT_EQ(talkTo("farmer"_art), 0);

  // A go can be lost to a quick crowd, so up to three are allowed. Talking to her again starts
  // each one.
  for (int go = 0; go < 3 && !world().fleakwin; ++go) {
    ASSERT_EQ(talkTo("mus"_art), 32);
    ASSERT_EQ(balloon(), 33);
    playFleaCombing(*this);
  }
  ASSERT_EQ(world().scene, SceneId::Farm);
  EXPECT_EQ(place(), Point(360, 376));
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  EXPECT_THAT(sounds(), Not(Contains("farmtheme")));
  ASSERT_EQ(listen(), 30);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::CombMus));
  EXPECT_THAT(world().completedgames, ElementsAre(MinigameId::FleaCombing));
  EXPECT_FALSE(find("qmark"_art));
  EXPECT_EQ(talkTo("mus"_art), 0);
  EXPECT_EQ(talkTo("farmer"_art), 31);

  walkOnto("musjuice"_art);
  EXPECT_EQ(world().inventory, ItemId::Musjuice);
  EXPECT_FALSE(find("Arrow"_art));
  // Goes out and back with the juice in hand: the farm must neither repeat the news nor lay out a
  // second juice.
  ASSERT_EQ(walkOut(SceneId::Castle), Stopped::Scene);
  ASSERT_EQ(walkOut(SceneId::Farm), Stopped::Scene);
  EXPECT_EQ(balloon(), 0);
  EXPECT_THAT(world().inventoryremember, IsEmpty());
}

TEST_P(Farm, ThePeelTossEarnsTheBanjoWhichWaitsUntilItIsTaken) {
  ASSERT_EQ(walkOut(SceneId::Farmhouse), Stopped::Scene);
  ASSERT_EQ(talkTo("gramps"_art), 90);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::PeelToss));
  ASSERT_EQ(listen(), 95);
  // Declining counts as having been asked, so the next talk gives 91 instead of 90.
  tapOn(*find("nope"_art));
  ASSERT_EQ(talkTo("gramps"_art), 91);

  winPeelToss(*this);
  ASSERT_EQ(world().scene, SceneId::Farmhouse);
  ASSERT_EQ(listen(), 92);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::PeelToss));
  EXPECT_THAT(world().completedgames, ElementsAre(MinigameId::PeelToss));
  EXPECT_TRUE(find("Arrow"_art));
  EXPECT_EQ(talkTo("gramps"_art), 93);

  // Leaves the banjo lying. On return the arrow is gone and the banjo is not yet owned, but it can
  // still be picked up.
  ASSERT_EQ(walkOut(SceneId::Farm), Stopped::Scene);
  ASSERT_EQ(walkOut(SceneId::Farmhouse), Stopped::Scene);
  EXPECT_EQ(balloon(), 0);
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_FALSE(world().hasbanjo);
  walkOnto("banjo"_art);
  EXPECT_TRUE(world().hasbanjo);
  EXPECT_THAT(texts(), Contains("Banjo!"));
}

TEST_P(Farm, TheMusNeverWagsHerTailIntoSomebodyBehindHer) {
  ASSERT_EQ(walkOut(SceneId::Farmhouse), Stopped::Scene);
  const Clip& mus = *find("mus"_art);
  ASSERT_EQ(walkTo({728, 360}), Stopped::Arrived);
  ASSERT_TRUE(until([&] { return mus.currentFrame() == 25; }));  // her tail is at rest
  Thumb thumb(*this);
  // Steers left each time it is polled, so he keeps pressing towards her while contact is tested.
  const auto caught = [&] {
    thumb.steer(place(), {-1, 0});
    return touching(walkScene().dood, mus);
  };
  // One full run of her animation, so each position of the tail gets its chance to touch him.
  EXPECT_FALSE(until(caught, mus.totalFrames()));
}

// The generator names the two runs ByPad and ByTouch in the test output instead of numbering them.
INSTANTIATE_TEST_SUITE_P(, Farm, testing::Bool(),
                         [](const auto& test) { return test.param ? "ByPad" : "ByTouch"; });

}  // namespace
}  // namespace zv
