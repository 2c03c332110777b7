/*
 * Walks the player through yard scenes and checks where he, his item and the things on the floor
 * end up. Most tests first set the world with carry or leaveOnFloor and then enter, so that the
 * scene starts from that state; push then steers him frame by frame. At 8 pixels a frame a free
 * push of 10 covers 80 pixels, and a shorter way means something stopped him.
 */
#include "shell/yard.h"

namespace zv {
namespace {

using Walking = YardTest;

TEST_F(Walking, HeSlidesAlongAWallAndHisItemHoldsHimBack) {
  enter(SceneId::Castle, {680, 320});
  push({1, 1}, 10);
  // Three steps take him from 680 to 704, as near as the wall lets him, and all ten still count
  // downwards: 320 + 10 * 8 = 400.
  EXPECT_EQ(place(), Point(Yard::wallX - 16, 400));

  carry(ItemId::Calculator, {24, -16});
  enter(SceneId::Castle, {640, 320});
  push({1, 0}, 10);
  // The item is 24 to his right and meets the wall before he does. It may overlap by 2 pixels but
  // keeps its offset, so it is he who stops.
  EXPECT_LE(world().carriedClip()->bounds().right, Yard::wallX + 2);
  EXPECT_EQ(world().carriedClip()->position(), place() + Point(24, -16));
}

TEST_F(Walking, NeitherAnItemInAWallNorOneUnderHisFeetFreezesHim) {
  carry(ItemId::Calculator, {48, 0});
  enter(SceneId::Castle, {696, 320});
  // The item starts at 744, inside the wall that begins at 720, yet all ten steps away from it
  // count.
  push({-1, 0}, 10);
  EXPECT_EQ(place(), Point(616, 320));

  leaveOnFloor(ItemId::Heart, SceneId::Castle, {300, 300});
  enter(SceneId::Castle, {400, 320});
  // The heart is put under him only after he has entered, because an item lying on the entry would
  // be moved aside on the way in.
  walkScene().items.move(ItemId::Heart, {388, 308});
  push({0, -1}, 10);
  EXPECT_EQ(place(), Point(400, 240));
}

TEST_F(Walking, PickUpsTeachThenRemindUntilTheBoxIsTicked) {
  leaveOnFloor(ItemId::Heart, SceneId::Castle, {480, 310});
  enter(SceneId::Castle, {400, 320});
  const auto pickUpAgain = [&] {
    if (world().carrying()) tapOn(*world().carriedClip());
    walkOnto("heart"_art);
    EXPECT_EQ(world().inventory, ItemId::Heart);
    // The offset follows from where he touched the item, so a drop leaves it at (480, 310) again
    // and this holds in each round.
    EXPECT_EQ(world().carryOffset(), Point(480, 310) - place());
    return infoBalloon();
  };

  EXPECT_EQ(pickUpAgain(), 14);
  closeBalloon();
  EXPECT_EQ(pickUpAgain(), 4);
  tap({336, 464});
  EXPECT_TRUE(find("yup"_art));
  closeBalloon();
  EXPECT_EQ(pickUpAgain(), 0);
  EXPECT_THAT(texts(), Contains("heart of peace!"));
}

TEST_F(Walking, WithFullHandsADroppedItemIsInTheWay) {
  leaveOnFloor(ItemId::Heart, SceneId::Castle, {480, 310});
  // The calculator is held on his left, away from the heart, so that his own body is what meets
  // it.
  carry(ItemId::Calculator, {-40, -16});
  enter(SceneId::Castle, {400, 320});
  push({1, 0}, 20);
  EXPECT_LT(place().x, 480);
  EXPECT_EQ(world().inventory, ItemId::Calculator);
}

TEST_F(Walking, AnItemLyingOnTheEntryIsMovedBesideHim) {
  leaveOnFloor(ItemId::Heart, SceneId::Castle, {390, 310});
  leaveOnFloor(ItemId::Battery, SceneId::Home, {590, 310});
  enter(SceneId::Castle, {400, 320});
  EXPECT_FALSE(find("battery"_art));
  enter(SceneId::Home, {600, 320});
  EXPECT_FALSE(find("heart"_art));
  // Beside him means (16, -16) from the entry in the castle, but (-40, -16) in the other scene.
  EXPECT_EQ(world().inventoryremember[0].place(), Point(416, 304));
  EXPECT_EQ(world().inventoryremember[1].place(), Point(560, 304));
}

TEST_F(Walking, ACharacterTakesHisItemFromEitherTouchAndOtherwiseTalksOnlyToTheFigure) {
  // He walks left to the keeper, so an item 56 to his left arrives before him and one 24 to his
  // right comes after.
  const Point itemFirst{-56, -12}, figureFirst{24, -12};
  for (const auto& [item, offset, said] : {std::tuple{ItemId::Wrench, itemFirst, 1},
                                           {ItemId::Wrench, figureFirst, 1},
                                           {ItemId::Heart, itemFirst, 0},
                                           {ItemId::Heart, figureFirst, 2}}) {
    carry(item, offset);
    enter(SceneId::Castle, Yard::keeper + Point{120, 0});
    push({-1, 0}, 15);
    EXPECT_EQ(balloon(), said);
    // Balloon 1 belongs to the wrench, so it also tells that the item was taken. With 0 or 2 he
    // keeps what he holds.
    EXPECT_EQ(world().inventory, said == 1 ? ItemId::None : item);
    EXPECT_FALSE(find("wrench"_art));
  }
}

TEST_F(Walking, HeAndHisItemShowThroughTheForeground) {
  carry(ItemId::Heart, {-12, 40});
  enter(SceneId::Castle, {600, 240});
  EXPECT_FALSE(find("shadguy"_art));
  push({0, -1}, 5);
  EXPECT_EQ(find("shadguy"_art)->position(), place());
  // He is at y 200 now, but the heart hangs 40 lower at 240, where he himself was still uncovered.
  // Each of the two is judged by its own position.
  EXPECT_FALSE(find("heartshad"_art));
  push({0, -1}, 10);
  EXPECT_TRUE(find("heartshad"_art));
}

TEST_F(Walking, ASecondForegroundHidesHimAsTheFirstDoes) {
  carry(ItemId::Heart, {-12, 40});
  enter(SceneId::Castle, Yard::arch + Point(0, 80));
  EXPECT_FALSE(find("shadguy"_art));
  push({0, -1}, 10);
  EXPECT_TRUE(find("shadguy"_art));
  EXPECT_TRUE(find("heartshad"_art));
  const auto& layers = scene().children();
  const auto indexOf = [&](const Node* node) { return std::ranges::find(layers, node) - layers.begin(); };
  // The layer with his shadow has to come after the second foreground among the scene's children,
  // or that foreground would cover it.
  EXPECT_GT(indexOf(find("shadguy"_art)->parent()), indexOf(find("alphchalice"_art)));
}

TEST_F(Walking, AGateKeeperRefusesEveryStepIntoHisGateUntilItIsOpen) {
  enter(SceneId::Castle, {480, 120});
  for (int refusal = 0; refusal < 2; ++refusal) {
    push({0, -1}, 8);
    EXPECT_EQ(listen(), Yard::gatekeeper.number);
    EXPECT_EQ(world().scene, SceneId::Castle);
    // Eight free steps from 120 would reach 56, so staying at 80 or more shows that he was turned
    // back.
    EXPECT_GE(place().y, 80);
  }
  // Two refusals leave a single entry, so asking for the same quest again adds nothing.
  EXPECT_THAT(world().quests, ElementsAre(Yard::gateQuest));

  world().hasflute = true;
  push({0, -1}, 8);
  EXPECT_EQ(world().scene, SceneId::Home);
}

TEST_F(Walking, WhereTheSceneSaysSoHeStepsUpOrDownBeforeAcross) {
  enter(SceneId::Farm, DishYard::blockCorner - Point{24, 32});
  push({1, 1}, 6);
  // All six steps down count, 408 to 456, but only one across, 376 to 384, where the block that
  // begins at 400 holds him.
  EXPECT_EQ(place(), DishYard::blockCorner + Point(-16, 16));
}

TEST_F(Walking, WhatHeHoldsGoesWithHimWhenHeIsPutBackOrPushed) {
  const auto held = [this] { return find("emblem"_art)->position() - place(); };
  const Point inHands{24, -8};
  // The direction and the count are captured by copy, since the returned action runs after these
  // parameters are gone.
  const auto pushedBy = [this](Point direction, int steps) { return [=, this] { push(direction, steps); }; };
  const auto fetched = [this] {
    leaveOnFloor(ItemId::Battery, SceneId::Home, {500, 500});
    world().fetchthis = ItemId::Battery;
    world().dorgfetchtime = true;
    frames(56);
  };
  for (const auto& [arrival, action] : std::initializer_list<std::pair<Point, std::function<void()>>>{
           {DishYard::blockCorner + Point{-40, 80}, pushedBy({1, -1}, 6)},  // along a wall
           {{480, 120}, pushedBy({0, -1}, 8)},                              // at a shut exit
           {{64, 320}, fetched},                                            // by the dorg's dig
       }) {
    enter(SceneId::Farm, arrival);
    action();
    // He must really have been moved, or the check on his hands would prove nothing.
    EXPECT_NE(place(), arrival);
    EXPECT_EQ(held(), inHands) << "from " << arrival;
    closeBalloon();
  }
}

TEST_F(Walking, TheDorgBringsAnItemIn56FramesAndPushesHimAwayFromTheEdge) {
  leaveOnFloor(ItemId::Battery, SceneId::Home, {500, 500});
  enter(SceneId::Castle, {80, 320});
  world().fetchthis = ItemId::Battery;
  world().dorgfetchtime = true;
  frames();
  // His from the first frame of the dig, though it comes up only later.
  EXPECT_THAT(world().inventoryremember,
              ElementsAre(DroppedItem{SceneId::Castle, ItemId::Battery, 500, 500, "Found!"}));
  EXPECT_FALSE(find("battery"_art));
  // With the frame before, this makes 55, so the fetch has to end on exactly the next one.
  frames(54);
  EXPECT_TRUE(world().dorgfetchtime);
  frames();
  EXPECT_FALSE(world().dorgfetchtime || find("dorgdig"_art));
  EXPECT_THAT(world().inventoryremember,
              ElementsAre(DroppedItem{SceneId::Castle, ItemId::Battery, 64, 304, "Found!"}));
  EXPECT_EQ(find("battery"_art)->alpha, 1);
  EXPECT_GT(place().x, 112);
  EXPECT_EQ(place().y, 320);
}

TEST_F(Walking, ANewInstrumentJoinsThePanelWhichSlidesInAndOut) {
  walkOnto("harp"_art);
  EXPECT_TRUE(world().hasharp);
  EXPECT_EQ(world().Inventorybg.icon(InstrumentId::Harp).position(), Point(80, 80));
  EXPECT_THAT(sounds(), Contains("instpickup"));
  // The waits add up. The panel is still at 800 on frame 57, then leaves at 16 pixels a frame: 800
  // + 9 * 16 = 944 on frame 66 and 960 on frame 67.
  for (const auto& [wait, x] : {std::pair{10, 800}, {47, 800}, {9, 944}, {1, 960}}) {
    frames(wait);
    EXPECT_EQ(world().Inventorybg.x, x);
  }

  world().Inventorybg.startslide();
  frames(5);
  // The switch comes in the middle of a slide, and the panel must not stay half way.
  world().scenechange(SceneId::Home, {80, 80});
  EXPECT_TRUE(world().Inventorybg.atRest());
}

TEST_F(Walking, AChaliceEndsItsLandsHintForGood) {
  EXPECT_TRUE(world().addOracleHint(Land::Happid));
  // Refused as a repeat. The call after the pick-up is refused because the chalice is already his.
  EXPECT_FALSE(world().addOracleHint(Land::Happid));
  walkOnto("hapc"_art);
  EXPECT_THAT(world().Chalicename, ElementsAre("Happid"));
  EXPECT_THAT(texts(), Contains("Happid Chalice"));
  EXPECT_FALSE(world().addOracleHint(Land::Happid));
  EXPECT_THAT(world().oraclespeech, ElementsAre(108, 109, 110));
}

TEST_F(Walking, ALoadIntoSomebodyWhoIsBackInHisPlaceStepsHimClear) {
  world().fromload = true;
  enter(SceneId::Castle, Yard::keeper + Point{8, 0});
  frames();
  EXPECT_EQ(balloon(), 0);
  const Point clear = place();
  push({1, 0}, 5);
  // Five full steps from where he was put show that nobody holds him any longer.
  EXPECT_EQ(place(), clear + Point(40, 0));
}

// The same yard seen by somebody very small, next to the ordinary one.
class SmallYard : public Yard {
 public:
  SmallYard(zelvane& owner, Point entryPoint) : Yard(owner, entryPoint) {
    pace = 0.5;
    carriedItemShows = false;
  }
};

const SceneRegistry& smallYards() {
  static const SceneRegistry registry = [] {
    SceneRegistry scenes;
    scenes.add<SmallYard>(SceneId::Castle);
    // Home is an ordinary yard, so the hidden item has a scene to reappear in.
    scenes.add<Yard>(SceneId::Home);
    return scenes;
  }();
  return registry;
}

TEST(SmallWalking, AtHalfPaceHisItemStaysOutOfSightAndOutOfTheWayUntilTheNextScene) {
  Player player({.scenes = &smallYards()});
  player.carry(ItemId::Calculator, {24, -16});
  player.enter(SceneId::Castle, {640, 320});
  // The reference is taken before the scene change and used after it, so the carried clip has to
  // be the same object in both scenes.
  const Clip& calculator = *player.world().carriedClip();
  Thumb thumb(player);
  for (int frame = 0; frame < 4; ++frame) {
    thumb.steer(player.place(), {1, 0});
    player.frames();
  }
  // Four frames at half pace are 4 * 4 = 16 pixels.
  EXPECT_EQ(player.place(), Point(656, 320));
  EXPECT_FALSE(calculator.parent());

  for (int frame = 0; frame < 20; ++frame) {
    thumb.steer(player.place(), {1, 0});
    player.frames();
  }
  thumb.lift();
  // He reaches the wall himself here, although an item shown at this offset would have stopped him
  // earlier.
  EXPECT_EQ(player.place(), Point(Yard::wallX - 16, 320));
  player.tap(player.place() + Point{36, -8});
  EXPECT_EQ(player.world().inventory, ItemId::Calculator);

  EXPECT_EQ(player.walkOut(SceneId::Home), Stopped::Scene);
  player.frames();
  EXPECT_EQ(calculator.position(), player.place() + Point(24, -16));
  EXPECT_TRUE(calculator.parent());
}

TEST_F(GameTest, AFetchOrderedWhereTheDorgCannotDigWaitsForTheNextScene) {
  world().inventoryremember.push_back({SceneId::Farm, ItemId::Battery, 500, 500, "Found!"});
  enter(SceneId::TestRoom, {});
  // The order is given once and has to outlast the scene change, without keeping him from walking
  // in the meantime.
  world().fetchthis = ItemId::Battery;
  world().dorgfetchtime = true;
  frames(2);
  closeBalloon();
  EXPECT_TRUE(walkScene().walking());
  world().scenechange(SceneId::Castle, {440, 440});
  frames(56);
  EXPECT_EQ(world().inventoryremember[0].scene, SceneId::Castle);
}

}  // namespace
}  // namespace zv
