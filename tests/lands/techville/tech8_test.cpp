#include "lands/techville/tech8.h"
#include "support/game_test.h"

namespace zv {
namespace {

constexpr int lockerShut = 308;
constexpr int lockerOpen = 309;
constexpr int keyOut = 310;

TEST(MagnetPull, DrawsTheKeyLeftAndTowardsTheMagnetsHeight) {
  struct Case {
    Point magnet;
    Point step;
  };
  const Point key{800, 344};
  const Case cases[] = {
      {{300, 344}, {-3, 0}},   // level with it, 500 to the left
      {{1300, 344}, {-3, 0}},  // to its right, and still it goes left
      {{800, 444}, {0, 15}},   // straight below at 100
      {{800, 344}, {0, 0}},    // on it: no way to go, so it stays
  };
  for (const auto& [magnet, step] : cases) {
    const Point pulled = tech8::pullStep(key, magnet);
    EXPECT_NEAR(pulled.x, step.x, 1e-9) << magnet;
    EXPECT_NEAR(pulled.y, step.y, 1e-9) << magnet;
  }
}

// Two points a frame back towards the cradle at any distance: a drift cut by the distance would barely move a
// key drawn across the room.
TEST(KeyDrift, TakesTheKeyTwoPointsAFrameTowardsItsCradle) {
  struct Case {
    Point key;
    Point step;
  };
  const Point cradle = tech8::cradle;
  const Case cases[] = {
      {cradle - Point{64, 0}, {2, 0}},   // level with it, 64 to the left
      {cradle - Point{480, 0}, {2, 0}},  // drawn across the room
      {cradle - Point{0, 64}, {0, 2}},   // straight above it
      {cradle, {0, 0}},                  // in it
  };
  for (const auto& [key, step] : cases) {
    const Point drifted = tech8::driftStep(key);
    EXPECT_NEAR(drifted.x, step.x, 1e-9) << key;
    EXPECT_NEAR(drifted.y, step.y, 1e-9) << key;
  }
}

class FloorFive : public GameTest {
 protected:
  FloorFive() { enter(SceneId::Tech8, {480, 480}); }
  const tech8& room() const { return dynamic_cast<const tech8&>(scene()); }
  // Carries the magnet to the right of the room until the key has come out.
  void drawKeyOut() {
    carry(ItemId::Magnet, {16, -16});
    walkTo({700, 344});
    ASSERT_TRUE(until([this] { return balloon() == keyOut; }, 120));
  }
};

TEST_F(FloorFive, WithoutTheMagnetTheKeyStaysInItsCradle) {
  EXPECT_EQ(place(), tech8::arrivals[0]);
  EXPECT_EQ(talkTo("techlord"_art), lockerShut);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::OpenLocker));
  EXPECT_FALSE(find("qmark"_art));
  frames(200);
  const Point held = room().key().position();
  EXPECT_GT(held.x, 800);
  EXPECT_LT(held.x, 880);
  frames(24);
  EXPECT_NEAR(room().key().x, held.x, 2);
  EXPECT_EQ(talkTo("tech8spc"_art), lockerShut);  // the locker says it too, once
}

// Held on the techlord from the lift, the finger takes him up past the locker's corner to the techlord, who
// gives the quest, and not into the locker, which would only say the same words.
TEST_F(FloorFive, AHeldFingerTakesHimFromTheLiftPastTheLockerToTheTechlord) {
  enter(SceneId::Tech8, tech8::arrivals[0]);
  press(find("techlord"_art)->bounds().centre());
  ASSERT_TRUE(until([this] { return balloon() != 0; }, 240)) << "he stopped at " << place();
  EXPECT_EQ(balloon(), lockerShut);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::OpenLocker));
  release();
}

TEST_F(FloorFive, TheMagnetDrawsTheKeyOutAndTheLockerOpensForTheSynth) {
  ASSERT_NO_FATAL_FAILURE(drawKeyOut());
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::OpenLocker));
  EXPECT_FALSE(world().lockeropen);
  closeBalloon();
  frames();
  EXPECT_TRUE(world().lockeropen);
  EXPECT_TRUE(world().droppedsynth);
  EXPECT_FALSE(find("key"_art));
  EXPECT_EQ(find("tech8spc"_art)->currentFrame(), 2);
  EXPECT_TRUE(find("Arrow"_art));
  EXPECT_EQ(talkTo("techlord"_art), lockerOpen);

  // Left lying, it waits without the arrow.
  ASSERT_EQ(walkOut(SceneId::Elevator), Stopped::Scene);
  EXPECT_EQ(world().fromfloor, 5);
  enter(SceneId::Tech8, {0, 0});
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_FALSE(find("qmark"_art));
  walkTo({192, 296});
  EXPECT_TRUE(world().hassynth);
  EXPECT_THAT(world().hasinstrument, Contains(InstrumentId::Synth));
  EXPECT_FALSE(std::ranges::any_of(findAll("synth"_art),
                                   [](const Clip* synth) { return synth->position() == tech8::synthPlace; }));
}

// The key's words open in the very frame in which he steps out by the west edge: he stays.
TEST_F(FloorFive, NoStepOutInTheFrameTheKeyComesOut) {
  carry(ItemId::Magnet, {16, -16});
  walkTo({96, 304});
  ASSERT_EQ(place().x, 96);
  const_cast<Clip&>(room().key()).moveTo({377, 300});
  press({40, 304});
  frames();
  release();
  EXPECT_EQ(world().scene, SceneId::Tech8);
  EXPECT_EQ(balloon(), keyOut);
  EXPECT_LT(place().x, 96);
}

}  // namespace
}  // namespace zv
