/*
 * Tests the cafe, where the player carries dishes from a belt to the guests and wins the pass
 * after three courses. The host's talk starts the game, and it ends by the quit button, by a belt
 * that fills up to the kitchen, or by a win; while it runs, both doors are shut. Tests read the
 * game's own state through game() and act through walking and tapping, with helpers such as
 * serveCourses playing whole rounds. World flags outlive a visit, so what the host says depends on
 * talkedcafe and woncafe from earlier ones.
 */
#include "lands/eaternia/eaternia5.h"

#include "drive/thumb.h"
#include "lands/eaternia/cafe_player.h"
#include "menus/saving.h"

namespace zv {
namespace {

constexpr Point fromTheHall{480, 560}, fromTheOvens{480, 80};
constexpr Point quitButton{40, 600};

class Cafe : public GameTest {
 protected:
  Cafe() { enter(SceneId::Eaternia5, fromTheHall); }

  // Looks the game up in the current scene on each call, so it stays right after a new enter. The
  // reference cast throws if another scene is up.
  const CafeGame& game() { return dynamic_cast<const eaternia5&>(scene()).game(); }
  int talkToHost() { return talkTo("eat5host"_art); }
  bool quitShows() { return find("nope"_art) != nullptr; }
  // Null while his hands are empty. Otherwise hasone is the index of the dish he holds.
  const Clip* held() {
    const CafeGame& cafe = game();
    return cafe.hasone ? &cafe.dish(*cafe.hasone) : nullptr;
  }
  // The first that comes, whatever it is.
  void takeADish() {
    // Takes his stand to the right of the belt and keeps pushing left until a dish ends up in his
    // hands, for up to 4000 frames.
    ASSERT_EQ(walkTo({264, 224}), Stopped::Arrived);
    Thumb thumb(*this);
    ASSERT_TRUE(until(
        [&] {
          thumb.steer(place(), {-1, 0});
          return held() != nullptr;
        },
        4000));
  }
};

TEST_F(Cafe, TheFirstTalkGivesTheQuestAndSetsTheFirstCourseBehindItsBalloon) {
  // Uses walkOnto and not talkTo, so that the balloon stays open while the checks below look at
  // the room behind it.
  ASSERT_NE(walkOnto("eat5host"_art), Stopped::NoWay);
  EXPECT_EQ(balloon(), 357);
  EXPECT_TRUE(world().talkedcafe);
  EXPECT_THAT(world().quests, Contains(QuestId::ServeCafe));
  EXPECT_TRUE(find("coursecount"_art));
  EXPECT_EQ(findAll("eaternia5bal"_art).size(), 3u);
  EXPECT_THAT(sounds(), Contains("newcourse"));
  EXPECT_TRUE(quitShows());
  closeBalloon();

  // Asked again while it runs, he says how it goes, once, and the game goes on.
  const int course = game().course;
  // He has to step away from the host before each talk, so that it counts as a new contact. The
  // second one stays silent with 0.
  walkTo({400, 520});
  EXPECT_EQ(talkToHost(), 358);
  walkTo({400, 520});
  EXPECT_EQ(talkToHost(), 0);
  EXPECT_EQ(game().course, course);
  EXPECT_TRUE(game().startgame);
  EXPECT_TRUE(find("qmark"_art));
}

TEST_F(Cafe, BothDoorsAreShutWhileTheGameRunsAndOpenAfterAQuit) {
  talkToHost();
  for (const SceneId door : {SceneId::Eaternia4, SceneId::Eaternia3}) {
    walkOut(door);
    EXPECT_EQ(listen(), 362);
    EXPECT_EQ(world().scene, SceneId::Eaternia5);
  }
  tap(quitButton);
  EXPECT_FALSE(game().startgame);
  EXPECT_FALSE(quitShows());
  EXPECT_THAT(sounds(), Contains("closespeech"));

  // Only the way south says that the player comes from the cafe and not up from the pit.
  for (const auto& [door, cleared] : {std::pair{SceneId::Eaternia3, false}, {SceneId::Eaternia4, true}}) {
    // Each round needs its own visit, since the walk out ends in the next scene. The flag is set
    // after entering, so only the door can have cleared it.
    enter(SceneId::Eaternia5, fromTheOvens);
    world().fromtbp = true;
    EXPECT_EQ(walkOut(door), Stopped::Scene);
    EXPECT_EQ(world().fromtbp, !cleared);
  }
}

TEST_F(Cafe, AHeldDishStaysInHisHandsWhenAShutDoorOrAnItemOnTheFloorPutsHimBack) {
  world().inventoryremember.push_back({SceneId::Eaternia5, ItemId::Calculator, 480, 400, "calculator!"});
  enter(SceneId::Eaternia5, fromTheHall);
  talkToHost();
  takeADish();
  walkTo({320, 224});  // away from the return belt, where it would be let go
  // Where he stands, which way he pushes and where he must be in the end. By the door he stays at
  // (480, 560); by the item he keeps one step of 8, from y 456 to 448.
  struct PutBack {
    Point stand, way, stop;
  };
  for (const auto& [stand, way, stop] : {PutBack{{480, 560}, {0, 1}, {480, 560}},      // by the shut door
                                         PutBack{{480, 456}, {0, -1}, {480, 448}}}) {  // by the item
    walkTo(stand);
    ASSERT_EQ(place(), stand);
    // The dish's place relative to him. If he were moved back without it, this difference would
    // change.
    const Point inHands = held()->position() - place();
    Thumb thumb(*this);
    // Four steps are enough to reach either obstacle; a balloon ends the push sooner.
    for (int step = 0; step < 4 && balloon() == 0; ++step) {
      thumb.steer(place(), way);
      frames();
    }
    thumb.lift();
    listen();
    EXPECT_EQ(place(), stop);
    EXPECT_EQ(held()->position() - place(), inHands) << "put back from " << stand;
  }
}

TEST_F(Cafe, AQuitLeavesTheDishesWhereTheyLieUntilTheHostRestartsTheGame) {
  talkToHost();
  takeADish();
  // Gives the belt time to bring more dishes, so that the quit has some to leave lying.
  frames(100);
  tap(quitButton);
  EXPECT_FALSE(held());
  EXPECT_FALSE(find("coursecount"_art) || find("eaternia5bal"_art));
  // Counts the dishes that are out of their resting place, whether on the belt or put down.
  const auto out = [this] {
    int count = 0;
    for (int index = 0; index < CafeGame::dishCount; ++index) count += !game().atRest(index);
    return count;
  };
  const int left = out();
  EXPECT_GT(left, 0);
  frames(60);
  // The count holds over 60 frames, so no further dish comes out after the quit.
  EXPECT_EQ(out(), left);

  EXPECT_EQ(talkToHost(), 358);
  // The restart clears the floor and goes back to course 1 with its delay of 32.
  EXPECT_EQ(out(), 0);
  EXPECT_EQ(game().course, 1);
  EXPECT_EQ(game().delayfactor, 32);
  EXPECT_TRUE(quitShows());
}

TEST_F(Cafe, AnOverflowStopsTheGameWithATipWhenTheQueueReachesTheKitchen) {
  talkToHost();
  letTheBeltOverflow(*this);
  EXPECT_EQ(balloon(), 360);
  EXPECT_THAT(sounds(), Contains("beltover"));
  EXPECT_FALSE(quitShows() || find("eaternia5bal"_art));

  // Each dish waits just short of the one before it, and the first never passes the belt's end.
  std::vector<double> waiting;
  for (int index = 0; index < CafeGame::dishCount; ++index) {
    if (!game().atRest(index)) waiting.push_back(game().dish(index).x);
  }
  // Largest x first, which puts the dish at the belt's end in front.
  std::ranges::sort(waiting, std::greater());
  // Needed before the code below reads six entries and then the seventh.
  ASSERT_GE(waiting.size(), 7u);
  // The sixth had just moved up to 8 when it met one that could not leave the kitchen.
  EXPECT_THAT(std::vector(waiting.begin(), waiting.begin() + 6), ElementsAre(208, 168, 128, 88, 48, 0));
  // The seventh is still left of the stage's edge, in the kitchen. That is what ends the game.
  EXPECT_LT(waiting[6], 0);
  closeBalloon();
  EXPECT_EQ(talkToHost(), 358);
  EXPECT_TRUE(game().startgame);
}

TEST_F(Cafe, EveryStartOfAGameLeavesWhatHeCarriesWhereItIs) {
  const Point offset{16, -16};
  // Enters with an item in hand, starts a game in the way given, and checks that the item now lies
  // on the floor at the place the world remembers.
  const auto startWith = [&](auto&& start) {
    carry(ItemId::Calculator, offset);
    enter(SceneId::Eaternia5, fromTheHall);
    start();
    EXPECT_FALSE(world().carrying());
    ASSERT_EQ(world().inventoryremember.size(), 1u);
    const DroppedItem& left = world().inventoryremember[0];
    EXPECT_EQ(left.scene, SceneId::Eaternia5);
    EXPECT_EQ(find("calc"_art)->position(), left.place());
    // The next round expects exactly one remembered item, so this one must go.
    world().inventoryremember.clear();
  };
  // The first talk gives 357 and the later ones 358, because talkedcafe stays set from one visit
  // to the next.
  startWith([&] { EXPECT_EQ(talkToHost(), 357); });
  startWith([&] { EXPECT_EQ(talkToHost(), 358); });
  startWith([&] {
    tap(quitButton);
    // Puts the item back in his hands after the quit, so that the host's restart has something to
    // lay down.
    carry(ItemId::Calculator, offset);
    EXPECT_EQ(talkToHost(), 358);
  });
}

TEST_F(Cafe, WhileTheGameRunsAnItemOnTheFloorIsInHisWay) {
  world().inventoryremember.push_back({SceneId::Eaternia5, ItemId::Calculator, 480, 400, "calculator!"});
  enter(SceneId::Eaternia5, fromTheHall);
  talkToHost();
  walkTo({480, 456});
  Thumb thumb(*this);
  for (int step = 0; step < 10; ++step) {
    thumb.steer(place(), {0, -1});
    frames();
  }
  // The item lies at y 400, and ten pushes from 456 must leave him at least 24 points short of it,
  // without picking it up.
  EXPECT_GE(place().y, 424);
  EXPECT_FALSE(world().carrying());
}

TEST_F(Cafe, ThreeCoursesLayThePassAndTheUnlockWaitsForTheBalloonToClose) {
  talkToHost();
  ASSERT_TRUE(serveCourses(*this));
  EXPECT_EQ(balloon(), 361);
  EXPECT_TRUE(world().woncafe);
  EXPECT_THAT(world().completedquests, Contains(QuestId::ServeCafe));
  EXPECT_FALSE(find("qmark"_art) || quitShows());
  EXPECT_TRUE(find("Arrow"_art));
  EXPECT_THAT(world().inventoryremember,
              ElementsAre(DroppedItem{SceneId::Eaternia5, ItemId::Pass, 480, 320, "partopian pass!"}));
  // The win balloon is still open, and the announcement has to wait for it.
  EXPECT_THAT(texts(), Not(Contains("MINIGAME UNLOCKED")));

  // Noted now, to be compared with the place the autosave gives back after the relaunch.
  const Point wonAt = place();
  closeBalloon();
  frames();
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  EXPECT_THAT(sounds(), Contains("mgunlocked"));
  relaunch();
  // After the relaunch the win, the pass on the floor and his place can come from nowhere but the
  // autosave.
  ASSERT_TRUE(restoreGame(world(), world().AUTOSAVE));
  EXPECT_TRUE(world().woncafe);
  EXPECT_THAT(world().completedquests, Contains(QuestId::ServeCafe));
  EXPECT_EQ(world().inventoryremember.size(), 1u);
  EXPECT_EQ(world().returnPoint(), wonAt);
  EXPECT_EQ(world().loadscene, SceneId::Eaternia5);
}

TEST_F(Cafe, AfterTheWinTheHostOnlyPraisesOnceAVisitAndThePassWaits) {
  talkToHost();
  serveCourses(*this);
  listen();
  frames();
  takePass(*this);
  EXPECT_FALSE(find("Arrow"_art));
  // A tap on the carried item lays it down, and it is then remembered under a slightly different
  // name from the one it was first laid with.
  tapOn(*world().carriedClip());
  EXPECT_EQ(world().inventoryremember.back().itemname, "partopia pass!");

  // Two visits show that the silence after the first praise lasts for one visit only, and that a
  // won cafe starts no new game.
  for (int visit = 0; visit < 2; ++visit) {
    enter(SceneId::Eaternia5, fromTheHall);
    EXPECT_TRUE(find("pass"_art));
    EXPECT_FALSE(find("qmark"_art) || find("Arrow"_art));
    EXPECT_EQ(talkToHost(), 359);
    walkTo({400, 520});
    EXPECT_EQ(talkToHost(), 0);
    EXPECT_FALSE(game().startgame);
  }
}

TEST_F(Cafe, ASecondWinUnlocksNothingNew) {
  // Unlocked before the win, so the win itself has nothing to announce.
  world().unlock(MinigameId::Cafe);
  talkToHost();
  serveCourses(*this);
  listen();
  frames();
  EXPECT_THAT(texts(), Not(Contains("MINIGAME UNLOCKED")));
  EXPECT_THAT(sounds(), Not(Contains("mgunlocked")));
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

TEST_F(Cafe, TheRoadThroughIsALossAWinAndThePassByThePad) {
  world().setPadControl(true);
  enter(SceneId::Eaternia5, fromTheOvens);
  // The loss comes first, to show that a failed game leaves the cafe winnable and sets no win
  // flag.
  loseServingGame(*this);
  EXPECT_FALSE(world().woncafe);
  winServingGame(*this);
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  takePass(*this);
  EXPECT_EQ(walkOut(SceneId::Eaternia4), Stopped::Scene);
  // The pass must still be in his hand after the scene has changed.
  EXPECT_EQ(world().inventory, ItemId::Pass);
}

// A child sees the belt a quarter of a second late and aims up to 16 points off. Of twenty such children,
// fifteen or more should win within five games, and somebody who does nothing loses (tested above).
TEST_F(Cafe, MostChildrenWinWithinFiveGames) {
  constexpr int children = 20;
  int winners = 0, firstTime = 0;
  for (std::uint64_t seed = 1; seed <= children; ++seed) {
    // Makes each child a newcomer: a win or a talk left from the last one would change what the
    // host does, and the pass would still lie on the floor.
    world().woncafe = world().talkedcafe = false;
    world().inventoryremember.clear();
    enter(SceneId::Eaternia5, fromTheHall);
    const Waiter child{.seed = seed, .lag = 6, .aimError = 16};
    bool won = false;
    for (int game = 0; game < 5 && !won; ++game) {
      // A lost game leaves its tip open, which has to be closed before the host can be asked
      // again.
      if (balloon() != 0) closeBalloon();
      talkToHost();
      won = serveCourses(*this, child);
      // Adds 1 only for a win in the very first game, which is reported but not required.
      firstTime += won && game == 0;
    }
    winners += won;
  }
  RecordProperty("winners", winners);
  std::cout << "cafe: " << winners << " of " << children << " children win within five games, " << firstTime
            << " at the first\n";
  EXPECT_GE(winners, 15);
}

}  // namespace
}  // namespace zv
