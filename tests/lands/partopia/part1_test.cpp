/*
 * Tests the Part1 hub: the oracle hint that an entry adds, the roads out, the guests' balloons and
 * the label with the balance. The fixture is itself a Player, so a test walks, talks and reads
 * balloons directly, and it begins already inside the hub. Tests that change the world therefore
 * enter once more before they look at the result.
 */
#include "lands/partopia/part1.h"
#include "lands/partopia/bet_player.h"

namespace zv {
namespace {

constexpr Point fromClub{480, 560};

class Hub : public testing::Test, public Player {
 protected:
  Hub() : Player(Session::Setup{.scenes = &hubWithNeighbours()}) { enter(SceneId::Part1, fromClub); }

  long hints() const { return std::ranges::count(world().oraclespeech, 103); }
};

TEST_F(Hub, PutsTheOracleHintInOnceWhileTheChaliceIsMissing) {
  EXPECT_EQ(hints(), 1);
  walkHubTo(*this, SceneId::Part2);
  ASSERT_EQ(walkOut(SceneId::Part1), Stopped::Scene);
  EXPECT_EQ(hints(), 1);
  // The hint must also be in the autosave, as the last one there.
  EXPECT_EQ(world().AUTOSAVE.get<std::vector<int>>("oraclespeech")->back(), 103);
}

// The chalice is taken behind the dacos door, which is beyond these scenes.
TEST_F(Hub, AddsNoHintOnceTheChaliceIsTaken) {
  // The fixture's own entry has already added 103, so it is taken out first; otherwise the count
  // could not be 0, whatever the second entry does.
  std::erase(world().oraclespeech, 103);
  world().hasrealpartchalice = true;
  enter(SceneId::Part1, fromClub);
  EXPECT_EQ(hints(), 0);
}

TEST_F(Hub, EachRoadLeadsOnAndEachArrivalStaysPut) {
  struct Road {
    Point arrival;
    SceneId to;
    Point entry;
  };
  // A row holds where he stands on arriving in the hub, the scene beyond, and where that scene
  // puts him. On the road to Part2 he stands at x 80 in the hub and comes in at x 880 over there.
  for (const Road& road :
       {Road{{480, 560}, SceneId::Clubext, {608, 344}}, Road{{80, 344}, SceneId::Part2, {880, 344}},
        Road{{880, 344}, SceneId::Part5, {80, 344}}, Road{{480, 80}, SceneId::Part4, {480, 560}}}) {
    SCOPED_TRACE(testing::Message() << "to " << road.to);
    enter(SceneId::Part1, road.arrival);
    frames(24);
    EXPECT_EQ(world().scene, SceneId::Part1);
    EXPECT_EQ(place(), road.arrival);

    enter(SceneId::Part1, fromClub);
    walkHubTo(*this, road.to);
    EXPECT_EQ(world().scene, road.to);
    EXPECT_EQ(world().returnPoint(), road.entry);
  }
}

TEST_F(Hub, EveryoneSpeaksOnceAVisitAndAgainOnTheNext) {
  // A braced list is evaluated from left to right, so the talks happen in the order written and
  // match the expected numbers one by one.
  const auto talkToAll = [this] {
    return std::vector<int>{talkTo("happidshadow"_art), talkTo("seven"_art), talkTo("feard"_art),
                            talkTo("partopian"_art), talkTo("security"_art)};
  };
  EXPECT_THAT(talkToAll(), ElementsAre(151, 152, 153, 154, 165));
  EXPECT_THAT(talkToAll(), ElementsAre(0, 0, 0, 0, 0));
  walkHubTo(*this, SceneId::Part2);
  ASSERT_EQ(walkOut(SceneId::Part1), Stopped::Scene);
  EXPECT_THAT(talkToAll(), ElementsAre(151, 152, 153, 154, 165));
}

// He is touched by his feet alone: the figure itself lets the player through.
TEST_F(Hub, TheHappidIsTouchedByHisShadowAlone) {
  const Clip& happid = *find("happid"_art);
  ASSERT_EQ(walkTo(happid.position() + Point{24, 0}), Stopped::Arrived);
  EXPECT_EQ(balloon(), 0);
  // Shows that he really overlaps the figure, so the missing balloon does not come from having
  // walked past it.
  EXPECT_TRUE(touching(walkScene().dood, happid));
}

TEST_F(Hub, TheLabelShowsTheBalanceWithItsSign) {
  EXPECT_THAT(texts(), Contains("dacos = 0"));
  world().dacos = -12;  // what a bad night at the burger stand leaves
  enter(SceneId::Part1, fromClub);
  EXPECT_THAT(texts(), Contains("dacos = -12"));
}

}  // namespace
}  // namespace zv
