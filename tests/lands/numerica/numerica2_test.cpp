/*
 * Walks the player through the hall of zero and its three vat doors and checks what is said, shown
 * and saved at each point of the story. Progress lives in the world's flags, so a test sets them
 * first and then enters the scene, which draws itself to match. Giving the calculator opens the
 * first door, each fixed vat opens the next, and the third leaves a cello on the floor. Other
 * tests steer by held touches, to show that neither the doors nor the tanks trap the player.
 */
#include "lands/numerica/numerica2.h"

#include <cmath>

#include "drive/thumb.h"
#include "lands/numerica/vats_plan.h"
#include "lands/numerica/vats_player.h"

namespace zv {
namespace {

using enum SceneId;

constexpr Point fromGate = numerica2::arrivals[0];
constexpr Point fromMirrors = numerica2::arrivals[1];

class ZerosHall : public GameTest {
 protected:
  ZerosHall() { world().pickupreminder = true; }

  // The frame tells which door is open: 2, 3 and 4 stand for the first, second and third, and 1
  // for none, both before the calculator is given and after the last vat is fixed.
  int wallsFrame() const { return find("numerica2obj"_art)->currentFrame(); }
  // The place is compared as well as the picture, so a cello drawn anywhere else does not count as
  // lying on the floor.
  bool celloOnTheFloor() const {
    return std::ranges::any_of(findAll("cello"_art),
                               [](const Clip* cello) { return cello->position() == numerica2::celloPlace; });
  }
  // Up into a door's zone from below, as far as the first step inside; a bystander's word on the way is
  // heard out.
  Point walkUpInto(const Rect& door) {
    // The start is 32 below the door's lower edge, in line with its middle, so that the walk up
    // enters the zone from outside.
    const Point below{door.centre().x, door.bottom + 32};
    Stopped stopped = walkTo(below);
    for (int words = 0; stopped == Stopped::Balloon && words < 3; ++words) {
      listen();
      stopped = walkTo(below);
    }
    EXPECT_EQ(stopped, Stopped::Arrived);
    Thumb thumb(*this);
    for (int step = 0; step < 12 && world().scene == Numerica2 && balloon() == 0; ++step) {
      thumb.steer(place(), {0, -1});
      // The step is worked out before the frame runs, because a frame that changes the scene
      // leaves place() speaking of the new one. This is where he stood in the hall when the door
      // took him.
      const Point stepped = place() - Point{0, walkingSpeed};
      frames();
      if (world().scene != Numerica2) return stepped;
    }
    return place();
  }
};

TEST_F(ZerosHall, BeforeTheCalculatorZeroAsksForItOnceAVisit) {
  enter(Numerica2, fromGate);
  EXPECT_LT(walkScene().dood.scaleX, 0) << "he comes in facing the hall";
  EXPECT_TRUE(find("qmark"_art));
  EXPECT_EQ(talkTo("_0"_art), 264);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::BringCalculator));
  EXPECT_FALSE(find("qmark"_art));
  // A result of 0 means that no balloon opened: his request is made once a visit, and entering
  // again below brings it back.
  EXPECT_EQ(talkTo("_0"_art), 0);
  EXPECT_EQ(talkTo("_8"_art), 263);
  EXPECT_EQ(talkTo("_8"_art), 0);
  EXPECT_EQ(wallsFrame(), 1);
  EXPECT_FALSE(find("Arrow"_art));

  enter(Numerica2, fromMirrors);
  EXPECT_GT(walkScene().dood.scaleX, 0);
  EXPECT_EQ(talkTo("_0"_art), 264);
}

