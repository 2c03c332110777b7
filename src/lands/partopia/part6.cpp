/*
 * Runs the shop, from touching the counter to handing over what was bought. A touch asks through a
 * balloon, closing it calls `openShop`, which stops the player and fills the panel, and either a
 * purchase or the exit button ends in `closeShop`. What is sold is kept in world flags reached
 * through `goods`, and `sceneset` rebuilds the shelf, the question mark and the chalice's shards
 * from them.
 */
#include "lands/partopia/part6.h"

#include <algorithm>

#include "shell/dacos_label.h"

namespace zv {
namespace {

constexpr BalloonId guardSays = 165_balloon;
constexpr BalloonId counterOffers = 187_balloon;
constexpr BalloonId soldOut = 188_balloon;
constexpr BalloonId chaliceSnaps = 189_balloon;
constexpr BalloonId techlordSays = 190_balloon;
constexpr BalloonId qSays = 191_balloon;
constexpr BalloonId feardWantsCalculator = 192_balloon;
constexpr BalloonId feardMissesCalculator = 417_balloon;
constexpr InfoId chaliceBroke = 15_info;
constexpr InfoId brokenInTheWay = 16_info;

constexpr double needDacosY = 80;
constexpr int secondShoppe = 25;

// In the order of `GoodIndex`.
constexpr part6::Good goods[] = {
    {100, &WorldState::hascalc},
    {250, &WorldState::hastrumpet},
    {1000, &WorldState::haspartchalice},
};

}  // namespace

void part6::sceneset() {
  Ground = &show("part6bg"_art);
  addWalls("part6obj"_art);
  addShoppers();
  addCounter();
  addBroken();
  addPlayer();
  // Drawn as they stand, over the player: the shoppers, what is left on the shelf, the shards.
  for (Clip* shopper : {&Tech, &Feard, &Q}) add(*shopper);
  for (const GoodIndex good : {Chalice, Calculator, Trumpet}) {
    if (!(world.*goods[good].sold)) add(Shelf[good]);
  }
  if (world.haspartchalice) addAbove(Broken, *Ground);
  for (Clip* shopper : {&_security, &Partopian}) add(*shopper);
  clearOfBroken();
  add(Counter);
  addForeground("part6up"_art, {0, 416});
  show("shoppe"_art, {56, 440});
  show("shoppe"_art, {624, 440}).gotoAndPlay(secondShoppe);
  if (std::ranges::any_of(goods, [this](const Good& good) { return !(world.*good.sold); })) add(Qmark);
  Label = &make<DacosLabel>(display, world);

  whenPressed(Buttons[Calculator], [this] { buy(Calculator); });
  whenPressed(Buttons[Trumpet], [this] { buy(Trumpet); });
  whenPressed(Buttons[Chalice], [this] { buy(Chalice); });
  whenPressed(Exitstore, [this] {
    closeShop();
    play("buttonclick"_sound);
  });

  setDig({.spot = {448, 552}, .landing = {472, 568}, .push = Direction::Up});
  addExit({.zone = bottomEdge(384, 576), .to = SceneId::Part5, .entry = {480, 80}});
  addExit({.zone = rightEdge(208, 400), .to = SceneId::Tech1, .entry = {80, 320}});
}

// In the order in which a step tests them, after the walls.
void part6::addShoppers() {
  _security.scaleX = -1;
  _security.gotoAndPlay(5);
  Feard.gotoAndPlay(29);
  Q.gotoAndPlay(11);
  addCharacter(_security, {{.balloon = guardSays}});
  addCharacter(Tech, {{.balloon = techlordSays}});
  addCharacter(Feard, {
                          {.balloon = feardWantsCalculator, .when = [this] { return !world.hascalc; }},
                          {.balloon = feardMissesCalculator, .when = [this] { return world.hascalc; }},
                      });
  addCharacter(Q, {{.balloon = qSays}});
}

// Every touch asks again, so every approach opens the panel anew while something is left to sell.
void part6::addCounter() {
  addBlocker(Counter, {.onContact = [this](Contact touch) {
               if (!touch.byItem) touchCounter();
             }});
  addBlocker(Partopian);
}

void part6::touchCounter() {
  // He can go on touching the counter while a balloon is up; without this the offer would be made
  // again at each contact.
  if (balloons.open()) return;
  if (std::ranges::any_of(goods, [this](const Good& good) { return !(world.*good.sold); })) {
    balloons.say(counterOffers, [this] { openShop(); });
  } else {
    balloons.say(soldOut);
    // Buying the last good leaves the mark standing; the next touch takes it down here, and a
    // later `sceneset` no longer adds it.
    Qmark.removeFromParent();
  }
}

void part6::addBroken() {
  addBlocker(Broken, {.when = [this] { return world.haspartchalice; },
                      .onContact =
                          [this](Contact touch) {
                            if (touch.byItem) return;
                            dood.stop();
                            if (!std::exchange(toldBroken, true) && !balloons.open())
                              balloons.inform(brokenInTheWay);
                          }});
  // Only the blocker is wanted at this point: the clip goes on display just above the ground, from
  // `sceneset` or `sellChalice`, once the chalice has been bought.
  Broken.removeFromParent();
}

// What was left where the chalice broke is shown beside the shards; where it lies on record stays.
void part6::clearOfBroken() {
  if (!world.haspartchalice) return;
  for (const ItemId item : items.here()) {
    Clip& lying = items.clip(item);
    if (touching(lying, Broken)) lying.moveTo(besideBroken);
  }
}

void part6::openShop() {
  Input.inputstop();
  frozen = true;
  Shopping = true;
  Panel.add(Buyinfo);
  // Writing the balance at each opening is enough: a refused press does not change it, and a
  // purchase closes the panel.
  Paneltext.field("mdtext").text = "dacos:" + std::to_string(world.dacos);
  Panel.add(Paneltext);
  Panel.add(Exitstore);
  for (const GoodIndex good : {Calculator, Trumpet, Chalice}) {
    // `buy` does not look at `sold` itself, so a good already bought must get a mark here and no
    // button.
    if (!(world.*goods[good].sold)) {
      Panel.add(Buttons[good]);
    } else {
      Buyinfo.add(Sold[good]);
    }
  }
  add(Panel);
  dood.stop();
}

void part6::closeShop() {
  Panel.removeFromParent();
  // `openShop` only adds, so without this a good just bought would still have its button on the
  // panel at the next opening.
  for (Clip& button : Buttons) button.removeFromParent();
  for (Clip& mark : Sold) mark.removeFromParent();
  Shopping = false;
  frozen = false;
  Input.inputstart();
  stopmove = true;
}

// The press that bought a good or closed the panel reaches the restarted controller too, and must not walk.
void part6::beforeWalk() {
  // `walking()` is tested first, so the flag stays set through frames without walking and is spent
  // on the first frame that has it.
  if (!walking() || !std::exchange(stopmove, false)) return;
  Input.Move = false;
}

// Too few dacos only refuse: a purchase never takes the balance below nothing.
void part6::buy(GoodIndex good) {
  // With 250 dacos the trumpet at 250 is sold and leaves 0; with 249 the press is refused and the
  // panel stays open for another choice.
  if (world.dacos < goods[good].price) {
    play("brainblock"_sound);
    if (!announcing()) announce("need dacos", needDacosY);
    return;
  }
  world.dacos -= goods[good].price;
  Label->refresh();
  play("cash"_sound);
  // Must be set before the switch: `sellChalice` calls `clearOfBroken`, which does nothing while
  // `haspartchalice` is false.
  world.*goods[good].sold = true;
  Shelf[good].removeFromParent();
  closeShop();
  switch (good) {
    case Calculator:
      return sellCalculator();
    case Trumpet:
      return sellTrumpet();
    case Chalice:
      return sellChalice();
  }
}

void part6::sellCalculator() {
  layReward(ItemId::Calculator, calculatorAt, "Calculator!", Pointing{{520, 384}, 180});
  // Covers a calculator bought after the chalice; one already lying here when the chalice breaks
  // is moved by `clearOfBroken`.
  if (world.haspartchalice && touching(items.clip(ItemId::Calculator), Broken))
    items.clip(ItemId::Calculator).moveTo(besideBroken);
}

void part6::sellTrumpet() {
  world.Instrument(InstrumentId::Trumpet);
  // An announcement still showing, such as that of a refused purchase, holds back only this one;
  // the trumpet has already been given.
  if (!announcing()) announce("Trumpet!");
  world.Inventorybg.startslide();
}

void part6::sellChalice() {
  addAbove(Broken, *Ground);
  clearOfBroken();
  dood.stop();
  // The second balloon is chained to the first, so the two lines come one after the other.
  balloons.inform(chaliceBroke, [this] { balloons.say(chaliceSnaps); });
}

}  // namespace zv
