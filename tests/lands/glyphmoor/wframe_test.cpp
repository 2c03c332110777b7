/*
 * Checks W's room with and without the emblem in hand and after the song is won, and the doorways
 * of W's and R's rooms. The emblem changes hands by touch while he walks up, so where he carries
 * it matters as well as whether he does. The doorway tests run one body over a table of rooms.
 */
#include "lands/glyphmoor/frames_player.h"

namespace zv {
namespace {

class WsRoom : public GameTest {
 protected:
  void visit() { enter(SceneId::Wframe, {480, 552}); }
  bool markShown() const { return find("qmark"_art) != nullptr; }
};

struct Doorway {
  SceneId room;
  SceneId outside;
  // Where the exit sets him down outside, not where he stands in the room.
  Point entry;
};

class EachRoomOffTheCrossroads : public GameTest, public testing::WithParamInterface<Doorway> {};

TEST_P(EachRoomOffTheCrossroads, StartsHimInTheDoorwayWhereverHeWasSentAndOneStepDownLeaves) {
  const Doorway door = GetParam();
  // A room ignores the point it is given, even one far from the door.
  for (const Point sent : {Point{120, 80}, Point{480, 552}, Point{900, 600}}) {
    enter(door.room, sent);
    EXPECT_EQ(place(), Point(480, 552));
  }
  const Exit& exit = walkScene().exits().front();
  EXPECT_EQ(exit.to, door.outside);
  EXPECT_EQ(exit.entry, door.entry);
  const int before = switches();
  // The touch lies below the doorway at y 552, and a single frame of walking must be enough to
  // switch scenes.
  press({480, 620});
  frames();
  release();
  EXPECT_EQ(switches(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Rooms, EachRoomOffTheCrossroads,
                         testing::Values(Doorway{SceneId::Wframe, SceneId::Alph3, {184, 176}},
                                         Doorway{SceneId::Rframe, SceneId::Alph3, {776, 232}}));

TEST_F(WsRoom, WithoutTheEmblemWAsksForItAndTheMarkGoesForTheVisit) {
  carry(ItemId::Calculator, {16, -16});
  for (int visits = 0; visits < 2; ++visits) {
    visit();
    EXPECT_TRUE(markShown());
    EXPECT_EQ(talkTo("_w"_art), 67);
    EXPECT_FALSE(markShown());
    EXPECT_EQ(talkTo("_w"_art), 0);
    // Asked for on both visits, but listed once.
    EXPECT_THAT(world().quests, ElementsAre(QuestId::BringEmblem));
  }
  EXPECT_EQ(world().inventory, ItemId::Calculator);
  EXPECT_FALSE(world().alphroadopen);
}

TEST_F(WsRoom, TheEmblemOpensTheRoadOnce) {
  visit();
  EXPECT_EQ(talkTo("_w"_art), 67);
  carry(ItemId::Emblem, {16, -16});
  visit();
  ASSERT_NO_FATAL_FAILURE(handWTheEmblem(*this));
  EXPECT_FALSE(world().carrying());
  EXPECT_FALSE(find("emblem"_art));
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::BringEmblem));
  EXPECT_THAT(world().quests, IsEmpty());
  EXPECT_THAT(sounds(), Contains("wstamp"));
  EXPECT_FALSE(markShown());
  EXPECT_EQ(talkTo("_w"_art), 150);

  visit();
  EXPECT_FALSE(markShown());
  EXPECT_EQ(talkTo("_w"_art), 150);
}

TEST_F(WsRoom, TheEmblemHeldOutAheadIsTakenBeforeHeReachesW) {
  // Held 48 points above his own position on the screen, so on the way up it meets W before he
  // does.
  carry(ItemId::Emblem, {-12, -48});
  visit();
  const Clip& w = *find("_w"_art);
  walkTo({568, 360});
  EXPECT_EQ(walkOnto("_w"_art), Stopped::Balloon);
  EXPECT_EQ(balloon(), 149);
  EXPECT_TRUE(world().alphroadopen);
  // Shows that the emblem made the contact: the road is open and he has not touched W himself.
  EXPECT_FALSE(touching(walkScene().dood, w));
}

TEST_F(WsRoom, OnceTheWarIsOverWKeepsToOneBalloonAndNoEmblem) {
  // This win outranks the emblem, which stays in his hand with the road still closed.
  world().wonnumsong = true;
  carry(ItemId::Emblem, {16, -16});
  visit();
  EXPECT_TRUE(markShown());
  EXPECT_EQ(talkTo("_w"_art), 421);
  EXPECT_EQ(talkTo("_w"_art), 0);
  EXPECT_EQ(world().inventory, ItemId::Emblem);
  EXPECT_FALSE(world().alphroadopen);
}

}  // namespace
}  // namespace zv
