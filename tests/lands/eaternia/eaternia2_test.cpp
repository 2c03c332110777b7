/*
 * Covers the spice hall, the shooting game the trader sends the player into, and the replay of
 * that game. Closing the trader's balloon switches to the game scene, and the end of the game
 * leads back to the hall: after a loss to the spot where he stood, after a win with a tuba on the
 * floor. The hall decides what to show from world flags such as wonspice and droppedtuba, so some
 * tests set these and enter again instead of playing. SpiceGame skips the hall and starts right
 * behind the opening balloon.
 */
#include "lands/eaternia/spice_invaders.h"
#include "lands/eaternia/spice_player.h"
#include "support/replay_test.h"

namespace zv {
namespace {

constexpr Point fromGate{480, 80};

class SpiceHall : public GameTest {
 protected:
  // Matches the exact spot on the floor, so a tuba clip shown elsewhere on the stage does not
  // count.
  bool tubaOnTheFloor() const {
    return std::ranges::any_of(findAll("tuba"_art), [](const Clip* tuba) {
      return tuba->position() == Point{440, 128};
    });
  }

  SpiceHall() {
    world().musictest = world().pickupreminder = true;
    enter(SceneId::Eaternia2, fromGate);
  }
};

TEST_F(SpiceHall, TheTraderSendsThePlayerIntoTheGameFromWhereHeStands) {
  EXPECT_EQ(talkTo("eaternian"_art, 0), 199);
  ASSERT_NE(walkOnto("eattrader"_art, 0), Stopped::NoWay);
  ASSERT_EQ(balloon(), 200);
  // Read before the balloon is closed, because closing it switches the scene and the hall's place
  // is then out of reach.
  const Point stood = place();
  // The quest comes with the closing of the balloon, not with its opening.
  EXPECT_THAT(world().quests, IsEmpty());
  closeBalloon();
  ASSERT_EQ(world().scene, SceneId::Spiceinvader);
  EXPECT_EQ(world().returnPoint(), stood);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::FillRecipe));
  EXPECT_EQ(balloon(), 201);

  // A spice that nobody wants: the hall again, as it was, with the trader asking again.
  closeBalloon();
  spoilRecipe(*this);
  EXPECT_EQ(balloon(), 202);
  closeBalloon();
  frames();
  ASSERT_EQ(world().scene, SceneId::Eaternia2);
  EXPECT_EQ(place(), stood);
  EXPECT_FALSE(world().droppedtuba);
  // talkTo has closed the balloon by the time it returns, so the game scene is already up in the
  // next line.
  EXPECT_EQ(talkTo("eattrader"_art, 0), 200);
  EXPECT_EQ(world().scene, SceneId::Spiceinvader);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::FillRecipe));
}

TEST_F(SpiceHall, AFilledRecipeLaysTheTubaWhichWaitsUntilItIsTaken) {
  ASSERT_NO_FATAL_FAILURE(winSpiceInvaders(*this));
  EXPECT_TRUE(world().droppedtuba);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::FillRecipe));
  EXPECT_THAT(world().completedgames, ElementsAre(MinigameId::SpiceInvaders));
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  EXPECT_TRUE(find("Arrow"_art));
  EXPECT_TRUE(find("qmark"_art));
  EXPECT_EQ(talkTo("eattrader"_art, 0), 204);

  // The tuba on the floor must survive a reload, so the flag is checked in the autosave as well as
  // in the world.
  EXPECT_EQ(world().AUTOSAVE.get<bool>("droppedtuba"), true);

  // Left lying, it is shown again without the arrow.
  const auto goAndComeBack = [&] {
    ASSERT_EQ(walkOut(SceneId::Eaternia3), Stopped::Scene);
    ASSERT_EQ(walkOut(SceneId::Eaternia2), Stopped::Scene);
  };
  ASSERT_NO_FATAL_FAILURE(goAndComeBack());
  EXPECT_TRUE(tubaOnTheFloor());
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_THAT(texts(), Not(Contains("MINIGAME UNLOCKED")));

  ASSERT_NO_FATAL_FAILURE(takeTuba(*this));
  EXPECT_THAT(world().hasinstrument, Contains(InstrumentId::Tuba));
  EXPECT_THAT(texts(), Contains("Tuba!"));
  EXPECT_FALSE(find("qmark"_art));
  ASSERT_NO_FATAL_FAILURE(goAndComeBack());
  EXPECT_FALSE(tubaOnTheFloor());
  EXPECT_FALSE(find("qmark"_art));
  EXPECT_EQ(talkTo("eattrader"_art, 0), 204);
}

