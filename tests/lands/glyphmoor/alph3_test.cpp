#include "lands/glyphmoor/alph3.h"
#include "lands/glyphmoor/alph3_player.h"

namespace zv {
namespace {

using enum SceneId;

class Crossroads : public GameTest {
 protected:
  void visit(Point from = alph3::fromSquare) { enter(Alph3, from); }
};

// The rooms of W and R, the square and the war zone come with other lands or later; until then their ways
// lead back here. X's door lets no result of an old test follow the player in.
TEST_F(Crossroads, EveryDoorAndRoadLeadsOnAndXsDoorForgetsTheLastTest) {
  for (const SceneId next : {Wframe, Rframe, Alph2, Xframe}) {
    world().fromxgame = true;
    visit();
    const int switches = this->switches();
    EXPECT_EQ(crossTheCrossroads(*this, next), Stopped::Scene) << next;
    EXPECT_GT(this->switches(), switches);
  }
  EXPECT_EQ(world().scene, Xframe);
  EXPECT_FALSE(world().fromxgame);
}

TEST_F(Crossroads, TheRoadSouthIsBarredUntilWOpensIt) {
  visit();
  EXPECT_TRUE(find("alph3spc"_art));
  EXPECT_EQ(crossTheCrossroads(*this, Warzone), Stopped::NoWay);
  carry(ItemId::Calculator, {-12, 24});
  visit({480, 480});
  EXPECT_EQ(crossTheCrossroads(*this, Warzone), Stopped::NoWay);
}

// W's room opens the road; arranged here.
TEST_F(Crossroads, OnceWHasOpenedIt) {
  world().alphroadopen = true;
  visit();
  EXPECT_FALSE(find("alph3spc"_art));
  const int switches = this->switches();
  EXPECT_EQ(crossTheCrossroads(*this, Warzone), Stopped::Scene);
  EXPECT_GT(this->switches(), switches);
}

TEST_F(Crossroads, NobodyArrivesInAWayOut) {
  world().alphroadopen = true;
  for (const Point arrival : alph3::arrivals) {
    visit(arrival);
    const int switches = this->switches();
    frames(3);
    EXPECT_EQ(this->switches(), switches) << arrival;
    EXPECT_EQ(place(), arrival);
  }
}

TEST_F(Crossroads, DAndYTalkOnceAVisit) {
  for (int visits = 0; visits < 2; ++visits) {
    visit();
    EXPECT_EQ(talkTo("_d"_art), 66);
    EXPECT_EQ(talkTo("yyy"_art), 140);
    EXPECT_EQ(talkTo("_d"_art), 0);
    EXPECT_EQ(talkTo("yyy"_art), 0);
  }
}

// The war zone sends back whomever its bomb catches. Arranged here; the war zone's own tests play the blast.
TEST_F(Crossroads, TheBombsVictimIsMetAtOnceAndOnlyOnce) {
  world().alphroadopen = world().hitbomb = true;
  visit(alph3::fromBomb);
  EXPECT_EQ(balloon(), 255);
  EXPECT_FALSE(world().hitbomb);
  press({432, 300});
  frames(10);
  release();
  EXPECT_EQ(place(), alph3::fromBomb);
  closeBalloon();
  visit(alph3::fromWar);
  EXPECT_EQ(balloon(), 0);
}

// After the Numerica song, arranged here: no fire, a smoke that rises and comes again,
// and D's other words.
TEST_F(Crossroads, AfterTheNumericaSongTheFireIsSmokeAndDHasNews) {
  world().wonnumsong = true;
  visit();
  EXPECT_FALSE(find("flame"_art));
  const Clip& smoke = *find("eat1smoke"_art);
  EXPECT_EQ(smoke.position(), Point(752, 448));
  frames(64);
  EXPECT_EQ(smoke.y, 320);
  EXPECT_NEAR(smoke.alpha, 1 - 64 * 0.02, 1e-9);
  frames();
  EXPECT_EQ(smoke.y, 448);
  EXPECT_EQ(walkOnto("_d"_art), Stopped::Balloon);
  const double held = smoke.y;
  frames(10);
  EXPECT_EQ(smoke.y, held);
  EXPECT_EQ(listen(), 420);
}

TEST_F(Crossroads, BeforeItTheFireBurnsOutOfStep) {
  visit();
  const std::vector<const Clip*> flames = findAll("flame"_art);
  ASSERT_EQ(flames.size(), 5);
  EXPECT_NE(flames[0]->currentFrame(), flames[1]->currentFrame());
  EXPECT_FALSE(find("eat1smoke"_art));
}

}  // namespace
}  // namespace zv
