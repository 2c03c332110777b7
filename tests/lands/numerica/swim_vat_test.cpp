/*
 * Checks the three vats from the opening balloon to the door: sinking and steering, the air gauge,
 * the babies' touch, the quit button, and what the hall is told afterwards. The fixture reads the
 * swimmer's clip after each frame, and most expectations are exact distances from an earlier
 * reading. Where drifting babies could spoil the timing, a test tries several seeds and then
 * demands that at least one of them gave a full run.
 */
#include "lands/numerica/swim_vat.h"

#include "drive/thumb.h"
#include "lands/numerica/vats_plan.h"
#include "lands/numerica/vats_player.h"

namespace zv {
namespace {

using enum SceneId;

constexpr Point wentIn{216, 560};  // what the hall hands on from just inside its first door

class SwimVats : public GameTest {
 protected:
  // Looked up afresh on each call, so it still holds after another enter; the scene must have a
  // swimmer, as the result is dereferenced.
  const Clip& swimmer() const { return *find("guy"_art); }
  // y grows down the screen, so a larger depth is a lower swimmer and upward moves are negative.
  double depth() const { return swimmer().y; }
  // Steers for a number of frames and gives where each one left him.
  std::vector<Point> swim(Point way, int count) {
    Thumb thumb(*this);
    std::vector<Point> path;
    for (int frame = 0; frame < count; ++frame) {
      // Aimed again on each frame from where he is now, since he moves away from the last aim.
      thumb.steer(swimmer().position(), way);
      frames();
      path.push_back(swimmer().position());
    }
    return path;
  }
  std::vector<double> depths(int count) {
    std::vector<double> seen;
    for (int frame = 0; frame < count; ++frame) {
      frames();
      seen.push_back(depth());
    }
    return seen;
  }
};

TEST_F(SwimVats, TheFirstVatExplainsItselfOnEveryEntryAndHoldsStillMeanwhile) {
  // The second entry shows that the explanation is not kept for the first visit alone.
  for (int entry = 0; entry < 2; ++entry) {
    enter(Vat1, wentIn);
    ASSERT_EQ(balloon(), vatHowToSwim);
    const double air = find("airlevel"_art)->y;
    frames(30);
    EXPECT_EQ(find("airlevel"_art)->y, air);
    EXPECT_EQ(swimmer().position(), SwimVat::swimmerStart);
    tapOn(*find("nope"_art));  // under the balloon's shade, so it does nothing
    frames();
    EXPECT_EQ(world().scene, Vat1);
    closeBalloon();
    frames(4);
    // The gauge moves down as air is used, so a greater y means less air. It stood still for the
    // 30 frames under the balloon and must move within four once that is closed.
    EXPECT_GT(find("airlevel"_art)->y, air);
    tapOn(*find("nope"_art));
    frames();
    ASSERT_EQ(world().scene, Numerica2);
  }
  enter(Vat2, wentIn);
  EXPECT_EQ(balloon(), 0);
}

TEST_F(SwimVats, LeftAloneHeSinksEverFasterUntilAPointAFrame) {
  enter(Vat2, {480, 200});
  const double start = depth();
  const std::vector<double> seen = depths(6);
  // The steps between frames are 0, 0.25, 0.5, 0.75, 1 and 1, and these are their running sums.
  // Quarters are exact in binary, so the depths can be compared with EXPECT_EQ.
  const double expected[] = {0, 0.25, 0.75, 1.5, 2.5, 3.5};
  for (std::size_t frame = 0; frame < seen.size(); ++frame) EXPECT_EQ(seen[frame] - start, expected[frame]);
  EXPECT_EQ(find("guy"_art)->currentFrame(), 1);
}

// The pad and the finger on the screen swim him alike: a kick as he turns, then 4 points a frame.
TEST_F(SwimVats, AChangeOfWayKicksHimAndTurnsHimInEitherMode) {
  for (const bool pad : {false, true}) {
    SCOPED_TRACE(pad ? "pad" : "touch");
    world().dpadcontrol = pad;
    enter(Vat2, wentIn);
    const double start = depth();
    const std::vector<Point> up = swim({0, -1}, 3);
    // The kick gives 12 points on the first frame, then 4 on each of the next two: 12 + 4 + 4 =
    // 20.
    EXPECT_EQ(up[0].y, start - 12);
    EXPECT_EQ(up[2].y, start - 20);
    EXPECT_EQ(swimmer().rotation, 0);
    const std::vector<Point> down = swim({0, 1}, 2);
    EXPECT_EQ(down[0].y, up[2].y + 12);
    EXPECT_EQ(down[1].y, up[2].y + 16);
    EXPECT_EQ(swimmer().rotation, 180);
    // Head down, moving right is the figure's own left.
    swim({1, 0}, 1);
    EXPECT_LT(swimmer().scaleX, 0);
  }
}

TEST_F(SwimVats, OnlyTheThirdVatLetsHimSwimAcrossWithoutSinking) {
  for (const auto& [vat, sinks] : {std::pair{Vat1, true}, {Vat2, true}, {Vat3, false}}) {
    SCOPED_TRACE(testing::Message() << vat);
    enter(vat, wentIn);
    if (balloon() != 0) closeBalloon();
    swim({0, -1}, 12);
    const double before = depth();
    const std::vector<Point> across = swim({1, 0}, 10);
    // Ten positions have nine steps between them, and 9 * 4 = 36. The first position is taken
    // after the turn, so the kick is not part of the sum.
    EXPECT_EQ(across.back().x, across.front().x + 36);
    // The swim up leaves him with upward speed. In the first two vats it still carries him higher
    // during these ten frames, while in the third his height must not change at all.
    if (sinks) {
      EXPECT_LT(across.back().y, before) << "he coasts on up";
    } else {
      EXPECT_EQ(across.back().y, before);
    }
  }
}

TEST_F(SwimVats, TheDoorIsNoWayOutWhileASwitchIsOff) {
  enter(Vat2, wentIn);
  swim({1, 0}, 32);
  // Proves that he really is in the doorway, so that staying in the vat is not just the result of
  // falling short of it.
  EXPECT_TRUE(SwimVat::doorway.strictlyContains(swimmer().position()));
  frames(20);
  EXPECT_EQ(world().scene, Vat2);
  EXPECT_EQ(find("vatdoor"_art)->currentFrame(), 1);
}

// Babies drift at random, so the run looks for one in which none drifts into him first.
TEST_F(SwimVats, TheAirRunsOutOnThe1761stFrameOfSwimmingAndSendsHimBack) {
  // Set once a seed gets through without a touch; without the check at the end, the test would
  // pass even if every seed had been skipped.
  bool timed = false;
  for (std::uint64_t seed = 1; seed <= 12 && !timed; ++seed) {
    Player player({.seed = seed});
    player.enter(Vat2, wentIn);
    player.frames(1760);
    if (player.balloon() == vatCaught) continue;
    timed = true;
    // Frame 1760 is still silent and the next one gasps, which pins the limit to a single frame.
    EXPECT_THAT(player.sounds(), Not(Contains("outofair")));
    player.frames();
    EXPECT_THAT(player.sounds(), Contains("outofair"));
    ASSERT_TRUE(player.until([&] { return player.world().scene == Numerica2; }, 100));
    EXPECT_EQ(player.world().returnPoint(), wentIn + Point(0, 40));
    EXPECT_EQ(player.balloon(), 267);
    EXPECT_FALSE(player.world().outofair) << "the hall has read it";
    EXPECT_FALSE(player.world().vat2fix);
  }
  EXPECT_TRUE(timed);
}

// A baby that meets him on the stroke that empties the air, or on the one stroke after its balloon, does not
// keep him in the tank: once the gasp is over and no balloon is open he goes back for air.
TEST_F(SwimVats, AirThatRunsOutAsABabyTouchesSendsHimBackForAir) {
  for (const int touchedOn : {1761, 1760}) {
    SCOPED_TRACE(testing::Message() << "touched on frame " << touchedOn);
    bool timed = false;
    for (std::uint64_t seed = 1; seed <= 12 && !timed; ++seed) {
      Player player({.seed = seed});
      player.enter(Vat2, wentIn);
      // Stops one frame short, so that the touch falls on the frame named. With 1761 it meets the
      // stroke that empties the air; with 1760 one stroke is left for after the balloon.
      player.frames(touchedOn - 1);
      if (player.balloon() == vatCaught) continue;
      timed = true;
      // find gives a read-only clip, but he has to be put on the baby by hand for the touch to
      // come on exactly that frame.
      Clip& swimmer = const_cast<Clip&>(*player.find("guy"_art));
      swimmer.moveTo(player.find("numbab"_art)->position());
      player.frames();
      ASSERT_EQ(player.balloon(), vatCaught);
      player.closeBalloon();
      player.frames();
      EXPECT_THAT(player.sounds(), Contains("outofair"));
      ASSERT_TRUE(player.until([&] { return player.world().scene == Numerica2; }, 100));
      EXPECT_EQ(player.world().returnPoint(), wentIn + Point(0, 40));
      EXPECT_EQ(player.balloon(), 267);
      EXPECT_FALSE(player.world().vat2fix);
    }
    EXPECT_TRUE(timed);
  }
}

// Every vat, on every entry, begins with him upright and facing right, whatever the last swim left him as.
TEST_F(SwimVats, HeStartsUprightAndFacingRight) {
  for (const SceneId vat : {Vat1, Vat2, Vat3}) {
    enter(vat, wentIn);
    if (balloon() != 0) closeBalloon();
    // Turns him head down first, so that the upright pose after the second entry must come from
    // the entry itself.
    swim({-1, 1}, 3);
    ASSERT_EQ(swimmer().rotation, 180);
    enter(vat, wentIn);
    EXPECT_EQ(swimmer().rotation, 0) << vat;
    EXPECT_GT(swimmer().scaleX, 0) << vat;
  }
}

TEST_F(SwimVats, TheQuitButtonDuringTheGaspLeavesNoWordOfIt) {
  bool quit = false;
  for (std::uint64_t seed = 1; seed <= 12 && !quit; ++seed) {
    Player player({.seed = seed});
    player.carry(ItemId::Calculator, {-40, -16});
    player.enter(Vat2, wentIn);
    // One frame past the last of the air, so the gasp has begun when he taps the button.
    player.frames(1761);
    if (player.balloon() == vatCaught) continue;
    quit = true;
    player.tapOn(*player.find("nope"_art));
    player.frames();
    ASSERT_EQ(player.world().scene, Numerica2);
    // Quitting puts him 16 points below where he went in, at {216, 576}, and not the 40 points
    // below that running out of air gives.
    EXPECT_EQ(player.world().returnPoint(), wentIn + Point(0, 16));
    EXPECT_EQ(player.world().carryOffset(), Point(16, 0));
    EXPECT_FALSE(player.world().outofair);
    EXPECT_EQ(player.balloon(), 0);
  }
  EXPECT_TRUE(quit);
}

// He swims straight at the nearest baby.
TEST_F(SwimVats, ABabysTouchEndsTheSwimOnceItsBalloonIsClosed) {
  // The first vat sends him back as the quit button does, 16 lower and with the carried thing at
  // {16, 0}; the other two send him 40 lower and leave it at the {-40, -16} he came with.
  for (const auto& [vat, lower, offset] :
       {std::tuple{Vat1, 16.0, Point{16, 0}}, {Vat2, 40.0, Point{-40, -16}}, {Vat3, 40.0, Point{-40, -16}}}) {
    SCOPED_TRACE(testing::Message() << vat);
    carry(ItemId::Calculator, {-40, -16});
    enter(vat, wentIn);
    if (balloon() != 0) closeBalloon();
    Thumb thumb(*this);
    for (int frame = 0; frame < 600 && balloon() == 0; ++frame) {
      const Clip* nearest = nullptr;
      for (const Clip* baby : findAll("numbab"_art)) {
        // The sum of both distances is enough to rank the babies, and no square root is needed.
        const auto distance = [&](const Clip* clip) {
          const Point way = clip->position() - swimmer().position();
          return std::abs(way.x) + std::abs(way.y);
        };
        if (!nearest || distance(baby) < distance(nearest)) nearest = baby;
      }
      // Takes for granted that there is at least one baby, since nearest is null until the loop
      // above has found one.
      thumb.steer(swimmer().position(), nearest->position() - swimmer().position());
      frames();
    }
    thumb.lift();
    ASSERT_EQ(balloon(), vatCaught);
    EXPECT_THAT(sounds(), Contains("beltover"));
    const Point held = swimmer().position();
    frames(10);
    EXPECT_EQ(swimmer().position(), held);
    closeBalloon();
    frames();
    ASSERT_EQ(world().scene, Numerica2);
    EXPECT_EQ(world().returnPoint(), wentIn + Point(0, lower));
    EXPECT_EQ(world().carryOffset(), offset);
    // A touch must leave no trace in the world: no vat counts as fixed, and the hall has nothing
    // to say about air.
    EXPECT_FALSE(world().vat1fix || world().vat2fix || world().vat3fix || world().outofair ||
                 world().fromvat);
    EXPECT_EQ(balloon(), 0);
  }
}

TEST_F(SwimVats, EachVatCanBeSwumToItsDoor) {
  for (const auto& [vat, fixed] :
       {std::pair{Vat1, &WorldState::vat1fix}, {Vat2, &WorldState::vat2fix}, {Vat3, &WorldState::vat3fix}}) {
    SCOPED_TRACE(testing::Message() << vat);
    bool won = false;
    // The babies' drift can spoil a swim, so he gets three tries, each from a new entry.
    for (int attempt = 0; attempt < 3 && !won; ++attempt) {
      enter(vat, wentIn);
      won = swimTheVat(*this);
    }
    ASSERT_TRUE(won);
    EXPECT_TRUE(world().*fixed);
  }
}

}  // namespace
}  // namespace zv