// Only the step down into it is taken back, so walking into it from the side keeps the step across.
TEST_F(SpiceHall, TheTubaTakenFromTheSideKeepsTheStepAcross) {
  // Stands in for a won game. The flags must be set before enter, which lays the tuba from them.
  world().wonspice = world().droppedtuba = true;
  enter(SceneId::Eaternia2, fromGate);
  const Clip* tuba = find("tuba"_art);
  ASSERT_TRUE(tuba);
  const Rect box = tuba->bounds();
  ASSERT_EQ(walkTo({box.left - 48, tuba->y}), Stopped::Arrived);
  const double y = place().y;
  // The finger goes down beside him and is dragged far past the tuba at his own height, so he
  // walks straight sideways with no step up or down.
  press({box.left - 48, y});
  move({box.right + 200, y});
  double stepFrom = place().x;
  // Ends in the frame that takes the tuba, with stepFrom still holding his x from before that
  // frame.
  for (int frame = 0; frame < 20 && !world().hastuba; ++frame) {
    stepFrom = place().x;
    frames();
  }
  release();
  ASSERT_TRUE(world().hastuba);
  // The last step must count in full: if he stood at x 400 before the frame that took the tuba, he
  // is at 408 after it.
  EXPECT_EQ(place(), Point(stepFrom + 8, y));
}

// The panel that slid out with the tuba is put away at once when he leaves.
TEST_F(SpiceHall, LeavingDuringThePanelSlidePutsThePanelAway) {
  world().wonspice = world().droppedtuba = true;
  enter(SceneId::Eaternia2, fromGate);
  ASSERT_NO_FATAL_FAILURE(takeTuba(*this));
  ASSERT_EQ(walkOut(SceneId::Eaternia1), Stopped::Scene);
  EXPECT_EQ(world().Inventorybg.x, 960);
}

TEST_F(SpiceHall, TheItemInHandStaysThroughTheGame) {
  carry(ItemId::Wrench, {16, -16});
  ASSERT_NO_FATAL_FAILURE(winSpiceInvaders(*this));
  EXPECT_EQ(world().inventory, ItemId::Wrench);
  // The clip has to be back on the stage after both scene switches, not just the item in the
  // inventory.
  EXPECT_TRUE(find("wrench"_art));
}

class SpiceGame : public GameTest {
 protected:
  SpiceGame() {
    enter(SceneId::Spiceinvader, {600, 300});
    closeBalloon();
  }
  std::vector<Point> shots() const {
    std::vector<Point> at;
    for (const Clip* shot : findAll("spiceshot"_art)) at.push_back(shot->position());
    return at;
  }
};

TEST_F(SpiceGame, ATapBelowTheCannonKeepsTheLastWayOrFiresNothing) {
  // No shot has been fired yet, so there is no earlier direction to reuse, and a tap on the launch
  // point gives none either.
  tap({300, 600});
  tap(SpiceInvaders::launchPoint);
  EXPECT_THAT(shots(), IsEmpty());
  tap({480, 100});
  // This tap lies below the cannon, so it repeats the way of the shot before: both fly straight up
  // at x 480.
  tap({100, 620});
  frames();
  ASSERT_EQ(shots().size(), 2U);
  for (const Point shot : shots()) EXPECT_NEAR(shot.x, 480, 1e-9);
  // Two shots are in the air already, and of these four taps just two add one: four is the most
  // that fly at once.
  for (int more = 0; more < 4; ++more) tap({700, 100});
  EXPECT_EQ(shots().size(), 4U);
}

// A tap on the chef's hands forgets the way of the shot before it.
TEST_F(SpiceGame, ATapOnTheCannonLeavesNoWayForTheNextTapBelowIt) {
  tap({480, 100});
  tap(SpiceInvaders::launchPoint);
  tap({100, 620});
  frames();
  // One shot from three taps: the first fires, the second wipes the direction, and the third then
  // has nothing to repeat.
  EXPECT_EQ(shots().size(), 1U);
}

TEST_F(SpiceGame, MostChildrenFillTheRecipeWithinFiveTries) {
  int winners = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    for (int tries = 1; tries <= 5; ++tries) {
      // Each try enters the scene afresh, so nothing from a lost try carries over.
      enter(SceneId::Spiceinvader, {600, 300});
      closeBalloon();
      if (shootSpices(*this, {.seed = seed * 10 + tries})) {
        ++winners;
        break;
      }
    }
  }
  std::cout << "spice invaders: " << winners << " of 20 children won within five tries\n";
  EXPECT_GE(winners, 15);
  // Earlier winners have set this flag; cleared, it shows whether 2000 frames without a shot could
  // win.
  world().wonspice = false;
  enter(SceneId::Spiceinvader, {600, 300});
  closeBalloon();
  frames(2000);
  EXPECT_FALSE(world().wonspice);
}

class SpiceReplay : public GameTest {};

TEST_F(SpiceReplay, ScoresAPointAHitAndTenARecipeUntilAWrongSpice) {
  expectReplayProtocol(*this, MinigameId::SpiceInvaders, [this] {
    EXPECT_EQ(listen(), 464);
    // Adds up what the recipe asks for. Frame 1 of a jar means none wanted, so seven jars on frame
    // 1 and one on frame 2 give 1: the first replay recipe wants a single spice.
    int wanted = 0;
    for (const ArtName jar : {"spice0"_art, "spice1"_art, "spice2"_art, "spice3"_art, "spice4"_art,
                              "spice5"_art, "spice6"_art, "spice7"_art})
      wanted += find(jar)->currentFrame() - 1;
    EXPECT_EQ(wanted, 1);
    shootSpices(*this);
  });
}

}  // namespace
}  // namespace zv