TEST_F(ZerosHall, TheCalculatorOpensTheFirstDoorAtOnce) {
  world().hascalc = true;
  carry(ItemId::Calculator, {16, -16});
  enter(Numerica2, fromMirrors);
  EXPECT_EQ(talkTo("_0"_art), 265);
  EXPECT_TRUE(world().gavecalc);
  EXPECT_EQ(world().inventory, ItemId::None);
  EXPECT_FALSE(find("calculator"_art));
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::BringCalculator));
  EXPECT_THAT(world().quests, ElementsAre(QuestId::FixVats));
  EXPECT_EQ(wallsFrame(), 2);
  EXPECT_TRUE(find("Arrow"_art));
  EXPECT_EQ(talkTo("_0"_art), 280);
  // Asked twice on purpose: unlike the request for the calculator, the word about a waiting vat is
  // repeated at every touch.
  EXPECT_EQ(talkTo("_0"_art), 280);

  const Point stood = walkUpInto(numerica2::door1);
  ASSERT_EQ(world().scene, Vat1);
  // The way back is recorded 16 below the step that entered the door, and he is finally put down
  // 32 below it. The short walk of 8 upwards at the end then shows that he can still move there.
  EXPECT_EQ(world().returnPoint(), stood + Point(0, 16));
  ASSERT_EQ(balloon(), vatHowToSwim);
  closeBalloon();
  tapOn(*find("nope"_art));
  frames();
  ASSERT_EQ(world().scene, Numerica2);
  EXPECT_EQ(place(), stood + Point(0, 32));
  EXPECT_EQ(balloon(), 0);
  EXPECT_EQ(walkTo(place() + Point{0, -8}), Stopped::Arrived) << "he is not wedged under the door";
}

// Held out in front, the calculator reaches him before the player does.
TEST_F(ZerosHall, ZeroTakesTheCalculatorAsSoonAsItTouchesHim) {
  carry(ItemId::Calculator, {-40, -16});
  // The calculator is held 40 to the left, so with the player at x 216 it is already near 176. It
  // can touch zero while the player is still at 200 or beyond, which the last check asks for.
  enter(Numerica2, {216, 120});
  Thumb thumb(*this);
  for (int frame = 0; frame < 20 && balloon() == 0; ++frame) {
    thumb.steer(place(), {-1, 0});
    frames();
  }
  EXPECT_EQ(balloon(), 265);
  EXPECT_TRUE(world().gavecalc);
  EXPECT_GE(place().x, 200) << "he himself never reached zero";
}

// Anything else held out to him only bumps into him: he speaks when the player himself touches him.
TEST_F(ZerosHall, WhileAVatWaitsWhatHeCarriesBumpsIntoZeroWithoutAWord) {
  world().gavecalc = true;
  carry(ItemId::Wrench, {-40, -16});
  enter(Numerica2, {216, 120});
  Thumb thumb(*this);
  for (int frame = 0; frame < 20; ++frame) {
    thumb.steer(place(), {-1, 0});
    frames();
  }
  EXPECT_EQ(balloon(), 0);
  // He set out from 216 and would have gone further left in 20 frames had the wrench not stopped
  // against zero.
  EXPECT_GE(place().x, 200) << "the wrench held him back";
  EXPECT_EQ(world().inventory, ItemId::Wrench);
  EXPECT_EQ(talkTo("_0"_art), 280);
}

// While a vat waits, zero says which at every touch, and only its own door is open.
TEST_F(ZerosHall, EachVatFixedOpensTheNextDoor) {
  struct Step {
    // A pointer to a member lets each row name the flag it sets. The flags add up: the second row
    // runs with the first vat still fixed, as it would be in the story.
    bool WorldState::*fixed;
    int frame;
    int zeroSays;
    Rect door;
    SceneId vat;
  };
  world().gavecalc = true;
  for (const Step& step : {Step{&WorldState::vat1fix, 3, 268, numerica2::door2, Vat2},
                           Step{&WorldState::vat2fix, 4, 269, numerica2::door3, Vat3}}) {
    world().*step.fixed = true;
    // This flag makes zero speak on arrival without being touched. It must be cleared in the world
    // and in the save, or the same thanks would come again on a later visit.
    world().fromvat = true;
    enter(Numerica2, fromGate);
    EXPECT_EQ(listen(), step.zeroSays) << "on his return";
    EXPECT_FALSE(world().fromvat);
    EXPECT_EQ(world().AUTOSAVE.get<bool>("fromvat"), false);
    EXPECT_EQ(wallsFrame(), step.frame);
    EXPECT_EQ(talkTo("_0"_art), step.zeroSays);
    EXPECT_EQ(talkTo("_0"_art), step.zeroSays);
    walkUpInto(step.door);
    EXPECT_EQ(world().scene, step.vat);
  }
}

TEST_F(ZerosHall, RunningOutOfAirIsTheOnlyFailureThatZeroRemarksOn) {
  world().gavecalc = true;
  world().outofair = true;
  enter(Numerica2, fromGate);
  EXPECT_EQ(listen(), 267);
  EXPECT_FALSE(world().outofair);
  EXPECT_EQ(wallsFrame(), 2);
  // The second entry shows that the remark was used up with its flag, while the first door stays
  // open for another try.
  enter(Numerica2, fromGate);
  EXPECT_EQ(balloon(), 0);
}

