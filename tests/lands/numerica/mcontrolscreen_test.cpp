/*
 * Plays the mirror game by simulated touches and frames and checks how shots, rounds and mirrors
 * behave. The fixture enters the scene and closes the opening balloon, so each of its tests starts
 * with a game under way. Its helpers note the shot and round counts, then run frames until a count
 * changes or play stops, with a frame limit so that a stuck game cannot hang the test. The last
 * test uses a player of its own and hands a won round to the shared replay check.
 */
#include "lands/numerica/mcontrolscreen.h"

#include "lands/numerica/reflector_plan.h"
#include "lands/numerica/reflector_player.h"
#include "support/replay_test.h"

namespace zv {
namespace {

using enum SceneId;

class DecimalsTest : public GameTest {
 protected:
  void SetUp() override {
    enter(MControlscreen, {0, 0});
    closeBalloon();
    frames();
  }
  mcontrolscreen& game() const { return dynamic_cast<mcontrolscreen&>(scene()); }
  Particle& particle() const { return const_cast<Particle&>(game().particle()); }
  // Frames until a shot is lost or a round won.
  void untilShotEnds() {
    // Both counts are taken before any frame runs, so a lost shot, a won round and the end of the
    // game can each stop the wait.
    const int decimals = game().decimals();
    const int rounds = game().rounds();
    until([&] { return game().decimals() != decimals || game().rounds() != rounds || replayOver(); }, 600);
  }
  bool replayOver() const { return !game().playing(); }
  void winRound() {
    layMirrorsRound(*this, game().target().position());
    const int rounds = game().rounds();
    until([&] { return game().rounds() > rounds || replayOver(); }, 1200);
  }
};

TEST_F(DecimalsTest, RoundOneGrantsFourShotsAndLaterRoundsFive) {
  EXPECT_EQ(game().decimals(), 4);
  EXPECT_THAT(texts(), Contains("decimals = 4"));
  EXPECT_THAT(texts(), Contains("round 1"));
  for (int lost = 1; lost <= 3; ++lost) {
    untilShotEnds();
    EXPECT_EQ(game().decimals(), 4 - lost);
    EXPECT_EQ(particle().dot.position(), mcontrolscreen::launch);
  }
  // The fourth loss uses up the last shot, so here the end of play can stop the wait as well as
  // the count.
  untilShotEnds();
  EXPECT_THAT(texts(), Contains("game over!"));
  ASSERT_TRUE(reachRetryPanel(*this));
  EXPECT_THAT(texts(), Not(Contains("NEW HIGH SCORE!")));
  EXPECT_THAT(texts(), Contains("Highscore = 0 points"));
}

TEST_F(DecimalsTest, AWonRoundRefillsTheDecimalsAndSetsTheTargetSwinging) {
  winRound();
  ASSERT_EQ(game().rounds(), 1);
  EXPECT_EQ(game().decimals(), mcontrolscreen::decimalsARound);
  EXPECT_THAT(texts(), Contains("round 2"));
  EXPECT_EQ(particle().dot.position(), mcontrolscreen::launch);
  EXPECT_EQ(game().mirror(0).face.currentFrame(), 1);

  // It swings 24 points across and 12 up and down of its centre, and a step more before it turns.
  const Point centre = game().target().position();
  double widest = 0, highest = 0;
  for (int frame = 0; frame < 120 && game().rounds() == 1; ++frame) {
    frames();
    widest = std::max(widest, std::abs(game().target().x - centre.x));
    highest = std::max(highest, std::abs(game().target().y - centre.y));
  }
  EXPECT_EQ(widest, 25);
  EXPECT_EQ(highest, 13);
}

TEST_F(DecimalsTest, TheTargetHitTooEarlyEndsTheGameAtOnce) {
  auto& target = const_cast<Clip&>(game().target());
  // The particle rises from the launch, so a target 120 above it is struck without any turn by a
  // mirror. The count is still 4 afterwards: the hit ends the game, not a lack of shots.
  target.moveTo(mcontrolscreen::launch + Point{0, -120});
  until([&] { return replayOver(); }, 200);
  EXPECT_THAT(texts(), Contains("game over!"));
  EXPECT_EQ(game().decimals(), 4);
  EXPECT_FALSE(particle().dot.visible);
  EXPECT_THAT(sounds(), Contains("dumplose"));
}

TEST_F(DecimalsTest, AHeldMirrorLetsTheParticlePass) {
  // Mirror 1 looks down and right: it turns the rising particle to the right (720 brought down to 360, which
  // is kept), unless it is held.
  const Point above = mcontrolscreen::launch + Point{4, -160};
  for (const bool holding : {false, true}) {
    enter(MControlscreen, {0, 0});
    closeBalloon();
    const Point from = game().mirror(0).face.position();
    press(from);
    move(above);
    if (!holding) release();
    // A turn or a height 60 above the mirror ends the wait, so that a particle which passes
    // straight through is caught too.
    until([&] { return particle().dot.y < above.y - 60 || particle().degree != 90; }, 200);
    EXPECT_EQ(particle().degree, holding ? 90 : 360) << (holding ? "held" : "let go");
    release();
  }
}

TEST_F(DecimalsTest, MirrorsSnapToTheGridAndKeepToTheField) {
  // The first row shows that a place is brought down to a multiple of 8, not to the nearest one:
  // 301 gives 296, although 304 is closer. The other two drag far outside and stop at opposite
  // corners of the field, x from 96 to 864 and y from 96 to 544.
  const struct {
    Point to;
    Point lands;
  } drags[] = {
      {{203, 301}, {200, 296}},
      {{-400, 2000}, {96, 544}},
      {{2000, -50}, {864, 96}},
  };
  for (const auto& [to, lands] : drags) {
    const Point from = game().mirror(1).face.position();
    press(from);
    move(to + (game().mirror(1).face.position() - from));
    release();
    EXPECT_EQ(game().mirror(1).face.position(), lands);
    EXPECT_EQ(game().mirror(1).back.position(), lands);
  }
}

TEST(DecimalsReplay, FollowsTheReplayProtocol) {
  Player player;
  expectReplayProtocol(player, MinigameId::Reflectors, [&] {
    player.closeBalloon();
    player.frames();
    auto& game = dynamic_cast<mcontrolscreen&>(player.scene());
    layMirrorsRound(player, game.target().position());
    player.until([&] { return game.rounds() > 0; }, 1200);
  });
}

}  // namespace
}  // namespace zv
