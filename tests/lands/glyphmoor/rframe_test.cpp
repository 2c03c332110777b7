/*
 * Walks into R's room at various points of the story and checks which balloon he opens, whether
 * the question mark shows, and what his talk leaves in the quest list and flags. RsRoom holds the
 * shared entry and the lookup of the mark, and RLater runs one body over a table of story states.
 * The last test goes on from the room through the castle, the duel and W's room, so every stage
 * there starts from the world the one before it left.
 */
#include "lands/glyphmoor/frames_player.h"
#include "lands/home/sports_player.h"

namespace zv {
namespace {

// Somebody who swayed out over the player beside him would pin him there.
TEST_F(GameTest, RAndTheBedInAsRoomCoverTheSamePixelsInEveryFrame) {
  for (const ArtName name : {"_r"_art, "aframespc"_art}) {
    const std::vector<Frame>& poses = platform().library.symbol(name).frames;
    for (const Frame& pose : poses) {
      // Equal bounds could still hide a changed outline, so the mask is compared as well.
      EXPECT_EQ(pose.bounds, poses.front().bounds) << name.text;
      EXPECT_TRUE(pose.picture->mask == poses.front().picture->mask) << name.text;
    }
  }
}

class RsRoom : public GameTest {
 protected:
  void visit() { enter(SceneId::Rframe, {480, 552}); }
  bool markShown() const { return find("qmark"_art) != nullptr; }
};

TEST_F(RsRoom, RRecommendsHimOnEveryVisitBeforeTheMatchAndAddsTheQuestOnce) {
  // The second visit begins with spokewithr already true, and the quest must still stand in the
  // list once.
  for (int visits = 0; visits < 2; ++visits) {
    visit();
    EXPECT_TRUE(markShown()) << "even with R's word already given";
    EXPECT_EQ(talkTo("_r"_art), 77);
    EXPECT_FALSE(markShown());
    EXPECT_TRUE(world().spokewithr);
    EXPECT_THAT(world().quests, ElementsAre(QuestId::BeatKnight));
  }
}

struct Later {
  bool spokewithr, wonboxing, wonnumsong;
  int says;
  bool mark;
};

class RLater : public RsRoom, public testing::WithParamInterface<Later> {};

TEST_P(RLater, SaysWhatTheStoryHasComeTo) {
  const Later later = GetParam();
  world().spokewithr = later.spokewithr;
  world().wonboxing = later.wonboxing;
  world().wonnumsong = later.wonnumsong;
  visit();
  EXPECT_EQ(markShown(), later.mark);
  EXPECT_EQ(talkTo("_r"_art), later.says);
  // Row four gets 0 from the first talk too, and must still leave spokewithr false.
  EXPECT_EQ(talkTo("_r"_art), 0);
  EXPECT_EQ(world().spokewithr, later.spokewithr);
}

// The song's win outranks the boxing match: 440 gives way to 422 once both are won. The mark shows
// in the two rows where wonboxing is false, even in the last, where R has nothing to say.
INSTANTIATE_TEST_SUITE_P(Story, RLater,
                         testing::Values(Later{true, true, false, 440, false},
                                         Later{true, true, true, 422, false},
                                         Later{true, false, true, 422, true},
                                         Later{false, false, true, 0, true}));

TEST_F(RsRoom, RTakesNothingThatHeCarries) {
  carry(ItemId::Emblem, {-12, -48});
  visit();
  walkTo({672, 360});
  EXPECT_EQ(walkOnto("_r"_art), Stopped::Balloon);
  listen();
  EXPECT_EQ(world().inventory, ItemId::Emblem);
  EXPECT_TRUE(find("emblem"_art));
}

// The knight's courtyard is reached through Glyphmoor's gate, which comes with the land's other rooms.
TEST_F(RsRoom, RsWordWinsTheBoxingMatchAndItsEmblemOpensWsRoad) {
  world().musictest = true;
  world().pickupreminder = true;
  visit();
  // A failed ASSERT inside a helper returns from that helper alone, so the wrapper is what ends
  // this test.
  ASSERT_NO_FATAL_FAILURE(meetR(*this));

  enter(SceneId::Castle, {80, 520});
  ASSERT_EQ(talkTo("gaurd"_art), 142);
  ASSERT_TRUE(until([this] { return world().scene == SceneId::Duel; }));
  ASSERT_NO_FATAL_FAILURE(winBoxingMatch(*this));
  EXPECT_EQ(listen(), 146);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::BeatKnight));
  ASSERT_NE(walkOnto("emblem"_art), Stopped::NoWay);
  ASSERT_EQ(world().inventory, ItemId::Emblem);

  visit();
  EXPECT_EQ(talkTo("_r"_art), 440);
  enter(SceneId::Wframe, {480, 552});
  ASSERT_NO_FATAL_FAILURE(handWTheEmblem(*this));
  // The newest completed quest stands first: BeatKnight was alone in the list before W took the
  // emblem.
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::BringEmblem, QuestId::BeatKnight));
  EXPECT_THAT(world().quests, IsEmpty());
}

}  // namespace
}  // namespace zv
