/*
 * Checks the king's room: the errand to pick bones and its reward, the courtiers, both ways out,
 * and the light. The bone picking itself is never played; a test sets its outcome in the world and
 * enters the room again at the place that the last switch recorded. What the room lays down,
 * announces or completes depends on flags that outlast a visit, so many tests enter twice and
 * compare the two visits.
 */
#include "support/arrange.h"
#include "support/game_test.h"

namespace zv {
namespace {

constexpr Point fromHall{480, 560};
constexpr Point fromHome{168, 96};
constexpr Point inHisLeftHand{-40, -16};
constexpr Point wrenchSpot{480, 216};

class FeardKingsRoom : public GameTest {
 protected:
  FeardKingsRoom() : GameTest() { world().musictest = true; }

  void visit(Point from = fromHall) { enter(SceneId::Feard9, from); }
  int talkToKing() { return talkTo("feardking"_art); }
  Point cameIn() const { return {world().dudx, world().dudy}; }
  std::optional<Point> lit() const {
    const Clip* window = find("lightmask2"_art);
    return window ? std::optional(window->position()) : std::nullopt;
  }
  Point flashlight() const { return world().items.clip(ItemId::Flashlight).position(); }

  // Bone picking as far as the room can tell: he comes back to where he left, with the bones picked or not.
  void pickTheBones(bool cleanly) {
    // Must follow a talk with the king that has already switched the scene, since cameIn() is read
    // as the place to return to. The outcome is set before the room is entered, because the room
    // acts on it on entry.
    ASSERT_EQ(world().scene, SceneId::Bonepick);
    world().wonmeat = cleanly;
    visit(cameIn());
  }
};

TEST_F(FeardKingsRoom, TheKingSendsHimToPickBonesOnEveryVisitUntilTheyArePicked) {
  visit();
  EXPECT_TRUE(find("qmark"_art));
  for (int tries = 0; tries < 2; ++tries) {
    // Cleared on each round, so that the second trip to the bones has to set it again by itself.
    world().fromstairs = false;
    // walkOnto stops with the balloon still open, which lets the test note where he stands before
    // closing it. Closing balloon 243 is what sends him off.
    ASSERT_EQ(walkOnto("feardking"_art), Stopped::Balloon);
    const Point stood = place();
    EXPECT_EQ(listen(), 243);
    ASSERT_TRUE(until([this] { return world().scene == SceneId::Bonepick; }, 2));
    EXPECT_EQ(cameIn(), stood);
    EXPECT_TRUE(world().fromstairs);
    EXPECT_THAT(world().quests, ElementsAre(QuestId::PickBones)) << "asked for once";
    ASSERT_NO_FATAL_FAILURE(pickTheBones(false));
    EXPECT_EQ(place(), stood);
    // Unpicked bones bring no balloon, and the question mark stays up, so the loop can run the
    // same errand again with the quest still listed once.
    EXPECT_EQ(balloon(), 0);
    EXPECT_TRUE(find("qmark"_art));
    EXPECT_FALSE(find("wrench"_art));
  }
}

TEST_F(FeardKingsRoom, PickedBonesLayTheWrenchOnceAndUnlockTheirGame) {
  // The quest is open beforehand, so the test can see it move from the open list to the completed
  // one.
  world().addQuest(QuestId::PickBones);
  world().pickupreminder = true;
  visit();
  ASSERT_EQ(talkToKing(), 243);
  ASSERT_TRUE(until([this] { return world().scene == SceneId::Bonepick; }, 2));
  ASSERT_NO_FATAL_FAILURE(pickTheBones(true));

  EXPECT_EQ(balloon(), 507);
  EXPECT_EQ(find("wrench"_art)->position(), wrenchSpot);
  const Clip* arrow = find("Arrow"_art);
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->position(), Point(544, 240));
  EXPECT_EQ(arrow->rotation, 180);
  // The darkness is nested in a parent, and that parent's place among the room's children is
  // compared; the arrow must come after it to be drawn over it.
  const Node& dark = *find("dark"_art)->parent();
  EXPECT_GT(scene().indexOf(*arrow), scene().indexOf(dark)) << "seen in the dark";
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::PickBones));
  EXPECT_THAT(world().quests, IsEmpty());
  EXPECT_THAT(world().completedgames, ElementsAre(MinigameId::BonePicking));
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  EXPECT_THAT(sounds(), Contains("mgunlocked"));
  EXPECT_FALSE(find("qmark"_art));
  listen();

  ASSERT_NE(walkOnto("wrench"_art), Stopped::NoWay);
  EXPECT_EQ(world().inventory, ItemId::Wrench);
  EXPECT_THAT(texts(), Contains("Wrench!"));
  EXPECT_FALSE(find("Arrow"_art)) << "the arrow goes with the wrench";
  EXPECT_EQ(talkToKing(), 253);

  // Taking the wrench out of his hand shows that the room goes by what it has already laid, not by
  // what he holds. The second visit must not list the finished game twice either.
  world().inventory = ItemId::NoneYet;
  visit();
  EXPECT_EQ(balloon(), 0);
  EXPECT_FALSE(find("wrench"_art)) << "laid once, whether or not it is kept";
  EXPECT_THAT(world().completedgames, ElementsAre(MinigameId::BonePicking));
}

