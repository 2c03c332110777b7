// The title, the tutorial house and the ending.

#include "story/houseint_player.h"
#include "support/menu_touches.h"

namespace zv {
namespace {

class Title : public GameTest {
 protected:
  // The title is up after 145 frames; the tap then brings the buttons without waiting for the song
  // to end.
  void skipToTheButtons() {
    frames(145);
    tap({480, 80});
  }
};

TEST_F(Title, ComesAfter145FramesAndShowsItsButtonsWhenItsSongEnds) {
  frames(145);
  EXPECT_FALSE(find("loading"_art));
  frames(418);
  EXPECT_FALSE(find("logo"_art));
  // 145 and 418 make 563 frames without the logo; it must be there on the 564th.
  frames();
  EXPECT_TRUE(find("logo"_art));
  EXPECT_EQ(find("dud"_art)->x, 580);
  EXPECT_FALSE(find("mmnewgame"_art));

  ASSERT_TRUE(until([this] { return find("mmnewgame"_art) != nullptr; }, 120));
  EXPECT_THAT(sounds(), ElementsAre("introloop"));
}

TEST_F(Title, OffersOnlyWhatIsStored) {
  skipToTheButtons();
  EXPECT_TRUE(find("mmnewgame"_art) && find("mmoptions"_art));
  EXPECT_FALSE(find("mmload"_art) || find("_autosave"_art) || find("mmplay"_art));

  // Entering a scene writes the autosave, but nothing is saved from the menu, so after the
  // relaunch only the autosave button may appear.
  enter(SceneId::Castle, {800, 320});
  world().unlock(MinigameId::Jogging);
  relaunch();
  skipToTheButtons();
  EXPECT_TRUE(find("_autosave"_art));
  EXPECT_FALSE(find("mmload"_art));
  pressButton(*this, "mmplay"_art);
  pickMinigame(*this, MinigameId::Jogging);
  EXPECT_EQ(world().scene, SceneId::MJogging);
  EXPECT_THAT(sounds(), Not(Contains("introloop")));
}

TEST_F(Title, LoadAndAutosaveEachResumeTheirOwnGame) {
  enter(SceneId::Castle, {80, 520});
  useMenu(*this, "_save"_art);
  // Overwrites the autosave from the castle and leaves the menu's save alone, so the two buttons
  // must lead to different scenes.
  enter(SceneId::School, {480, 560});

  for (const auto& [button, resumed] :
       {std::pair{"mmload"_art, SceneId::Castle}, std::pair{"_autosave"_art, SceneId::School}}) {
    relaunch();
    skipToTheButtons();
    pressButton(*this, button);
    EXPECT_EQ(world().scene, resumed);
    EXPECT_THAT(sounds(), Not(Contains("introloop")));
  }
}

TEST_F(Title, SaysOnceThatAGameItCouldNotReadWasPutAside) {
  enter(SceneId::Castle, {80, 520});
  useMenu(*this, "_save"_art);
  // Waits for the pending write first. If it came after the record below, it would replace the
  // changed scene with a good one and the title would have nothing to report.
  ASSERT_TRUE(world().AUTOSAVE.flush()) << "the switch's own autosave, written on its thread, is on the disk";
  {
    Record autosaved(platform().recordFolder, "autosave");
    autosaved.set("scene", 110);
    ASSERT_TRUE(autosaved.flush());
  }
  relaunch();
  skipToTheButtons();
  EXPECT_EQ(infoBalloon(), 6);
  EXPECT_FALSE(find("_autosave"_art));
  // A plain tap on the spot where the button lies, while page 6 is still open; it must not get
  // through to the button.
  tap(find("mmload"_art)->bounds().centre());
  EXPECT_EQ(world().scene, SceneId::Title) << "the page lies over the buttons";
  closeBalloon();
  EXPECT_EQ(infoBalloon(), 0);
  pressButton(*this, "mmload"_art);
  EXPECT_EQ(world().scene, SceneId::Castle);

  // The unreadable game was put aside at the last launch, so this one finds nothing to report.
  relaunch();
  skipToTheButtons();
  EXPECT_EQ(infoBalloon(), 0);
}

TEST_F(Title, ItsButtonsRestWhileTheOptionsAreOpen) {
  skipToTheButtons();
  pressButton(*this, "mmoptions"_art);
  tap(find("mmnewgame"_art)->bounds().topLeft() + Point{24, 40});
  EXPECT_EQ(world().scene, SceneId::Title);
}

class TutorialHouse : public GameTest {
 protected:
  // Starts from a fresh world each time, so a test may call it in a loop. The order is fixed: two
  // pages, the control choice, which only a tap on an answer ends, then the page for that answer.
  void skipTheLessons() {
    world().init();
    enter(SceneId::HouseInt, {});
    closeBalloon();
    closeBalloon();
    tap(houseint::touchChoice.centre());
    closeBalloon();
  }
};

TEST_F(TutorialHouse, TheControlChoiceWantsAnAnswerAndIsKept) {
  enter(SceneId::HouseInt, {});
  // Two calls close pages 3 and 5; the third meets the choice and must leave it open.
  for (int page = 0; page < 3; ++page) closeBalloon();
  EXPECT_EQ(infoBalloon(), 10);
  tap(houseint::padChoice.centre());
  EXPECT_EQ(infoBalloon(), 23);
  // The choice outlives the relaunch below although no scene has been stored yet.
  EXPECT_FALSE(world().AUTOSAVE.has("scene"));
  relaunch();
  EXPECT_TRUE(world().dpadcontrol);
}

TEST_F(TutorialHouse, TheDoorRefusesUntilTheDorgIsFed) {
  skipTheLessons();
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(walkOut(SceneId::Home), Stopped::Balloon);
    EXPECT_EQ(infoBalloon(), 12);
    closeBalloon();
  }
}

TEST_F(TutorialHouse, HoldingOnTheFoodAndThenOnTheDorgAsTheLessonsSayIsEnough) {
  // The middle {716, 380} and four points 10 to each side of it, since a finger seldom lands
  // exactly.
  for (const Point held : {Point{706, 370}, {726, 370}, {716, 380}, {706, 390}, {726, 390}}) {
    skipTheLessons();
    press(held);
    EXPECT_TRUE(until([this] { return world().carrying(); }, 80)) << held;
    release();
    // The page about the food has to go before he can walk on to the dorg.
    closeBalloon();
    press(find("dorg"_art)->bounds().centre());
    EXPECT_TRUE(until([this] { return world().tutorial; }, 80)) << held;
    release();
  }
}

TEST_F(TutorialHouse, TheFoodReachesTheDorgFromWhicheverSideItIsPickedUp) {
  // Left, right, above and below the food.
  for (const Point side : {Point{672, 376}, {760, 376}, {712, 328}, {712, 432}}) {
    skipTheLessons();
    ASSERT_EQ(walkTo(side), Stopped::Arrived) << side;
    walkOnto("dorgfood"_art);
    closeBalloon();
    EXPECT_FALSE(world().firstdrop);
    tapOn(*find("dorgfood"_art));
    EXPECT_TRUE(world().carrying()) << "nothing can be dropped here";
    EXPECT_EQ(talkTo("dorg"_art), 68) << side;
    EXPECT_TRUE(world().tutorial);
  }
}

// The door opens and the arrow turns to it on the frame after the dorg eats, while his balloon is still open.
TEST_F(TutorialHouse, TheDoorOpensOnTheFrameAfterTheFeeding) {
  skipTheLessons();
  walkOnto("dorgfood"_art);
  closeBalloon();
  // A reference to the clip itself, not a copy, so the checks below see it turn.
  const Clip& arrow = *find("Arrow"_art);
  const double atTheDorg = arrow.rotation;
  press(find("dorg"_art)->bounds().centre());
  // Stops on the very frame in which the page opens, which is what lets the next checks tell that
  // frame from the one after.
  ASSERT_TRUE(until([this] { return balloon() == 68; }, 80));
  release();
  EXPECT_FALSE(world().tutorial);
  EXPECT_EQ(arrow.rotation, atTheDorg);
  frames();
  EXPECT_TRUE(world().tutorial);
  EXPECT_EQ(arrow.rotation, 90);
  EXPECT_EQ(arrow.position(), Point(416, 576));
  EXPECT_EQ(balloon(), 68);
}

TEST_F(GameTest, TheEndingOffersANewGameOnceItsLogoIsUp) {
  enter(SceneId::EndScreen, {});
  EXPECT_THAT(sounds(), ElementsAre("audio/zelvaneend.mp3"));
  frames(675);
  EXPECT_FALSE(find("mmnewgame"_art));
  // The 676th frame; after 675 the button must still be missing.
  frames();
  ASSERT_TRUE(find("mmnewgame"_art));
  tapOn(*find("mmnewgame"_art));
  EXPECT_EQ(world().scene, SceneId::HouseInt);
  EXPECT_THAT(sounds(),
              testing::AllOf(Contains("audio/homezone.mp3"), Not(Contains("audio/zelvaneend.mp3"))));
}

}  // namespace
}  // namespace zv
