#include "lands/happid/happyland2.h"

namespace zv {
namespace {

constexpr double hapnarAsideX = 160;
constexpr double hapnarSpeed = 2;
constexpr int hapnarStrides = 4;
constexpr Point shove{8, 0};

constexpr Point fruitOnBranch{800, 136};
constexpr Point fruitOnGround{800, 304};
constexpr double fallSpeed = 8;

}  // namespace

void happyland2::sceneset() {
  // Also for a game that was saved while he was still on his way.
  if (world.fedhapnar) {
    Hapnar.x = hapnarAsideX;
    world.completeQuest(QuestId::FeedHapnar);
  }

  show("happy2bg"_art);
  addWalls("happy2obj"_art);
  addBlocker(Tree, {.onContact = [this](Contact touch) {
               if (!touch.byItem && !world.hasfruit) shakeTree();
             }});
  addHapnar();
  addPlayer();
  addForeground("happy2UP"_art, {696, 72});
  if (!world.fedhapnar) add(Qmark);
  show("wrapperfly"_art, {700, 470});

  setDig({.spot = {448, 552}, .landing = {472, 568}, .push = Direction::Up});
  addExit({.zone = bottomEdge(400, 560), .to = SceneId::Happyland1, .entry = {480, 72}});
  addExit({.zone = leftEdge(280, 368), .to = SceneId::Happyland3, .entry = {880, 320}});
}

void happyland2::addHapnar() {
  const auto drink = [this] {
    world.fedhapnar = true;
    Qmark.visible = false;
    setHapnarWalking(true);
  };
  const auto ask = [this] {
    world.addQuest(QuestId::FeedHapnar);
    Qmark.visible = false;
  };
  addCharacter(Hapnar, {
                           {.balloon = 28_balloon, .takes = ItemId::Musjuice, .then = drink},
                           {.balloon = 8_balloon, .when = [this] { return !world.fedhapnar; }, .then = ask},
                           {.balloon = 29_balloon, .when = [this] { return world.fedhapnar && !Hapnarmove; }},
                       });
}

void happyland2::beforeStep() {
  if (Hapnarmove) walkHapnar();
  if (happyfruitfall) dropFruit();
}

void happyland2::setHapnarWalking(bool walks) {
  Hapnarmove = rooted = walks;
  allowsPickUp = !walks;
}

void happyland2::walkHapnar() {
  if (Hapnar.playing()) {
    Hapnar.stop();
    playWhileHere("hapnarfeet"_sound, hapnarStrides);
  }
  // He steps first and then shoves whoever he now touches, so that nobody is left inside him.
  Hapnar.x += hapnarSpeed;
  if (touching(dood, Hapnar)) placePlayer(dood.position() + shove);
  shoveItems();
  if (Hapnar.x < hapnarAsideX) return;

  Hapnar.play();
  setHapnarWalking(false);
  world.completeQuest(QuestId::FeedHapnar);
}

// He sweeps along whatever lies in his way, and that sweeps along the player, or the player it.
void happyland2::shoveItems() {
  for (const ItemId item : items.here()) {
    Clip& lying = items.clip(item);
    if (touching(lying, Hapnar)) lying.moveBy(shove);
    if (!touching(lying, dood)) continue;
    lying.x >= dood.x ? lying.moveBy(shove) : knockPlayerTo(dood.position() + shove);
  }
}

void happyland2::shakeTree() {
  play("fruitfall"_sound);
  world.hasfruit = true;
  setFruitFalling(true);
  Clip& fruit = items.clip(ItemId::HappyFruit);
  fruit.moveTo(fruitOnBranch);
  addBelow(fruit, Tree);
}

// A fruit in mid-air is in no saved game, so the menu waits for it.
void happyland2::setFruitFalling(bool falls) {
  happyfruitfall = rooted = falls;
  Input.allowsMenu = !falls;
}

void happyland2::dropFruit() {
  Clip& fruit = items.clip(ItemId::HappyFruit);
  fruit.y += fallSpeed;
  if (fruit.y < fruitOnGround.y) return;
  layReward(ItemId::HappyFruit, fruitOnGround, "happyfruit!", Pointing{{864, 320}, 180});
  setFruitFalling(false);
}

}  // namespace zv
