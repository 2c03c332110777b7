/*
 * Drives the in-game menu by taps and checks what it offers, how its screens slide, and what it
 * leaves in the world and the records. The fixture starts in the Castle, and its helpers prepare
 * the saved game, dropped items and unlocked minigames on which the buttons depend, before the
 * menu opens. Results are read from the nodes on screen, from world fields, or after a relaunch
 * from what was kept.
 */
#include "menus/optionsmenu.h"
#include "shell/first_pictures.h"
#include "support/menu_touches.h"

namespace zv {
namespace {

class Menu : public GameTest {
 protected:
  void SetUp() override { enter(SceneId::Castle, {800, 320}); }

  // The names come in the order of this array, not of the screen, so an ElementsAre on the result
  // has to follow it.
  std::vector<std::string_view> offered() const {
    std::vector<std::string_view> shown;
    for (const ArtName button :
         {"_save"_art, "_load"_art, "fetchitemon"_art, "lautosave"_art, "minigamebuttonon"_art}) {
      if (find(button)) shown.push_back(button.text);
    }
    return shown;
  }
  void leaveIn(SceneId where, ItemId item) {
    world().inventoryremember.push_back({where, item, 400, 560, "it"});
  }
  // Makes every button available.
  void openFullMenu() {
    // The save gives _load a game to offer, and entering the Castle has already left the autosave
    // for lautosave. The wrench in the Farm is there for fetchitemon, the unlocked game for
    // minigamebuttonon.
    useMenu(*this, "_save"_art);
    leaveIn(SceneId::Farm, ItemId::Wrench);
    world().unlock(MinigameId::ToneMemory);
    openMenu(*this);
  }
  int pageOf(ArtName symbol) const { return find(symbol)->currentFrame(); }
  // Areas are measured from the menu's own position, so that is added to get a point on the
  // screen.
  void tapInMinigames(const Rect& area) { tap(area.centre() + find("mgmenu"_art)->position()); }
};

TEST_F(Menu, SlidesInWithThePanelAndOutAgain) {
  world().Gamemenu.emit();
  frames(13);
  EXPECT_EQ(find("menuback"_art)->y, 120);
  frames(5);
  EXPECT_EQ(find("menuback"_art)->position(), Point(160, 80));
  EXPECT_EQ(world().Inventorybg.x, 800);
  EXPECT_THAT(offered(), ElementsAre("_save", "lautosave"));

  tapOn(*find("_exit"_art));
  frames(13);
  EXPECT_TRUE(world().menudown);
  frames();
  EXPECT_FALSE(world().menudown || find("menuback"_art));
  EXPECT_TRUE(world().Inventorybg.atRest());
}

TEST_F(Menu, SavingOrLoadingTakesAwayAllThatWouldUndoIt) {
  for (const ArtName button : {"_save"_art, "_load"_art, "lautosave"_art}) {
    SCOPED_TRACE(button.text);
    openFullMenu();
    EXPECT_EQ(offered().size(), 5u);
    pressButton(*this, button);
    pressButton(*this, "_options"_art);
    pressButton(*this, "oexit"_art);
    // The visit to the options must not bring back a button: with the game saved or loaded, even
    // fetchitemon stays away.
    EXPECT_THAT(offered(), ElementsAre("minigamebuttonon"));
    closeMenu(*this);
  }
}

TEST_F(Menu, TakesNoPressWhileAScreenSlidesOverIt) {
  openMenu(*this);
  tapOn(*find("questsbutton"_art));
  // No frames are awaited after the first tap, so this one falls while the quest log is still
  // moving.
  tapOn(*find("_save"_art));
  EXPECT_FALSE(world().SAVEGAME.has("scene"));
}

TEST_F(Menu, OptionsAreKeptAtOnce) {
  openMenu(*this);
  pressButton(*this, "_options"_art);
  EXPECT_FALSE(find("soundon"_art) || find("tmode"_art));
  pressButton(*this, "soundoff"_art);
  pressButton(*this, "dmode"_art);
  // Neither a save nor the options' own exit comes before the relaunch, so both settings must have
  // been written as they were pressed.
  relaunch();
  EXPECT_FALSE(world().FXSWITCH);
  EXPECT_TRUE(world().dpadcontrol);

  // As the title screen opens them.
  std::unique_ptr<Node> options = std::make_unique<optionsmenu>(world(), [&] { options.reset(); });
  frames(menuSlideFrames);
  for (const ArtName button : {"soundon"_art, "tmode"_art, "oexit"_art}) pressButton(*this, button);
  EXPECT_FALSE(options);
  relaunch();
  EXPECT_TRUE(world().FXSWITCH);
  EXPECT_FALSE(world().dpadcontrol);
}

TEST_F(Menu, TheLogShowsOpenQuestsThenFinishedOnesRoundAndRound) {
  world().quests = {QuestId::BringMagazine, QuestId::BoxLaunch};
  world().completedquests = {QuestId::PeelToss, QuestId::MusicTest};
  openMenu(*this);
  pressButton(*this, "questsbutton"_art);
  // Both arrows share one symbol: index 1 turns forward through 12, 9, 7, 1 and on to 12 again,
  // index 0 turns back from 12 to 1.
  const auto arrows = findAll("leftarr"_art);
  for (const auto& [page, done] : {std::pair{12, false}, {9, false}, {7, true}, {1, true}}) {
    EXPECT_EQ(pageOf("questlog"_art), page);
    EXPECT_EQ(find("completedmark"_art) != nullptr, done) << page;
    tapOn(*arrows[1]);
  }
  EXPECT_EQ(pageOf("questlog"_art), 12);
  tapOn(*arrows[0]);
  EXPECT_EQ(pageOf("questlog"_art), 1);
  pressButton(*this, "qexit"_art);
  closeMenu(*this);
  EXPECT_FALSE(world().menudown);
}

TEST_F(Menu, EveryQuestAndEveryItemHasItsWords) {
  for (const auto& [symbol, pages] : {std::pair{"questlog"_art, questCount}, {"dorgtalk"_art, itemCount}}) {
    const auto& written = platform().library.symbol(symbol).frames;
    // A quest or item added without its page of words makes the two counts differ.
    EXPECT_EQ(std::ranges::count_if(written, [](const Frame& page) { return !page.words.empty(); }), pages);
  }
}

TEST_F(Menu, TheDorgOffersWhatLiesElsewhereNewestFirst) {
  leaveIn(SceneId::Happyland2, ItemId::HappyFruit);
  leaveIn(SceneId::Castle, ItemId::Emblem);
  leaveIn(SceneId::Alph1, ItemId::Heart);
  world().unlock(MinigameId::Cafe);
  openMenu(*this);
  const auto before = offered();
  pressButton(*this, "fetchitemon"_art);
  // The Emblem lies in the Castle, where he stands, so it is passed over; from Heart, the last one
  // left, one step leads to HappyFruit and the next round to Heart again.
  for (const ItemId item : {ItemId::Heart, ItemId::HappyFruit, ItemId::Heart}) {
    EXPECT_EQ(pageOf("dorgtalk"_art), static_cast<int>(item));
    tap(fetchtalk::previousArea.centre());
  }
  tap(fetchtalk::cancelArea.centre());
  EXPECT_EQ(offered(), before);
  EXPECT_FALSE(world().dorgfetchtime);

  pressButton(*this, "fetchitemon"_art);
  tap(fetchtalk::confirmArea.centre());
  EXPECT_THAT(offered(), ElementsAre("fetchitemon"));
  EXPECT_EQ(world().fetchthis, ItemId::Heart);
}

TEST_F(Menu, AFetchedItemCanBePickedUp) {
  leaveIn(SceneId::Farm, ItemId::Wrench);
  leaveIn(SceneId::Farm, ItemId::Magnet);
  fetchItem(*this, ItemId::Wrench);
  walkOnto("wrench"_art);
  EXPECT_EQ(world().inventory, ItemId::Wrench);
}

TEST_F(Menu, TheDorgStaysOutOfPlacesWhereHeCannotDig) {
  WorldState state;
  state.inventoryremember = {{SceneId::Farm, ItemId::Wrench}};
  // The same wrench is remembered throughout, so only the scene number decides: 0, 17 and 59 allow
  // a fetch, the other seven give an empty list.
  for (const int scene : {14, 18, 50, 52, 58, 200, 223, 0, 17, 59}) {
    state.scene = static_cast<SceneId>(scene);
    EXPECT_EQ(!fetchableItems(state).empty(), scene == 0 || scene == 17 || scene == 59) << scene;
  }
}

TEST_F(Menu, OnlyUnlockedMinigamesOnTheShownPageCanBePicked) {
  openFullMenu();
  pressButton(*this, "minigamebuttonon"_art);
  EXPECT_FALSE(find("mg17"_art) || find("leftarr"_art));
  // ToneMemory is unlocked but tapped while its page is not shown, and OvenFix below was never
  // unlocked; loadscenekill stays false only if neither tap picks a game.
  tapInMinigames(minigamemenu::buttonArea(MinigameId::ToneMemory));
  tapInMinigames(minigamemenu::nextArea);
  tapInMinigames(minigamemenu::nextArea);
  EXPECT_TRUE(find("mg17"_art) && !find("rightarr"_art));
  tapInMinigames(minigamemenu::buttonArea(MinigameId::OvenFix));
  EXPECT_FALSE(world().loadscenekill);

  tapInMinigames(minigamemenu::exitArea);
  frames(menuSlideFrames);
  EXPECT_FALSE(find("mgmenu"_art));
  EXPECT_TRUE(world().menudown && world().Inventorybg.atRest());
}

// The replay picked is the one scene that can come next: while the menus slide away, the host decodes what
// it shows first and nothing else, though the scene behind them goes on foreseeing its own ways out.
TEST_F(Menu, APickedReplayIsAllThatIsForeseenUntilItBegins) {
  world().unlock(MinigameId::Jogging);
  openFullMenu();
  pressButton(*this, "minigamebuttonon"_art);
  const SceneId replay = replayOf(MinigameId::Jogging);
  const std::span<const ArtName> first = firstPictures(replay);
  const std::vector<ArtName> shown(first.begin(), first.end());
  ASSERT_FALSE(shown.empty());
  // Were the two equal already, the loop below would prove nothing.
  ASSERT_NE(platform().foreseen, shown);
  tapInMinigames(minigamemenu::buttonArea(MinigameId::Jogging));
  for (int frame = 0; world().scene != replay; ++frame) {
    ASSERT_LT(frame, 4 * menuSlideFrames) << "the replay does not begin";
    ASSERT_EQ(platform().foreseen, shown) << "at frame " << frame;
    ASSERT_EQ(platform().foreseenComing, shown.size()) << "at frame " << frame;
    frames();
  }
  EXPECT_NE(platform().foreseen, shown) << "its own ways are foreseen now";
  EXPECT_EQ(platform().foreseenComing, 0u);
}

}  // namespace
}  // namespace zv
