/*
 * Talks to the oracle under different world states and checks the balloon number of each touch,
 * from the first meeting through the hints to remarks on a carried item.
 */
#include <set>

#include "support/game_test.h"

namespace zv {
namespace {

class OraclesRoom : public GameTest {
 protected:
  void arrive() { enter(SceneId::OracleInt, {480, 616}); }
  int consult() { return talkTo("oracleguy"_art); }
};

TEST_F(OraclesRoom, TheFirstMeetingEndsTheQuestAndOneHintFollows) {
  world().addQuest(QuestId::VisitOracle);
  // A single entry makes the drawn hint predictable: 96 for the meeting, then 104, then nothing.
  world().oraclespeech = {104};
  enter(SceneId::Oracle, {80, 320});
  ASSERT_EQ(walkOut(SceneId::OracleInt), Stopped::Scene);
  EXPECT_EQ(place(), Point(400, 552));
  EXPECT_EQ(consult(), 96);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::VisitOracle));
  EXPECT_EQ(consult(), 104);
  EXPECT_EQ(consult(), 0);
  EXPECT_EQ(walkOut(SceneId::Oracle), Stopped::Scene);
}

TEST_F(OraclesRoom, EachVisitDrawsItsHintAnew) {
  world().talkedoracle = true;
  world().addOracleHint(Land::Happid);
  std::set<int> heard;
  // If the four hints were drawn evenly, 24 visits would miss a given one about once in a thousand
  // runs, (3/4)^24.
  for (int visit = 0; visit < 24; ++visit) {
    arrive();
    heard.insert(consult());
  }
  EXPECT_THAT(heard, ElementsAre(100, 108, 109, 110));
}

TEST_F(OraclesRoom, SheRemarksOnEveryItemAtEveryTouch) {
  world().talkedoracle = true;
  for (int item = 1; item <= itemCount; ++item) {
    carry(static_cast<ItemId>(item), {-40, -16});
    arrive();
    // Item 1 gives 469. Unlike a hint, the remark does not run out at the second touch.
    EXPECT_EQ(consult(), 468 + item);
    EXPECT_EQ(consult(), 468 + item);
  }
}

}  // namespace
}  // namespace zv
