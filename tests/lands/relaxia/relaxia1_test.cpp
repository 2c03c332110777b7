/*
 * Checks the fall into Relaxia1 and what it leaves behind in the world: the finished quest, the
 * unlocked replay, the hint and any item at the landing place. The later tests cover the falling
 * junk, what the Relaxians say and the ways out of Relaxia2. Scenes are entered directly, so each
 * test first sets the world flags and quests that its scene should find.
 */
#include "lands/relaxia/relaxia1.h"

#include "lands/relaxia/relaxia2.h"
#include "shell/chalices.h"
#include "support/menu_touches.h"

namespace zv {
namespace {

using enum SceneId;

constexpr Point onThePillow{480, 256};
// The tests step to one frame short of this and then over it, so a change in the length of the
// fall shows up as a failure on either side.
constexpr int fallFrames = 18;

class Landing : public GameTest {
 protected:
  // The quest is open before each test, as it would be after a jump into the pit.
  Landing() { world().addQuest(QuestId::ReachPitBottom); }

  void fallIn() { enter(Relaxia1, relaxia1::fromThePit); }
  bool falling() { return dynamic_cast<relaxia1&>(scene()).falling(); }
  // Counts instead of looking for one, so a hint added twice shows as 2.
  long hints() { return std::ranges::count(world().oraclespeech, chaliceInfo(Land::Relaxia).hint); }
  // Exactly one entry: a quest completed twice would read as not done.
  bool questDone() { return std::ranges::count(world().completedquests, QuestId::ReachPitBottom) == 1; }
};

TEST_F(Landing, HeFallsOutOfThePitOntoThePillowAndTheFallUnlocksItsReplay) {
  fallIn();
  frames(fallFrames - 1);
  EXPECT_TRUE(falling());
  EXPECT_FALSE(questDone()) << "he is not at the bottom yet";
  EXPECT_EQ(std::ranges::count(sounds(), "rfall"), 1);
  frames();
  EXPECT_FALSE(falling());
  EXPECT_EQ(place(), onThePillow);
  EXPECT_TRUE(questDone());
  EXPECT_THAT(world().quests, Not(Contains(QuestId::ReachPitBottom)));
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  EXPECT_THAT(sounds(), Contains("mgunlocked"));
  EXPECT_EQ(hints(), 1);

  relaunch();  // the unlock was written as it happened
  EXPECT_THAT(world().completedgames, Contains(MinigameId::BottomlessPit));
}

TEST_F(Landing, ALaterFallLandsAgainWithoutAnnouncingOrAddingAnything) {
  fallIn();
  frames(fallFrames);
  // Enters the scene anew from the pit, with the quest already completed and the replay unlocked
  // by the first fall.
  fallIn();
  frames(fallFrames);
  EXPECT_EQ(place(), onThePillow);
  EXPECT_THAT(texts(), Not(Contains("MINIGAME UNLOCKED")));
  EXPECT_EQ(hints(), 1);
  EXPECT_EQ(std::ranges::count(world().completedquests, QuestId::ReachPitBottom), 1);
}

// A record may hold any point above the screen, and a change of art may move the pit's mouth.
TEST_F(Landing, AFallFromAnyHeightEndsOnThePillowWithTheMenuBack) {
  // From -600 he has 856 points to drop within the 60 frames allowed. The exact comparison below
  // means he may not overshoot the pillow, whatever height he starts from.
  for (const double y : {-1.0, -40.0, -600.0}) {
    SCOPED_TRACE(y);
    enter(Relaxia1, {480, y});
    ASSERT_TRUE(until([this] { return !falling(); }, 60));
    EXPECT_EQ(place(), onThePillow);
    openMenu(*this);
    closeMenu(*this);
  }
}

TEST_F(Landing, AnItemWhereHeLandsIsMovedBesideHimAsHeLands) {
  enter(Relaxia1, {880, 320});
  scene().end();
  // The item lies 8 points left of and 8 above the landing point, so he would come down on it.
  world().inventoryremember.push_back({Relaxia1, ItemId::Magnet, 472, 248, "Magnet!"});
  fallIn();
  frames(fallFrames - 1);
  EXPECT_EQ(world().items.clip(ItemId::Magnet).position(), (Point{472, 248})) << "moved before he got there";
  frames();
  // It moves 32 points left and 8 up, which puts it 40 to the left of where he stands. The
  // remembered x has to follow, not just the clip.
  EXPECT_EQ(world().items.clip(ItemId::Magnet).position(), (Point{440, 240}));
  EXPECT_EQ(world().inventoryremember.back().objx, 440);
}

TEST_F(Landing, ATapOnWhatHeCarriesWhileHeFallsDropsNothing) {
  carry(ItemId::Magnet, {16, -16});
  fallIn();
  // Four of the 18 frames, so the tap comes in mid-air; the wait after it runs on past the
  // landing.
  frames(4);
  tapOn(*world().carriedClip());
  frames(fallFrames);
  EXPECT_EQ(world().inventory, ItemId::Magnet);
  // The item keeps its offset from him through the fall and ends at (496, 240).
  EXPECT_EQ(world().carriedClip()->position(), (onThePillow + Point{16, -16}));
}

// Through the cave, before any fall: the hint comes, but only the fall itself reaches the bottom of the pit.
TEST_F(Landing, ComingInByTheCaveLeavesThePitsQuestToTheFall) {
  // Takes away the quest that the fixture opened, since someone who comes by the cave has not
  // jumped.
  world().quests.clear();
  enter(Relaxia2, relaxia2::arrivals[5]);
  ASSERT_EQ(walkOut(Relaxia1), Stopped::Scene);
  EXPECT_EQ(hints(), 1);
  EXPECT_FALSE(questDone());

  world().addQuest(QuestId::ReachPitBottom);  // as the pit gives it when he jumps
  fallIn();
  frames(fallFrames);
  EXPECT_TRUE(questDone());
  EXPECT_THAT(world().quests, Not(Contains(QuestId::ReachPitBottom)));
  // The hint from the cave visit is not added a second time by the fall.
  EXPECT_EQ(hints(), 1);
}

TEST_F(Landing, OnceTheChaliceIsTakenTheHintStaysGone) {
  world().hasrelaxianchalice = true;
  fallIn();
  frames(fallFrames);
  EXPECT_EQ(hints(), 0);
}

TEST_F(Landing, TheJunkFallsIntoTheBasketAndHangsWhileABalloonIsOpen) {
  enter(Relaxia1, {880, 320});
  const auto lowest = [this] {
    // Starts above all the junk so that the first piece replaces it. As y grows downwards, the
    // largest y is the lowest piece.
    double y = -1000;
    for (const ArtName junk :
         {"anchor"_art, "lawnmower"_art, "tbone"_art, "musfall"_art, "dacofall"_art, "carrot"_art,
          "hotdog"_art, "happid"_art, "chicken"_art, "cake"_art, "mellon"_art}) {
      // Dereferenced at once, so each piece named here must be in the scene.
      y = std::max(y, find(junk)->y);
    }
    return y;
  };
  frames(10);
  const double y = lowest();
  // The lowest piece starts at -256 and falls 8 points a frame: after 10 frames it is at -176.
  EXPECT_EQ(y, -256 + 8 * 10);
  scene().balloons.say(328_balloon);
  frames(10);
  EXPECT_EQ(lowest(), y);
}

TEST_F(Landing, TheRelaxiansSayOtherThingsOnceTheSongIsWon) {
  struct Row {
    SceneId scene;
    Point from;
    std::size_t which;
    int before, after;
  };
  // Each row gives the scene, where he enters, which Relaxian he talks to, and the balloon before
  // and after the win. The second one in Relaxia1 says 328 either way.
  const Row rows[] = {
      {Relaxia1, {880, 320}, 0, 327, 331},
      {Relaxia1, {880, 320}, 1, 328, 328},
      {Relaxia2, {80, 320}, 0, 329, 333},
      {Relaxia2, {80, 320}, 1, 330, 332},
  };
  for (const Row& row : rows) {
    for (const bool won : {false, true}) {
      world().wonrelaxsong = won;
      enter(row.scene, row.from);
      EXPECT_EQ(talkTo("relaxian"_art, row.which), won ? row.after : row.before)
          << row.scene << " " << row.which;
    }
  }
}

TEST_F(Landing, EveryWayOutOfTheHubLeadsWhereItShould) {
  struct Row {
    SceneId to;
    Point entry;
  };
  const Row rows[] = {
      {Relaxia3, {480, 560}}, {Relaxia4, {480, 560}}, {Relaxia1, {880, 320}},
      {Cave, {80, 320}},      {Relaxia5, {480, 80}},  {Relaxia6, {480, 80}},
  };
  for (const Row& row : rows) {
    // Walking out leaves the hub, so each row starts in it again.
    enter(Relaxia2, {480, 232});
    EXPECT_EQ(walkOut(row.to), Stopped::Scene) << row.to;
    EXPECT_EQ(world().scene, row.to);
    // Only a WalkScene has a place to compare; for another kind of scene, reaching it is enough.
    if (dynamic_cast<WalkScene*>(&scene())) {
      EXPECT_EQ(place(), row.entry) << row.to;
    }
  }
}

}  // namespace
}  // namespace zv
