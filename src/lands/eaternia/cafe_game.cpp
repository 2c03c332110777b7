#include "lands/eaternia/cafe_game.h"

#include <algorithm>

#include "shell/eaternian.h"
#include "shell/steering.h"

namespace zv {
namespace {

constexpr double beltStepLength = 8;
constexpr double beltEnd = 208;  // where the serving belt stops a dish, ready to be taken
constexpr int delaySpread = 36;  // belt steps that a dish may come later than the least delay
constexpr int firstDishSoonest = 8;
constexpr int restingFrame = 95;

constexpr Point customerPlaces[] = {{864, 80}, {864, 264}, {864, 456}};
constexpr Point orderPlaces[] = {{808, 0}, {808, 184}, {808, 376}};
// Where a held dish reaches each customer: its x beyond 688 and its y strictly between these.
constexpr double servingReach = 688;
constexpr std::pair<double, double> servingRows[] = {{72, 160}, {256, 344}, {448, 536}};

// Each diner in a hat of his own, set on the top of the head.
constexpr ArtName hats[] = {"eat5hat1"_art, "eat5hat2"_art, "eat5hat3"_art};
constexpr Point hatPlace{24, -2};

constexpr ArtName dishArt[] = {"eat5f1"_art, "eat5f2"_art, "eat5f3"_art,
                               "eat5f4"_art, "eat5f5"_art, "eat5f6"_art};

bool onServingBelt(const Clip& dish) { return dish.x > CafeGame::restX && dish.x < beltEnd && dish.y < 240; }
bool onReturnBelt(const Clip& dish) {
  return dish.x > CafeGame::restX && dish.x < 232 && dish.y > 296 && dish.y < 360;
}
bool atTakingPlace(const Clip& dish) { return dish.x > 200 && dish.y < 280; }
bool atReturnPlace(const Clip& dish) { return dish.x < 216 && dish.y > 296 && dish.y < 360; }

// Beside him on the side he walks to.
constexpr double heldLeft = -56;
constexpr double heldRight = 16;

}  // namespace

CafeGame::Rules CafeGame::story() {
  return {.lastCourse = 3, .nextDelay = [](int served, int) { return served == 1 ? 24 : 20; }};
}

// Each course sends the dishes a belt step sooner, down to twelve.
CafeGame::Rules CafeGame::replay() {
  constexpr int quickest = 12;
  return {.lastCourse = std::nullopt,
          .nextDelay = [](int, int delay) { return delay > quickest ? delay - 1 : delay; }};
}

CafeGame::CafeGame(Scene& host, Rules rules)
    : world_(host.world),
      random_(host.world.platform.random),
      rules_(std::move(rules)),
      belt1(host.world.platform.display, "eaternia5spc1"_art, {0, 200}),
      belt2(host.world.platform.display, "eaternia5spc2"_art, {0, 320}) {
  const Display& display = world_.platform.display;
  for (int kind = 1; kind <= numberoffood; ++kind) {
    for (int copy = 0; copy < dishesOfAKind; ++copy) {
      fstore.emplace_back(display, dishArt[kind - 1], Point{restX, sentOut.y});
      tstore.push_back("f" + std::to_string(kind));
    }
  }
  for (int which = 0; which < customers; ++which) {
    Clip& eater = Eaternians.emplace_back(display, "eaternian"_art, customerPlaces[which]);
    eater.scaleX = -1;
    eater.gotoAndStop(1);
    eater.make<Clip>(display, hats[which], hatPlace);
    Clip& balloon = bals.emplace_back(display, "eaternia5bal"_art, orderPlaces[which]);
    balloon.gotoAndStop(1);
    balloon.visible = false;
  }
  belt1.stop();
  belt2.stop();
}

void CafeGame::addCustomers(Node& scene) {
  for (Clip& eater : Eaternians) scene.add(eater);
}

void CafeGame::addKitchen(Node& scene) {
  scene.add(belt1);
  scene.add(belt2);
  for (Clip& dish : fstore) scene.add(dish);
  for (Clip& balloon : bals) scene.add(balloon);
}

void CafeGame::restart() {
  done = false;
  startgame = true;
  startbelts = false;
  fed = {};
  delayfactor = firstDelay;
  for (Clip& dish : fstore) dish.x = restX;
  course = 1;
}

void CafeGame::quit() {
  done = true;
  stopGame();
  for (Clip& balloon : bals) balloon.visible = false;
}

void CafeGame::stopGame() {
  belt1.stop();
  belt2.stop();
  hasone.reset();
  startgame = false;
}

void CafeGame::restCustomers() {
  for (Clip& eater : Eaternians) {
    if (eater.currentFrame() == restingFrame) eater.gotoAndStop(1);
  }
}

void CafeGame::step(const Node& player, const Action& putBack) {
  if (!startbelts) beginFirstCourse();
  if (beltoggle && !beltStep()) return;
  beltoggle = !beltoggle;
  if (hasone) serve();
  if (!startgame) return;
  if (!hasone) takeDish(player, putBack);
}

void CafeGame::carryOnSide(const Node& player, double stepAcross) {
  Clip* dish = held();
  if (!dish || stepAcross == 0) return;
  dish->x = player.x + (stepAcross < 0 ? heldLeft : heldRight);
}

void CafeGame::beginFirstCourse() {
  play("newcourse"_sound);
  startbelts = true;
  fooddelay = random_.below(delaySpread) + firstDishSoonest;
  drawOrders();
  belt1.play();
  belt2.play();
  if (onCourse) onCourse(course);
}

bool CafeGame::beltStep() {
  if (--fooddelay == 0) {
    dispatch();
    fooddelay = random_.below(delaySpread) + delayfactor;
  }
  for (int index = dishCount - 1; index >= 0; --index) {
    Clip& dish = fstore[index];
    if (onServingBelt(dish) && index != hasone) {
      dish.x += beltStepLength;
      // A dish waits behind the one before it, and one that cannot leave the kitchen is one too many.
      for (int other = dishCount - 1; other >= 0 && dish.x > 0; --other) {
        if (other == index || !dish.bounds().overlaps(fstore[other].bounds())) continue;
        dish.x -= beltStepLength;
        if (fstore[other].x < 0) {
          done = true;
          stopGame();
          for (Clip& balloon : bals) balloon.visible = false;
          if (onOverflow) onOverflow();
          return false;
        }
      }
    }
    if (onReturnBelt(dish)) dish.x = std::max(restX, dish.x - beltStepLength);
  }
  return true;
}

// Most dishes are what somebody still waits for. There is always one at rest when one is due, since the belt
// overflows long before all are out; if there were none, none would be sent.
void CafeGame::dispatch() {
  const auto resting = [this](int index) { return atRest(index); };
  std::vector<int> all(dishCount);
  for (int index = 0; index < dishCount; ++index) all[index] = index;
  if (std::ranges::none_of(all, resting)) return;

  for (;;) {
    for (int which = 0; which < customers; ++which) {
      if (fed[which] || random_.below(3) != 2) continue;
      for (int index = dishCount - 1; index >= 0; --index) {
        if (tstore[index] == hunger[which] && atRest(index)) return send(index);
      }
    }
    const int index = random_.below(dishCount);
    if (atRest(index)) return send(index);
  }
}

void CafeGame::send(int index) { fstore[index].moveTo(sentOut); }

void CafeGame::drawOrders() {
  for (int which = 0; which < customers; ++which) {
    const int kind = random_.below(numberoffood) + 1;
    bals[which].gotoAndStop(kind);
    bals[which].visible = true;
    hunger[which] = "f" + std::to_string(kind);
  }
}

void CafeGame::serve() {
  for (int which = 0; which < customers && hasone; ++which) {
    const Clip& dish = fstore[*hasone];
    const auto [top, bottom] = servingRows[which];
    if (dish.x > servingReach && dish.y > top && dish.y < bottom && tstore[*hasone] == hunger[which])
      serve(which);
  }
  if (std::ranges::all_of(fed, [](bool served) { return served; })) endCourse();
  if (!hasone || !startgame) return;
  if (atReturnPlace(fstore[*hasone])) {
    hasone.reset();
    play("orderout"_sound);
  }
}

// One who has been served takes a further dish of the same kind, and eats again.
void CafeGame::serve(int which) {
  fstore[*hasone].x = restX;
  hasone.reset();
  bals[which].visible = false;
  fed[which] = true;
  play("ordereat"_sound, 2);
  Eaternians[which].gotoAndPlay(eaternianFirstMouthful);
  if (onServed) onServed();
}

// The belts, the dishes on them and the countdown to the next dish carry on.
void CafeGame::endCourse() {
  if (course == rules_.lastCourse) {
    done = true;
    stopGame();
    play("orderwin"_sound, 2);
    if (onWon) onWon();
    return;
  }
  play("newcourse"_sound);
  delayfactor = rules_.nextDelay(course, delayfactor);
  ++course;
  fed = {};
  drawOrders();
  if (onCourse) onCourse(course);
}

void CafeGame::takeDish(const Node& player, const Action& putBack) {
  for (int index = dishCount - 1; index >= 0; --index) {
    const Clip& dish = fstore[index];
    if (!atTakingPlace(dish) || !dish.bounds().overlaps(player.bounds()) || !touching(dish, player)) continue;
    hasone = index;
    putBack();
    play("orderup"_sound);
    return;
  }
}

}  // namespace zv
