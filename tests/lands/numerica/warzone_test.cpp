#include "lands/numerica/warzone.h"

#include "drive/thumb.h"
#include "support/game_test.h"

namespace zv {
namespace {

using enum SceneId;

class WarZone : public GameTest {
 protected:
  void visit(Point from = warzone::fromCrossroads) { enter(Warzone, from); }
  const warzone& zone() const { return dynamic_cast<const warzone&>(scene()); }
  // Holds the pointer far off the way of `direction` for so many frames.
  void hold(Point direction, int count) {
    Thumb thumb(*this);
    for (int frame = 0; frame < count; ++frame) {
      thumb.steer(place(), direction);
      frames();
    }
  }
};

// The blast sound must end before he is sent home dazed; the crossroads meet him with their own words.
TEST_F(WarZone, OneWhoStandsStillIsCaughtByTheFirstShellAndSentBackDazed) {
  visit();
  frames(warzone::calm - 1);
  EXPECT_FALSE(zone().shell().flying());
  frames();
  EXPECT_TRUE(zone().shell().flying());
  EXPECT_THAT(sounds(), Contains("bombfall"));
  frames(warzone::flight);
  EXPECT_TRUE(zone().caught());
  EXPECT_TRUE(find("bombexplode"_art));
  EXPECT_TRUE(find("crater"_art));
  EXPECT_THAT(sounds(), Contains("bombboom"));

  press(place() + Point{0, 200});
  frames(20);
  EXPECT_EQ(place(), warzone::fromCrossroads);
  EXPECT_FALSE(zone().shell().flying()) << "no shell after the one that caught him";
  ASSERT_TRUE(until([&] { return world().scene == Alph3; }, 60));
  release();
  EXPECT_EQ(place(), Point(432, 560));
  EXPECT_EQ(balloon(), 255);
  EXPECT_FALSE(world().hitbomb);
}

// A blast that he walks into after another sound has come and gone still sends him home once the burst is
// silent; a burst that is silent already sends him at once; with the sound off the game keeps the same time.
TEST_F(WarZone, ABlastAlwaysEndsAtTheCrossroads) {
  constexpr int boomFrames = 53;  // the burst's sound, at 24 frames a second
  const struct {
    const char* how;
    bool soundOn;
    bool walksIn;  // else he stands where it was aimed
    bool burstCutShort;
    int framesHome;
  } cases[] = {
      {"standing still, the sound off", false, false, false, boomFrames},
      {"walking in after a click", true, true, false, boomFrames},
      {"walking in, the burst cut short", true, true, true, 1},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.how);
    world().setSound(row.soundOn);
    visit();
    WalkScene& zoneScene = walkScene();
    ASSERT_TRUE(until([&] { return zone().shell().flying(); }, warzone::calm + 1));
    const Point aimedAt = place();
    if (row.walksIn) zoneScene.dood.moveTo({480, 160});
    ASSERT_TRUE(until([&] { return find("bombexplode"_art) != nullptr; }, warzone::flight + 1));
    if (row.walksIn) {
      EXPECT_FALSE(zone().caught());
      if (row.burstCutShort) world().gamefx.stop();
      world().playEffect("decimalclick"_sound).stop();
      zoneScene.dood.moveTo(aimedAt);
      frames();
    }
    ASSERT_TRUE(zone().caught());
    const int caughtAt = platform().display.frameCount();
    ASSERT_TRUE(until([&] { return world().scene == Alph3; }, 2 * boomFrames));
    EXPECT_NEAR(platform().display.frameCount() - caughtAt, row.framesHome, 1);
    EXPECT_EQ(place(), Point(432, 560));
  }
}

// Each shell bursts on the spot where he stood when it was fired, wherever he has gone since.
TEST_F(WarZone, AShellFollowsWhereHeWasNotWhereHeIs) {
  visit();
  hold({-1, 0}, warzone::calm / 2);
  hold({1, 0}, warzone::calm / 2);
  const Point firedAt = place();
  hold({-1, 0}, warzone::flight);
  const Clip* crater = find("crater"_art);
  ASSERT_TRUE(crater);
  EXPECT_EQ(crater->position(), firedAt);
  EXPECT_FALSE(zone().caught());

  hold({-1, 0}, warzone::reload);
  EXPECT_TRUE(zone().shell().flying()) << "the next one, 12 frames after the burst";
  EXPECT_EQ(zone().shell().shadow().position().x, place().x);
}

// G's balloon holds the countdown, and after the song he is calm and nothing is fired at all.
TEST_F(WarZone, GTalksOnceAVisitAndTheGunsWaitWhileHeDoes) {
  visit();
  ASSERT_EQ(walkOnto("_g"_art), Stopped::Balloon);
  EXPECT_EQ(balloon(), 254);
  const auto shellAt = [this] {
    return zone().shell().flying() ? zone().shell().body().position() : Point{};
  };
  const Point before = shellAt();
  const std::size_t craters = findAll("crater"_art).size();
  frames(200);
  EXPECT_EQ(shellAt(), before) << "the balloon holds the shelling";
  EXPECT_EQ(findAll("crater"_art).size(), craters);
  closeBalloon();
  EXPECT_NE(walkOnto("_g"_art), Stopped::Balloon);

  world().wonnumsong = true;
  visit();
  EXPECT_EQ(talkTo("_g"_art), 425);
  frames(300);
  EXPECT_FALSE(find("bombani"_art));
  EXPECT_FALSE(find("crater"_art));
  EXPECT_THAT(sounds(), Not(Contains("bombfall")));
}

TEST_F(WarZone, TheTwoRoadsLeadToTheCrossroadsAndTheSquare) {
  world().wonnumsong = true;
  for (const auto& [from, next, arrival] : {std::tuple{warzone::fromSquare, Alph3, Point{480, 560}},
                                            {warzone::fromCrossroads, Numerica1, Point{800, 80}}}) {
    visit(from);
    frames(3);
    EXPECT_EQ(world().scene, Warzone) << "nobody arrives in a way out";
    Stopped stopped = walkOut(next);
    if (stopped == Stopped::Balloon) stopped = (listen(), walkOut(next));
    EXPECT_EQ(stopped, Stopped::Scene);
    EXPECT_EQ(world().scene, next);
    EXPECT_EQ(world().returnPoint(), arrival);
  }
  EXPECT_FALSE(world().hitbomb);
}

// Walked straight, the crossing would take 60 frames; the sandbags make it longer than the calm before the
// first shell, so that the shelling is part of every crossing.
TEST_F(WarZone, TheSandbagsForceADetourLongerThanTheCalm) {
  world().wonnumsong = true;
  visit();
  const int before = platform().display.frameCount();
  Stopped stopped = walkOut(Numerica1);
  if (stopped == Stopped::Balloon) stopped = (listen(), walkOut(Numerica1));
  ASSERT_EQ(stopped, Stopped::Scene);
  EXPECT_GT(platform().display.frameCount() - before, warzone::calm + warzone::flight);
}

}  // namespace
}  // namespace zv
