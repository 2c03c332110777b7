/*
 * Checks the hall where a particle is fired up through four mirrors towards a target, together
 * with the console that sets the mirrors and nine, who sets the puzzle. The mirror angles and the
 * order to fire are kept in the world, so a test writes them there and then enters the hall as if
 * coming from the console. The hall uses up the order, flies the particle frame by frame and
 * records a win. Several tests move the particle or the player by hand, to bring about a meeting
 * on one exact frame.
 */
#include "lands/numerica/numerica3.h"

#include "drive/thumb.h"
#include "lands/numerica/controlscreen.h"
#include "lands/numerica/reflector_plan.h"
#include "lands/numerica/reflector_player.h"
#include "support/game_test.h"

namespace zv {
namespace {

using enum SceneId;

constexpr Point fromTheVats{880, 320};

class MirrorHallTest : public GameTest {
 protected:
  void SetUp() override { world().musictest = true; }

  numerica3& hall() const { return dynamic_cast<numerica3&>(scene()); }
  // The hall hands out its particle as const; the tests cast that away so that they can place and
  // turn it in mid-flight.
  Particle& particle() const { return const_cast<Particle&>(hall().particle()); }

  // These must be set before the hall is entered for the shot. They outlast a visit, so a second
  // shot with the same angles needs no second call.
  void setAngles(const std::array<double, 4>& angles) {
    world().pad1angle = angles[0];
    world().pad2angle = angles[1];
    world().pad3angle = angles[2];
    world().pad4angle = angles[3];
  }
  // As the console leaves it.
  void returnFromConsole() {
    // Both flags and the entry point belong together: the puzzle has been set, a shot is ordered,
    // and he stands where the console puts him.
    world().talked9 = true;
    world().firedparticle = true;
    enter(Numerica3, controlscreen::backInTheHall);
  }
  void flyOut() {
    until([this] { return !hall().firing(); }, 400);
  }
};

TEST_F(MirrorHallTest, NinesAnglesSolveThePuzzleByTouchesAndLayTheChalice) {
  enter(Numerica3, fromTheVats);
  EXPECT_TRUE(find("qmark"_art)->visible);
  EXPECT_EQ(talkTo("_9"_art), ninesPuzzle);
  EXPECT_TRUE(world().talked9);
  EXPECT_THAT(world().quests, Contains(QuestId::SteerParticle));

  fireWithPads(*this, pencilledAngles);
  EXPECT_TRUE(hall().firing());
  EXPECT_THAT(sounds(), Contains("decimalshot"));
  // The order is cleared as soon as the shot is under way, so that coming in again does not fire
  // another.
  EXPECT_FALSE(world().firedparticle);
  flyOut();
  EXPECT_TRUE(world().wonparticle);
  EXPECT_EQ(balloon(), puzzleSolved);
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  EXPECT_THAT(world().completedgames, Contains(MinigameId::Reflectors));
  EXPECT_THAT(world().completedquests, Contains(QuestId::SteerParticle));
  EXPECT_THAT(world().quests, Not(Contains(QuestId::SteerParticle)));
  EXPECT_TRUE(world().droppednumericachalice);
  // A win saves the game at once, with the player's present place as the point of return and the
  // order to fire already cleared.
  EXPECT_EQ(world().returnPoint(), hall().dood.position());
  EXPECT_EQ(world().AUTOSAVE.get<bool>("wonparticle"), true);
  EXPECT_EQ(world().AUTOSAVE.get<bool>("firedparticle"), false);
  EXPECT_EQ(world().AUTOSAVE.get<int>("dudx"), hall().dood.x);

  closeBalloon();
  ASSERT_EQ(walkOnto("numericachalice"_art), Stopped::Arrived);
  EXPECT_TRUE(world().hasnumchalice);
  EXPECT_THAT(world().Chalicename, Contains("Numerica"));
  EXPECT_THAT(texts(), Contains("Numerican Chalice"));
  EXPECT_EQ(find("numericachalice"_art), nullptr);
}

TEST_F(MirrorHallTest, TheFirstAnglesSendTheParticleStraightBackDown) {
  returnFromConsole();
  until([this] { return particle().degree != 90; }, 100);
  // Degrees run 0 for right, 90 for up and 270 for down. As y grows downwards, the particle ends
  // its flight at a greater y than the launch.
  EXPECT_EQ(particle().degree, 270);
  EXPECT_TRUE(hall().mirror(0).hit);
  flyOut();
  EXPECT_GT(particle().dot.y, numerica3::launch.y);
  // A spent particle is taken out of the scene but the object remains, so its last position can
  // still be read.
  EXPECT_EQ(particle().dot.parent(), nullptr);
  EXPECT_THAT(sounds(), Contains("hitwall"));
  EXPECT_FALSE(world().wonparticle);
}

// The last mirrors forgive a degree; a mirror far off sends the particle astray, and that changes nothing.
TEST_F(MirrorHallTest, NinesAnglesWinAndAMissChangesNothing) {
  // The winning rows vary the third angle by one either side of 278.5 and the fourth by one either
  // side of 94. The losing rows are 16 off at the fourth mirror and 5 off at the first.
  const struct {
    std::array<double, 4> angles;
    bool wins;
  } shots[] = {
      {{295, 86.5, 277.5, 94}, true},   {{295, 86.5, 279.5, 95}, true},  {{295, 86.5, 278.5, 93}, true},
      {{295, 86.5, 278.5, 110}, false}, {{300, 86.5, 278.5, 94}, false},
  };
  for (const auto& shot : shots) {
    // A win stays in the world, so both flags are cleared before each shot; otherwise a miss after
    // a win would look like a win.
    world().wonparticle = world().droppednumericachalice = false;
    setAngles(shot.angles);
    returnFromConsole();
    flyOut();
    EXPECT_EQ(world().wonparticle, shot.wins) << shot.angles[0] << " " << shot.angles[3];
    EXPECT_EQ(world().droppednumericachalice, shot.wins);
    EXPECT_EQ(balloon(), shot.wins ? puzzleSolved : 0);
  }
}

TEST_F(MirrorHallTest, OnlyAReturnFromTheConsoleFiresAndOnlyOnce) {
  world().talked9 = true;
  for (const Point entry : numerica3::arrivals) {
    enter(Numerica3, entry);
    EXPECT_FALSE(hall().firing()) << entry;
  }
  returnFromConsole();
  EXPECT_TRUE(hall().firing());
  flyOut();
  // The same entry point as before, but the order has been used up, so the place alone does not
  // fire.
  enter(Numerica3, controlscreen::backInTheHall);
  EXPECT_FALSE(hall().firing());
}

// The particle is put where the next step lands it on what is tested.
TEST_F(MirrorHallTest, TheBackBeatsTheFaceAndAFaceSendsItOnOnlyOnce) {
  returnFromConsole();
  frames();
  // Mirror 1 looks straight down; its face and back meet 10.5 points above its middle.
  particle().dot.moveTo(numerica3::mirrorPlaces[0] + Point{0, -2.5});
  // A step is 8 long, so from 2.5 above the middle the particle comes to 10.5 above it, where face
  // and back meet. The back is what counts: the flight ends and the mirror is not marked as hit.
  frames();
  EXPECT_FALSE(hall().firing());
  EXPECT_FALSE(hall().mirror(0).hit);

  returnFromConsole();
  frames();
  auto& first = const_cast<MirrorClips&>(hall().mirror(0));
  // The mark says that this mirror has already turned the particle. From 14 below the middle the
  // next step lands 6 below it, on the face, yet the particle must keep its direction of 90 and
  // fly on.
  first.hit = true;
  particle().dot.moveTo(numerica3::mirrorPlaces[0] + Point{0, 14});
  frames();
  EXPECT_EQ(particle().degree, 90);
  EXPECT_TRUE(hall().firing());
}

TEST_F(MirrorHallTest, TheTargetCountsOnlyRightOf860) {
  returnFromConsole();
  frames();
  // Turned to the right and placed at 844, the particle reaches 852, then 860, then 868 in steps
  // of 8. At exactly 860 it still flies, so the limit itself lies outside the zone.
  particle().degree = 0;
  particle().dot.moveTo({852 - 8, 72});
  frames();
  EXPECT_EQ(particle().dot.x, 852);
  EXPECT_TRUE(hall().firing());
  frames();
  EXPECT_EQ(particle().dot.x, 860);
  EXPECT_TRUE(hall().firing());
  frames();
  EXPECT_FALSE(hall().firing());
  EXPECT_FALSE(world().wonparticle);
}

TEST_F(MirrorHallTest, TheConsoleOpensOnlyWhileThePuzzleIsSetAndUnsolved) {
  enter(Numerica3, fromTheVats);
  walkOnto("numerica3spc"_art);
  EXPECT_EQ(world().scene, Numerica3);

  world().talked9 = true;
  // The load is carried on the left, on the right and below in turn, because none of these may
  // keep him from reaching the console.
  for (const Point side : {Point{-40, -16}, Point{24, -16}, Point{-8, 24}}) {
    enter(Numerica3, fromTheVats);
    carry(ItemId::Calculator, side);
    EXPECT_TRUE(find("Arrow"_art));
    EXPECT_EQ(walkOnto("numerica3spc"_art), Stopped::Scene) << "carrying at " << side;
    EXPECT_EQ(world().scene, Controlscreen);
  }

  world().wonparticle = true;
  enter(Numerica3, fromTheVats);
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_FALSE(find("qmark"_art));
  walkOnto("numerica3spc"_art);
  EXPECT_EQ(world().scene, Numerica3);
  EXPECT_EQ(talkTo("_9"_art), 275);
}

TEST_F(MirrorHallTest, NineKeepsHisQuestionUntilSolvedAndHaltsTheParticleWhileHeTalks) {
  returnFromConsole();
  EXPECT_TRUE(find("qmark"_art)->visible);
  // A few frames put the particle well under way, so that the halt below is a halt in flight.
  frames(5);
  ASSERT_EQ(walkOnto("_9"_art), Stopped::Balloon);
  EXPECT_EQ(balloon(), 441);
  const Point halted = particle().dot.position();
  frames(10);
  EXPECT_EQ(particle().dot.position(), halted);
  closeBalloon();
  frames(2);
  EXPECT_NE(particle().dot.position(), halted);
}

// He walks into nine on the very frame in which the particle strikes home: the news of the win takes the
// place of nine's words, and closing it leaves the hall clear.
TEST_F(MirrorHallTest, TheWinsBalloonTakesThePlaceOfNinesOnTheSameFrame) {
  const auto stepIntoNine = [this](Point from) {
    // He is put down directly instead of walking there, so that the touch costs exactly one frame.
    hall().dood.moveTo(from);
    Thumb thumb(*this);
    thumb.steer(place(), {-1, 0});
    frames();
  };
  world().talked9 = true;
  enter(Numerica3, fromTheVats);
  const Rect nine = find("_9"_art)->bounds();
  std::optional<Point> besideNine;
  // The search begins 40 to the right of nine and comes closer by 2 until a single step sets off
  // his words. The hall is entered afresh for each try, so that nothing is left over from the one
  // before.
  for (double gap = 40; gap >= 0 && !besideNine; gap -= 2) {
    enter(Numerica3, fromTheVats);
    const Point from{nine.right + gap, nine.centre().y};
    stepIntoNine(from);
    if (balloon() == 441) besideNine = from;
  }
  ASSERT_TRUE(besideNine);

  setAngles(pencilledAngles);
  returnFromConsole();
  int flight = 0;
  while (!world().wonparticle && flight < 400) frames(), ++flight;
  ASSERT_TRUE(world().wonparticle);

  world().wonparticle = world().droppednumericachalice = false;
  returnFromConsole();
  // The first flight counted the frames up to the win. The second runs one frame fewer, so that
  // the step into nine falls on the winning frame. This works because the same angles give a
  // flight of the same length.
  frames(flight - 1);
  ASSERT_FALSE(world().wonparticle);
  stepIntoNine(*besideNine);
  ASSERT_TRUE(world().wonparticle);
  EXPECT_EQ(balloon(), puzzleSolved);
  EXPECT_EQ(findAll("leftballoon"_art).size(), 1U);
  closeBalloon();
  EXPECT_EQ(balloon(), 0);
  EXPECT_TRUE(findAll("leftballoon"_art).empty());
}

TEST_F(MirrorHallTest, ALoadAtTheBackOfTheHallFacesHimAcross) {
  // Both entries share x 600, so the height alone decides which way he faces; the change lies
  // somewhere between 304 and 400.
  enter(Numerica3, {600, 304});
  EXPECT_LT(hall().dood.scaleX, 0);
  enter(Numerica3, {600, 400});
  EXPECT_GT(hall().dood.scaleX, 0);
}

}  // namespace
}  // namespace zv
