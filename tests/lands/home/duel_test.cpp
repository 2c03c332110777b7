/*
 * Boxes the knight by touch: holding a finger on the hero raises his guard, tapping the knight
 * punches, and sweat announces the knight's super punch. Story matches begin with the challenge in
 * the courtyard and end back there, where the balloon tells a win (146) from a loss (145). Damage
 * is read from the frames of the two meters, which lets the timing tests count single blows. The
 * replay sends one knight after another.
 */
#include "lands/home/sports_player.h"
#include "support/replay_test.h"

namespace zv {
namespace {

constexpr Point onHero{300, 360};
constexpr Point onKnight{640, 360};
constexpr Point onQuit{920, 600};
// Used as the index of a fighter's meter, so the order must match the order in which find counts
// the meters.
enum Fighter { Hero, Knight };

class Boxing : public GameTest {
 protected:
  void acceptChallenge() {
    world().musictest = world().spokewithr = true;
    enter(SceneId::Castle, {512, 512});
    ASSERT_EQ(talkTo("gaurd"_art), 142);
    // Talking has closed balloon 142; 143 is the one that opens the match, and it stays open for
    // the caller to close.
    ASSERT_EQ(balloon(), 143);
  }
  void guardUntilHeSweats() {
    acceptChallenge();
    closeBalloon();
    // The finger is still down when this returns, so callers start with the guard up and must
    // release it themselves.
    press(onHero);
    ASSERT_TRUE(until([&] { return find("sweat"_art) != nullptr; }));
  }
  // A meter on frame 1 means no damage, and frame 25, used below to empty it, means 24.
  int damage(Fighter fighter) const { return find("hmeter"_art, fighter)->currentFrame() - 1; }
  void emptyBothMeters() {
    for (const Clip* meter : findAll("hmeter"_art)) const_cast<Clip*>(meter)->gotoAndStop(25);
    // Both meters are set before this one frame runs, so the game meets the two knock-outs
    // together.
    frames();
  }
  // Waits for the return to the courtyard and leaves the balloon open, so callers can still look
  // at the scene behind it.
  int castleSays() {
    EXPECT_TRUE(until([&] { return world().scene == SceneId::Castle; }));
    EXPECT_EQ(place(), Point(512, 512));
    return balloon();
  }
};

TEST_F(Boxing, GuardingAndPunchingAtTheSweatWinsTheEmblem) {
  acceptChallenge();
  winBoxingMatch(*this);
  EXPECT_EQ(castleSays(), 146);
  EXPECT_TRUE(find("emblem"_art));
}

TEST_F(Boxing, PunchingWildlyLosesAndTheFallenCannotQuit) {
  acceptChallenge();
  closeBalloon();
  while (find("boxdood"_art) && find("boxknight"_art)) tap(onKnight);
  EXPECT_GT(damage(Knight), 0);
  // By now one boxer has gone down. The tap on the quit button must not cut the fall short.
  tap(onQuit);
  frames(20);
  ASSERT_TRUE(find("doodbox3"_art));
  EXPECT_EQ(find("doodbox3"_art)->x, 72 - 36);
  EXPECT_EQ(castleSays(), 145);
}

TEST_F(Boxing, QuittingCountsAsALoss) {
  acceptChallenge();
  closeBalloon();
  tap(onQuit);
  EXPECT_EQ(castleSays(), 145);
}

TEST_F(Boxing, APunchBreaksTheWindUp) {
  guardUntilHeSweats();
  tap(onKnight);
  frames(8);
  EXPECT_EQ(damage(Knight), 0) << "no punch while the guard is up";
  tap(onKnight);
  frames(3);
  EXPECT_EQ(damage(Knight), 9);
  EXPECT_FALSE(find("sweat"_art));
  EXPECT_THAT(sounds(), Not(Contains("sweatsound")));
}

TEST_F(Boxing, NeitherAGuardNorALatePunchStopsTheSuperPunch) {
  for (const bool punches : {false, true}) {
    guardUntilHeSweats();
    const int before = damage(Hero);
    if (punches) release();
    // The sweat lasts these 36 frames and is gone one frame later. A punch on that last frame
    // comes too late: the hero takes 12 and the knight nothing.
    frames(36);
    EXPECT_TRUE(find("sweat"_art));
    punches ? tap(onKnight) : frames();
    EXPECT_FALSE(find("sweat"_art));
    frames(3);
    EXPECT_EQ(damage(Hero), before + 12);
    EXPECT_EQ(damage(Knight), 0);
  }
}

TEST_F(Boxing, OnlyAFullyRaisedGuardStopsAPunch) {
  // The blow lands 3 frames after the arm leaves rest. Guarding at once gives 3 frames to raise
  // the guard and costs 0; guarding one frame late leaves 2 and costs 3.
  for (const auto& [lateBy, taken] : {std::pair{0, 0}, {1, 3}}) {
    acceptChallenge();
    closeBalloon();
    const Clip& arm = *find("karm"_art);
    // Waiting for frame 4 first ensures that the frame 1 found next begins a new swing, not a rest
    // already under way.
    ASSERT_TRUE(until([&] { return arm.currentFrame() == 4; }));
    ASSERT_TRUE(until([&] { return arm.currentFrame() == 1; }));
    const int before = damage(Hero);
    frames(lateBy);
    press(onHero);
    frames(3 - lateBy);
    ASSERT_EQ(arm.currentFrame(), 4);
    EXPECT_EQ(damage(Hero) - before, taken);
    release();
  }
}

TEST_F(Boxing, ADoubleKnockOutWinsTheMatchButEndsTheReplay) {
  acceptChallenge();
  closeBalloon();
  emptyBothMeters();
  EXPECT_THAT(sounds(), Not(Contains("boxlosez")));
  EXPECT_EQ(castleSays(), 146);

  enter(SceneId::MDuel, {});
  closeBalloon();
  emptyBothMeters();
  EXPECT_THAT(sounds(), Not(Contains("boxwinz")));
  ASSERT_TRUE(reachRetryPanel(*this));
  EXPECT_THAT(texts(), Contains("Round = 1"));
}

TEST_F(Boxing, TheReplayBringsFreshKnightsAgainstABruisedHero) {
  expectReplayProtocol(*this, MinigameId::Boxing, [&] {
    EXPECT_EQ(listen(), 451);
    EXPECT_THAT(sounds(), Contains("gmove")) << "a knight opens with his guard";
    // Without a bruise first, the check that damage carries over to the next knight would compare
    // 0 with 0.
    ASSERT_TRUE(until([&] { return damage(Hero) > 0; }));
    for (const char* next : {"Round = 2", "Round = 3"}) {
      outboxKnight(*this);
      const int bruises = damage(Hero);
      ASSERT_TRUE(until([&] { return find("boxknight"_art) != nullptr; }));
      EXPECT_THAT(texts(), Contains(next));
      EXPECT_EQ(damage(Hero), bruises);
      EXPECT_EQ(damage(Knight), 0);
    }
  });
  // Round 3 was reached, but the score counts the knights beaten, which is 2.
  EXPECT_EQ(HighScore(world(), MinigameId::Boxing).best(), 2);
}

}  // namespace
}  // namespace zv