TEST_F(ZerosHall, AfterTheThirdVatTheCelloWaitsUntilItIsTaken) {
  world().gavecalc = world().vat1fix = world().vat2fix = world().vat3fix = world().fromvat = true;
  // The quest is added by hand because the story's earlier steps are skipped, and the test needs
  // it open to see it move to the completed ones.
  world().addQuest(QuestId::FixVats);
  enter(Numerica2, fromGate);
  EXPECT_EQ(listen(), 270);
  EXPECT_TRUE(world().droppedcello);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::FixVats));
  EXPECT_THAT(world().quests, IsEmpty());
  EXPECT_TRUE(celloOnTheFloor());
  EXPECT_TRUE(find("Arrow"_art));
  EXPECT_FALSE(find("qmark"_art));
  EXPECT_FALSE(find("vats1"_art) || find("vats2"_art) || find("vats3"_art));
  EXPECT_EQ(wallsFrame(), 1);
  EXPECT_EQ(world().AUTOSAVE.get<bool>("droppedcello"), true);

  // Left lying, it is there again without the arrow.
  enter(Numerica2, fromMirrors);
  EXPECT_TRUE(celloOnTheFloor());
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_EQ(talkTo("_0"_art), 281);
  EXPECT_EQ(talkTo("_0"_art), 0);

  // Just the existence of a way is asked for here; whether the cello was really taken is checked
  // by the lines that follow.
  ASSERT_NE(walkOnto("cello"_art), Stopped::NoWay);
  EXPECT_TRUE(world().hascello);
  EXPECT_THAT(world().hasinstrument, Contains(InstrumentId::Cello));
  EXPECT_THAT(texts(), Contains("Cello!"));
  enter(Numerica2, fromGate);
  EXPECT_FALSE(celloOnTheFloor());
}

// The whole of it by touches: a fixed vat sends him back below its door, to zero's thanks.
TEST_F(ZerosHall, TheFirstVatSwumToItsDoorIsFixed) {
  world().gavecalc = true;
  enter(Numerica2, fromGate);
  const Point stood = walkUpInto(numerica2::door1);
  bool fixed = false;
  // A swim may fail, so three attempts are allowed. After a failure he is back in the hall, where
  // any balloon must be heard out before he can walk up to the door again.
  for (int attempt = 0; attempt < 3 && !fixed; ++attempt) {
    ASSERT_EQ(world().scene, Vat1);
    fixed = swimTheVat(*this);
    if (!fixed) {
      listen();
      walkUpInto(numerica2::door1);
    }
  }
  ASSERT_TRUE(fixed);
  ASSERT_EQ(world().scene, Numerica2);
  // The first walk's height still serves after a repeated attempt, since each walk up starts from
  // the same height below the door.
  EXPECT_EQ(place().y, stood.y + 32);
  EXPECT_EQ(balloon(), 268);
  EXPECT_EQ(wallsFrame(), 3);
  EXPECT_FALSE(find("vats1"_art));
  EXPECT_TRUE(find("vats2"_art));
}

// A newcomer holds his thumb where he wants to go as soon as he comes in. Each way in stands beside a tall
// tank, which he walks behind above its foot.
TEST_F(ZerosHall, AThumbHeldAcrossTheHallFromEitherWayInTakesHimThere) {
  struct Hold {
    Point from, at;
    const char* what;
  };
  const Hold holds[] = {
      {fromMirrors, {480, 320}, "the middle"},   {fromMirrors, {400, 250}, "up past the first feed"},
      {fromMirrors, {520, 470}, "beside eight"}, {fromGate, {480, 320}, "the middle"},
      {fromGate, {240, 200}, "up towards zero"},
  };
  world().gavecalc = true;
  for (const Hold& hold : holds) {
    enter(Numerica2, hold.from);
    press(hold.at);
    const auto near = [&] {
      const Point off = place() - hold.at;
      // Coming within 64 of the thumb counts as arrival, and so does a balloon, because someone
      // met on the way stops him before he gets there.
      return std::hypot(off.x, off.y) < 64 || balloon() != 0;
    };
    EXPECT_TRUE(until(near, 240)) << "held on " << hold.what << " from " << hold.from << ", stuck at "
                                  << place();
    release();
  }
}

}  // namespace
}  // namespace zv
