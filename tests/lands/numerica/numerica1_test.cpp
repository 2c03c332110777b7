#include "lands/numerica/numerica1.h"

#include "lands/numerica/math_player.h"
#include "lands/numerica/math_test.h"
#include "support/game_test.h"

namespace zv {
namespace {

using enum SceneId;

class NumberGateSquare : public GameTest {
 protected:
  void visit(Point from = numerica1::fromWarzone) { enter(Numerica1, from); }
  const numerica1& square() const { return dynamic_cast<const numerica1&>(scene()); }
  bool questOpen() const { return std::ranges::count(world().quests, QuestId::MathTest) > 0; }
  // The square's announcement is drawn in the scene itself, under the player and the fronts.
  bool unlockLiesBeneathHim() const {
    const auto& layers = scene().children();
    const auto text =
        std::ranges::find_if(layers, [](const Node* layer) { return dynamic_cast<const textblast*>(layer); });
    return text != layers.end() && scene().indexOf(**text) < scene().indexOf(walkScene().dood);
  }
};

// Six and his desk both send him to the test, from where he stood; a wrong answer brings him back there
// to a closed gate, and he may try again.
TEST_F(NumberGateSquare, SixAndHisDeskSetTheTestAndAWrongAnswerChangesNothing) {
  for (const ArtName who : {"_6"_art, "numerica1spc"_art}) {
    visit();
    EXPECT_TRUE(find("qmark"_art));
    ASSERT_EQ(walkOnto(who), Stopped::Balloon) << who.text;
    EXPECT_EQ(balloon(), 257);
    EXPECT_TRUE(questOpen());
    const Point stoodAt = place();
    closeBalloon();
    frames();
    ASSERT_EQ(world().scene, Mathtest);
    closeBalloon();
    tap(MathTest::keys[11].place + Point{56, 56});  // Enter, with nothing typed
    frames();
    EXPECT_EQ(balloon(), mathWrong);
    closeBalloon();
    frames();
    ASSERT_EQ(world().scene, Numerica1);
    EXPECT_EQ(place(), stoodAt);
    EXPECT_TRUE(world().numbergate);
    EXPECT_TRUE(find("numerica1gate"_art));
  }
}

// The way west is shut by the gate alone, for him and for what he carries.
TEST_F(NumberGateSquare, TheGateShutsTheWayWestUntilTheTestIsPassed) {
  carry(ItemId::Calculator, {-40, -16});
  visit();
  EXPECT_NE(walkOut(Numerica2), Stopped::Scene);
  EXPECT_EQ(world().scene, Numerica1);

  world().numbergate = false;
  visit();
  EXPECT_FALSE(find("numerica1gate"_art));
  EXPECT_FALSE(find("qmark"_art));
  const int before = switches();
  EXPECT_EQ(walkOut(Numerica2), Stopped::Scene);
  EXPECT_GT(switches(), before);
}

// Back from a right answer: the gate is gone, the replay is unlocked and announced, once in all games.
TEST_F(NumberGateSquare, ARightAnswerOpensTheGateAndUnlocksTheReplayOnce) {
  visit();
  ASSERT_EQ(walkOnto("_6"_art), Stopped::Balloon);
  closeBalloon();
  frames();
  ASSERT_EQ(world().scene, Mathtest);
  answerTheSum(*this);
  EXPECT_EQ(balloon(), mathRight);
  closeBalloon();
  frames();
  ASSERT_EQ(world().scene, Numerica1);
  EXPECT_FALSE(world().numbergate);
  EXPECT_FALSE(questOpen());
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  EXPECT_TRUE(unlockLiesBeneathHim());
  EXPECT_THAT(sounds(), Contains("mgunlocked"));
  EXPECT_THAT(world().completedgames, ElementsAre(MinigameId::MathTest));
  EXPECT_EQ(talkTo("_6"_art), 262);

  visit();
  EXPECT_THAT(texts(), Not(Contains("MINIGAME UNLOCKED")));
}

TEST_F(NumberGateSquare, ThreeAndSixSayOtherThingsAfterTheSong) {
  visit();
  EXPECT_EQ(talkTo("_3"_art), 256);
  world().numbergate = false;
  world().wonnumsong = true;
  visit();
  EXPECT_EQ(talkTo("_3"_art), 423);
  EXPECT_EQ(talkTo("_6"_art), 424);
}

// The guns fire one shell at a time, which rises out of the picture and touches nothing; after the song
// they are silent.
TEST_F(NumberGateSquare, TheGunsFireOverTheBorderUntilTheSongIsWon) {
  visit();
  ASSERT_TRUE(until([&] { return square().shell().flying(); }, 1000));
  const Point launch = square().shell().body().position();
  EXPECT_THAT(numerica1::muzzles, Contains(launch + Point{0, numerica1::shellSpeed}));
  EXPECT_EQ(square().shell().shadow().position() - square().shell().body().position(), Point(80, -16));
  EXPECT_THAT(sounds(), Contains("bomblaunch"));
  frames(30);
  EXPECT_TRUE(square().shell().flying());
  frames();
  EXPECT_FALSE(square().shell().flying()) << "gone above y -80, in its 32nd frame";

  world().wonnumsong = true;
  world().numbergate = false;
  visit();
  frames(1000);
  EXPECT_FALSE(find("bombani"_art));
}

TEST_F(NumberGateSquare, TheOracleHearsOfNumericaOnceAndNotAfterItsChalice) {
  visit();
  visit();
  EXPECT_EQ(std::ranges::count(world().oraclespeech, 105), 1);
  world().oraclespeech.clear();
  world().hasnumchalice = true;
  visit();
  EXPECT_THAT(world().oraclespeech, IsEmpty());
}

}  // namespace
}  // namespace zv
