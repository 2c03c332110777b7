/*
 * Follows the errand in Relaxia3: the talk opens the tank, the tank leads to the chamber, and
 * winning there lays the magnet beside it. The helpers take him through in order, intoTheTank
 * first and playTheChamber from the balloon that greets him there. They assert inside themselves,
 * which only returns from the helper, so callers wrap them in ASSERT_NO_FATAL_FAILURE to stop the
 * test as well.
 */
#include "lands/relaxia/relaxia3.h"

#include "lands/relaxia/chamber_player.h"
#include "lands/relaxia/thought_chamber.h"
#include "support/game_test.h"

namespace zv {
namespace {

using enum SceneId;

// The balloons the Relaxian opens: at the first talk, after a lost chamber, while the magnet lies
// there, and once it is taken.
constexpr int clearMyHead = 334;
constexpr int tryAgain = 335;
constexpr int takeTheMagnet = 336;
constexpr int afterwards = 340;

class DeptankTest : public GameTest {
 protected:
  void SetUp() override {
    world().musictest = true;
    world().pickupreminder = true;  // so a pick-up shows the item's name
  }

  int arrows() const { return static_cast<int>(findAll("Arrow"_art).size()); }
  // Into the tank by touches, and through the chamber: flinging every worry, or none.
  void throughTheChamber(bool clearIt) {
    ASSERT_NO_FATAL_FAILURE(intoTheTank());
    ASSERT_NO_FATAL_FAILURE(playTheChamber(clearIt));
  }
  void intoTheTank() {
    ASSERT_EQ(walkOnto("relaxia3spc"_art), Stopped::Scene);
    ASSERT_EQ(world().scene, Chamber);
    EXPECT_TRUE(world().indeptank);
  }
  // Expects to start in the chamber with its opening balloon up, and leaves him back in Relaxia3
  // with the closing one shut.
  void playTheChamber(bool clearIt) {
    closeBalloon();
    // The worries can be flung only once play has begun.
    ASSERT_TRUE(until([this] { return dynamic_cast<const ThoughtChamber&>(scene()).playing(); }, 200));
    if (clearIt) flickWorries(*this);
    // The same wait serves both endings: a win and a loss each open a balloon.
    ASSERT_TRUE(until([this] { return balloon() != 0; }, 800));
    closeBalloon();
    // The change of scene is checked after a further frame, not straight after closing.
    frames();
    ASSERT_EQ(world().scene, Relaxia3);
    EXPECT_EQ(place(), relaxia3::fromChamber);
  }
};

TEST_F(DeptankTest, TheRelaxianSendsHimIntoTheTankUntilTheChamberIsWonThenTheMagnetLiesBesideIt) {
  enter(Relaxia3, relaxia3::fromHub);
  EXPECT_NE(find("qmark"_art), nullptr);
  EXPECT_EQ(arrows(), 0);
  // Before the first talk the tank only blocks.
  EXPECT_EQ(walkOnto("relaxia3spc"_art), Stopped::Arrived);
  EXPECT_EQ(world().scene, Relaxia3);

  EXPECT_EQ(talkTo("relaxian"_art), clearMyHead);
  EXPECT_TRUE(world().talkeddeptank);
  EXPECT_THAT(world().quests, Contains(QuestId::ClearChamber));
  EXPECT_EQ(find("qmark"_art), nullptr);
  EXPECT_EQ(arrows(), 1);

  // A loss brings the question mark back and keeps the arrow, so the tank stays open for another
  // try.
  ASSERT_NO_FATAL_FAILURE(throughTheChamber(false));
  EXPECT_FALSE(world().wondeptank);
  EXPECT_NE(find("qmark"_art), nullptr);
  EXPECT_EQ(arrows(), 1);
  EXPECT_EQ(talkTo("relaxian"_art), tryAgain);
  EXPECT_EQ(find("qmark"_art), nullptr);

  ASSERT_NO_FATAL_FAILURE(throughTheChamber(true));
  EXPECT_TRUE(world().wondeptank && world().droppedmagnet);
  EXPECT_EQ(find("qmark"_art), nullptr);
  EXPECT_EQ(arrows(), 1);  // the one at the magnet
  const Clip* magnet = find("magnet"_art);
  ASSERT_NE(magnet, nullptr);
  EXPECT_EQ(magnet->position(), relaxia3::magnetPlace);
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  EXPECT_THAT(sounds(), Contains("mgunlocked"));
  EXPECT_THAT(world().completedgames, Contains(MinigameId::Deptank));
  EXPECT_THAT(world().completedquests, Contains(QuestId::ClearChamber));
  EXPECT_THAT(world().quests, Not(Contains(QuestId::ClearChamber)));
  // The saved copy must hold the reward too, not just the running world.
  EXPECT_EQ(world().AUTOSAVE.get<bool>("droppedmagnet"), true);

  EXPECT_EQ(talkTo("relaxian"_art), takeTheMagnet);
  // Won, the tank only blocks.
  EXPECT_EQ(walkOnto("relaxia3spc"_art), Stopped::Arrived);
  EXPECT_EQ(world().scene, Relaxia3);
  // Arrived rather than Scene: picking up the magnet happens here, and he stays in Relaxia3.
  ASSERT_EQ(walkOnto("magnet"_art), Stopped::Arrived);
  EXPECT_EQ(world().inventory, ItemId::Magnet);
  EXPECT_THAT(texts(), Contains("Magnet!"));
  EXPECT_TRUE(world().hasmagnet);
  EXPECT_EQ(arrows(), 0);
  EXPECT_EQ(talkTo("relaxian"_art), afterwards);
}

// What he carries goes into the tank unseen and is in his hands again beside it.
TEST_F(DeptankTest, TheCarriedItemGoesThroughTheChamberUnseen) {
  // Stands in for the first talk, without which the tank would only block him.
  world().talkeddeptank = true;
  carry(ItemId::Calculator, {16, -16});
  enter(Relaxia3, relaxia3::fromHub);
  ASSERT_NO_FATAL_FAILURE(intoTheTank());
  // Without a parent the clip is on no display, though he still carries the item.
  EXPECT_EQ(world().carriedClip()->parent(), nullptr);
  ASSERT_NO_FATAL_FAILURE(playTheChamber(false));
  EXPECT_EQ(world().inventory, ItemId::Calculator);
  ASSERT_NE(world().carriedClip()->parent(), nullptr);
  // The clip must stand at his new place plus the offset at which he holds it.
  EXPECT_EQ(world().carriedClip()->position(), relaxia3::fromChamber + world().carryOffset());
}

// The reward is laid once; a magnet still lying here shows without its arrow, and nothing is announced again.
TEST_F(DeptankTest, ALaterVisitFindsTheMagnetWhereItLayWithoutItsArrow) {
  // The state just after a won chamber, with droppedmagnet left unset, so the entry that follows
  // is the one that lays the magnet and unlocks the replay.
  world().talkeddeptank = world().indeptank = world().wondeptank = true;
  enter(Relaxia3, relaxia3::fromChamber);
  ASSERT_NE(find("magnet"_art), nullptr);
  // Leaves without taking the magnet, so the second entry has to find it as it was left.
  walkOut(Relaxia2);
  enter(Relaxia3, relaxia3::fromHub);
  frames();
  const Clip* magnet = find("magnet"_art);
  ASSERT_NE(magnet, nullptr);
  EXPECT_EQ(magnet->position(), relaxia3::magnetPlace);
  EXPECT_EQ(arrows(), 0);
  EXPECT_THAT(texts(), Not(Contains("MINIGAME UNLOCKED")));
  // Still one entry after two visits, so the unlock was not repeated.
  EXPECT_EQ(std::ranges::count(world().completedgames, MinigameId::Deptank), 1);
  EXPECT_EQ(talkTo("relaxian"_art), takeTheMagnet);
}

}  // namespace
}  // namespace zv