TEST_F(FeardKingsRoom, AWrenchLeftLyingWaitsWithoutItsArrowAndAnUnlockFromAnEarlierGameIsNotAnnounced) {
  // The game is already unlocked but the bones count as freshly picked. The king's balloon 507 and
  // the wrench still come, while the announcement and its sound do not.
  world().completedgames = {MinigameId::BonePicking};
  world().wonmeat = true;
  visit();
  EXPECT_EQ(balloon(), 507);
  EXPECT_THAT(world().completedgames, ElementsAre(MinigameId::BonePicking));
  EXPECT_THAT(texts(), Not(Contains("MINIGAME UNLOCKED")));
  EXPECT_THAT(sounds(), Not(Contains("mgunlocked")));

  // The wrench was not touched in the first visit. This one finds it in the same place, with no
  // greeting and no arrow.
  visit();
  EXPECT_EQ(balloon(), 0);
  EXPECT_EQ(find("wrench"_art)->position(), wrenchSpot) << "it still lies there";
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_EQ(talkToKing(), 253);
}

TEST_F(FeardKingsRoom, TheCourtiersSpeakOnceAVisit) {
  visit();
  EXPECT_EQ(talkTo("feard"_art, 0), 241);
  EXPECT_EQ(talkTo("feard"_art, 1), 242);
  EXPECT_EQ(talkTo("feard"_art, 0), 0);
}

TEST_F(FeardKingsRoom, BothWaysOutNeedNoLight) {
  struct Way {
    SceneId to;
    Point entry;
  };
  // Each row pairs a way out with the point where the next scene must receive him; {272, 312} is
  // the spot where the hall takes him in from this room.
  for (const Way way : {Way{SceneId::Home, {808, 96}}, Way{SceneId::Feard8, {272, 312}}}) {
    for (const bool withTheLight : {false, true}) {
      world().inventory = ItemId::NoneYet;
      world().fromstairs = false;
      if (withTheLight) carry(ItemId::Flashlight, inHisLeftHand);
      // He starts at the far entry each time, so he has to cross the room to get out. The way home
      // is a touch on a clip, the way to the hall a walk out.
      visit(way.to == SceneId::Home ? fromHall : fromHome);
      ASSERT_EQ(way.to == SceneId::Home ? walkOnto("feard1spc"_art) : walkOut(way.to), Stopped::Scene);
      EXPECT_EQ(world().scene, way.to);
      EXPECT_EQ(cameIn(), way.entry);
      EXPECT_TRUE(world().fromstairs);
    }
  }
}

TEST_F(FeardKingsRoom, AnyWayInOpensTheStairFromHome) {
  for (const Point from : {fromHall, fromHome, Point{640, 400}}) {
    // The stair flag is cleared for each entry, or the first one would answer for the rest. Only
    // the third point, which is neither door, counts as a loaded game.
    world().feardstairs = false;
    world().fromload = from == Point{640, 400};  // a game saved here and loaded
    visit(from);
    EXPECT_TRUE(world().feardstairs);
  }
}

TEST_F(FeardKingsRoom, AFlashlightLeftHereLightsTheRoomWhenHeComesBackWithout) {
  carry(ItemId::Flashlight, inHisLeftHand);
  visit();
  EXPECT_EQ(lit(), flashlight());
  tapOn(*world().carriedClip());
  frames();
  // Here the place is read after the flashlight is put down. Returning by the other door shows
  // that the light belongs to the flashlight and not to where he comes in.
  const Point putDown = flashlight();
  ASSERT_EQ(walkOut(SceneId::Feard8), Stopped::Scene);
  EXPECT_EQ(lit(), std::nullopt);
  visit(fromHome);
  EXPECT_EQ(lit(), putDown);
}

TEST_F(FeardKingsRoom, AFlashlightThatTheDorgBringsLightsTheRoomAndTheLightGoesWithIt) {
  world().inventoryremember.push_back({SceneId::Feard8, ItemId::Flashlight, 480, 400, "flashlight!"});
  world().pickupreminder = true;
  visit(fromHome);
  EXPECT_EQ(lit(), std::nullopt);
  world().fetchthis = ItemId::Flashlight;
  world().dorgfetchtime = true;
  ASSERT_TRUE(until([this] { return lit().has_value(); }, 40));
  EXPECT_EQ(lit(), Point(472, 568));

  ASSERT_NE(walkOnto("flashlight"_art), Stopped::NoWay);
  ASSERT_EQ(world().inventory, ItemId::Flashlight);
  // Walking on after the pickup matters: a light left at the landing spot {472, 568} would no
  // longer match the flashlight in his hand.
  ASSERT_EQ(walkTo({480, 320}), Stopped::Arrived);
  EXPECT_EQ(lit(), flashlight());
}

}  // namespace
}  // namespace zv
