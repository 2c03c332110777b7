#include "lands/partopia/clubext.h"

#include <limits>

#include "lands/partopia/dumpster_player.h"
#include "menus/saving.h"

namespace zv {
namespace {

constexpr Point fromTheTemple{80, 352}, fromTheClub{608, 344}, fromTheDumpster{200, 192};

class ClubOutside : public GameTest {
 protected:
  ClubOutside() { world().pickupreminder = true; }

  void arrive(Point at = fromTheTemple) { enter(SceneId::Clubext, at); }
  int flashlightsOnTheGround() const {
    return static_cast<int>(
        std::ranges::count(world().inventoryremember, ItemId::Flashlight, &DroppedItem::itemnumber));
  }
  bool has(QuestId quest) const { return std::ranges::count(world().quests, quest) > 0; }
  bool done(QuestId quest) const { return std::ranges::count(world().completedquests, quest) > 0; }
  std::optional<int> maxdacos() const { return world().SAVEGAME.get<int>("maxdacos"); }
  // Holds the thumb towards a point until a balloon opens.
  void pushToward(Point point) {
    press(point);
    until([this] { return balloon() != 0; }, 200);
    release();
  }
  // What comes of a step into the door: the balloon, and whether he was put back out of the doorway.
  int stepIntoTheDoor() {
    walkInto(clubext::clubDoor);
    return balloon();
  }
  // Goes on from the autosave, as a player does after the game was killed.
  void continueFromTheAutosave() {
    relaunch();
    ASSERT_TRUE(until([this] { return find("introbg"_art) != nullptr; }));
    tap({480, 80});
    frames();
    const Clip* button = find("_autosave"_art);
    ASSERT_TRUE(button);
    tapOn(*button);
    ASSERT_TRUE(until([this] { return world().scene == SceneId::Clubext; }, 100));
  }
  void wonDumpsterGame() {
    arrive();
    carry(ItemId::FashionMagazine, {0, -40});
    handOverMagazine(*this);
    winDumpsterGame(*this);
    ASSERT_EQ(world().scene, SceneId::Clubext);
  }
};

TEST_F(ClubOutside, EachAsksOnceAVisitAndTheDoorRefusesEveryStepWithoutAPass) {
  arrive();
  EXPECT_EQ(findAll("qmark"_art).size(), 2u);
  EXPECT_EQ(talkTo("buck"_art), 125);
  EXPECT_TRUE(has(QuestId::BringPass));
  EXPECT_EQ(talkTo("buck"_art), 0);
  EXPECT_EQ(talkTo("unpopperson"_art), 126);
  EXPECT_TRUE(has(QuestId::BringMagazine));
  EXPECT_EQ(findAll("qmark"_art).size(), 0u);
  EXPECT_EQ(talkTo("unpopperson"_art), 0);

  // The dumpster is only in the way while nobody has read the magazine.
  EXPECT_EQ(walkOnto("clubextspc"_art), Stopped::Arrived);
  EXPECT_EQ(world().scene, SceneId::Clubext);

  for (int step = 0; step < 2; ++step) {
    EXPECT_EQ(stepIntoTheDoor(), 365);
    EXPECT_FALSE(clubext::clubDoor.strictlyContains(place()));
    listen();
  }
  EXPECT_EQ(world().scene, SceneId::Clubext);
}

TEST_F(ClubOutside, TheMagazineSendsHimToTheDumpsterWhichAsksAnewEachTime) {
  arrive();
  carry(ItemId::FashionMagazine, {0, -40});
  ASSERT_NO_FATAL_FAILURE(handOverMagazine(*this));
  EXPECT_TRUE(done(QuestId::BringMagazine));
  EXPECT_TRUE(has(QuestId::FindOutfit));
  EXPECT_EQ(world().inventory, ItemId::None);
  EXPECT_TRUE(find("Arrow"_art));
  EXPECT_EQ(talkTo("unpopperson"_art), 306);

  for (int visit = 0; visit < 3; ++visit) {
    ASSERT_NO_FATAL_FAILURE(diveIntoDumpster(*this));
    EXPECT_EQ(balloon(), 128 + world().fashionquest);
    tap({920, 16});  // the quit
    frames();
    ASSERT_EQ(world().scene, SceneId::Clubext);
    EXPECT_EQ(place(), fromTheDumpster);
    EXPECT_TRUE(find("unpopperson"_art));
    EXPECT_TRUE(find("Arrow"_art));
  }
  ASSERT_NO_FATAL_FAILURE(loseDumpsterGame(*this));
  EXPECT_EQ(place(), fromTheDumpster);
  EXPECT_TRUE(find("unpopperson"_art));
  EXPECT_EQ(flashlightsOnTheGround(), 0);
}

// The figure or the magazine held out ahead of him may reach the person first, across or from below; either
// way he is shown the dumpster and told what to find there.
TEST_F(ClubOutside, TheMagazineSendsHimToTheDumpsterWhicheverOfThemTouchesFirst) {
  const struct {
    Point offset;  // of the magazine in his hands
    Point from, toward;
  } ways[] = {
      {{16, 16}, fromTheDumpster, {0, 200}},  // the figure, across
      {{-64, 8}, fromTheDumpster, {0, 216}},  // the magazine, across
      {{24, 16}, {88, 320}, {88, 0}},         // the figure, from below
      {{-64, -24}, {120, 330}, {120, 0}},     // the magazine, from below
  };
  for (const auto& [offset, from, toward] : ways) {
    arrive(from);
    carry(ItemId::FashionMagazine, offset);
    pushToward(toward);
    EXPECT_EQ(balloon(), 127) << from << toward;
    EXPECT_TRUE(world().talkedunpop);
    EXPECT_FALSE(world().carrying());
    EXPECT_TRUE(done(QuestId::BringMagazine));
    EXPECT_TRUE(has(QuestId::FindOutfit)) << from << toward;
    EXPECT_TRUE(find("Arrow"_art)) << from << toward;
    listen();
    EXPECT_EQ(talkTo("unpopperson"_art), 306);
    world().init();
  }
}

// The pass comes from the cafe in Eaternia. The figure or the pass held out ahead of him may reach the
// bouncer first, across or from above; the step into the doorway is its own test below.
TEST_F(ClubOutside, ThePassPaysTenDacosWhicheverOfThemTouchesFirstAndRaisesTheRecordOnlyAboveIt) {
  constexpr int brim = std::numeric_limits<int>::max();
  constexpr Point fromTheLeft{520, 456}, across{760, 456};
  const struct {
    Point offset;  // of the pass in his hands
    Point from;
    Point toward;
    int dacos, record;
    int dacosAfter;
    std::optional<int> recordAfter;
  } cases[] = {
      {{-40, 0}, fromTheLeft, across, 0, 0, 10, 10},            // the figure, across
      {{40, 0}, fromTheLeft, across, 0, 0, 10, 10},             // the pass, across
      {{-40, -16}, {656, 350}, {656, 600}, 0, 0, 10, 10},       // the figure, from above
      {{16, 56}, fromTheClub, {608, 600}, 0, 0, 10, 10},        // the pass, from above
      {{-40, 0}, fromTheLeft, across, 5, 25, 15, 25},           // below the record
      {{40, 0}, fromTheLeft, across, brim - 3, 0, brim, brim},  // a purse that cannot hold ten more
  };
  for (const auto& [offset, from, toward, dacos, record, dacosAfter, recordAfter] : cases) {
    world().dacos = dacos;
    world().keep("maxdacos", record);
    arrive(from);
    carry(ItemId::Pass, offset);
    pushToward(toward);
    EXPECT_EQ(balloon(), 364) << offset << from;
    EXPECT_TRUE(world().haspass);
    EXPECT_TRUE(done(QuestId::BringPass));
    EXPECT_EQ(world().inventory, ItemId::None);
    EXPECT_EQ(world().dacos, dacosAfter) << offset << from;
    EXPECT_EQ(maxdacos(), recordAfter) << offset << from;
    EXPECT_EQ(world().SAVEGAME.get<int>("dacos"), std::nullopt) << "the balance waits for a save";
    EXPECT_FALSE(find("pass"_art));
    listen();
    EXPECT_EQ(talkTo("buck"_art), 366);
    EXPECT_EQ(talkTo("buck"_art), 0);
    world().init();
  }
}

TEST_F(ClubOutside, APassCarriedIntoTheDoorIsTakenThereAndHeWalksInOnceTheBalloonIsClosed) {
  arrive(fromTheClub);
  carry(ItemId::Pass, {0, 32});
  const int switches = this->switches();
  EXPECT_EQ(stepIntoTheDoor(), 364);
  EXPECT_TRUE(clubext::clubDoor.strictlyContains(place()));
  EXPECT_EQ(world().dacos, 10);
  EXPECT_EQ(maxdacos(), 10);
  EXPECT_TRUE(done(QuestId::BringPass));
  EXPECT_FALSE(find("pass"_art) || find("passshad"_art));
  EXPECT_EQ(switches, this->switches());
  listen();
  frames(2);
  EXPECT_EQ(this->switches(), switches + 1);
  EXPECT_EQ(world().scene, SceneId::Part1);
  EXPECT_EQ(place(), Point(480, 560));

  // Back from the club, a step up leads in again, and the bouncer waves once a visit.
  arrive(fromTheClub);
  walkTo({608, 440});
  EXPECT_EQ(talkTo("buck"_art), 366);
  EXPECT_EQ(talkTo("buck"_art), 0);
  walkInto(clubext::clubDoor);
  EXPECT_EQ(this->switches(), switches + 3);
}

TEST_F(ClubOutside, AWonGameLaysTheFlashlightAndTheDressedPersonIsKickedOut) {
  ASSERT_NO_FATAL_FAILURE(wonDumpsterGame());
  EXPECT_EQ(place(), fromTheDumpster);
  EXPECT_TRUE(world().hasflashlight);
  EXPECT_THAT(world().inventoryremember,
              ElementsAre(DroppedItem{SceneId::Clubext, ItemId::Flashlight, 96, 208, "Flashlight!"}));
  EXPECT_TRUE(done(QuestId::FindOutfit));
  EXPECT_FALSE(find("unpopperson"_art) || find("Arrow"_art) || find("qmark"_art, 1));
  const bool mixed = world().dumpgameclothes == "c";
  EXPECT_TRUE(find(mixed ? "uppsb"_art : "uppb"_art) || find("uppsr"_art) || find("uppsbl"_art) ||
              find("uppsp"_art) || find("uppsw"_art) || find("uppsc"_art) || find("uppp"_art) ||
              find("uppbl"_art));

  ASSERT_TRUE(until([this] { return balloon() == 138; }, 4));
  listen();
  ASSERT_TRUE(until([this] { return balloon() == 139; }, 4));
  listen();  // its tap's frame is the kick's first
  EXPECT_THAT(sounds(), Contains("clubkick"));
  int kickFrames = 1;
  while (!world().gotkicked && kickFrames < 100) {
    EXPECT_FALSE(find("Arrow"_art));
    frames();
    ++kickFrames;
  }
  EXPECT_EQ(kickFrames, 38);
  EXPECT_TRUE(find("Arrow"_art));
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  EXPECT_THAT(world().completedgames, ElementsAre(MinigameId::Dumpster));

  // A one-style look is saved as kicked out where he stands; a mixed one waits for the next checkpoint.
  EXPECT_EQ(world().AUTOSAVE.get<bool>("gotkicked"), !mixed);

  ASSERT_NO_FATAL_FAILURE(takeFlashlight(*this));
  EXPECT_FALSE(find("Arrow"_art));
  arrive(fromTheDumpster);
  EXPECT_FALSE(find("Arrow"_art) || find("unpopperson"_art));
  EXPECT_EQ(balloon(), 0);
}

TEST_F(ClubOutside, KilledDuringTheKickOutHeSeesItAgainWithOneFlashlightAndOneUnlock) {
  ASSERT_NO_FATAL_FAILURE(wonDumpsterGame());
  ASSERT_TRUE(until([this] { return balloon() == 138; }, 4));
  ASSERT_NO_FATAL_FAILURE(continueFromTheAutosave());
  ASSERT_NO_FATAL_FAILURE(watchKickOut(*this));
  EXPECT_EQ(flashlightsOnTheGround(), 1);
  EXPECT_THAT(world().completedgames, ElementsAre(MinigameId::Dumpster));

  ASSERT_NO_FATAL_FAILURE(continueFromTheAutosave());
  if (world().dumpgameclothes == "c") {
    ASSERT_NO_FATAL_FAILURE(watchKickOut(*this));
  }
  frames(2);
  EXPECT_EQ(balloon(), 0);
  EXPECT_TRUE(world().gotkicked);
  EXPECT_EQ(flashlightsOnTheGround(), 1);
  EXPECT_THAT(world().completedgames, ElementsAre(MinigameId::Dumpster));
  ASSERT_NO_FATAL_FAILURE(takeFlashlight(*this));
}

}  // namespace
}  // namespace zv
