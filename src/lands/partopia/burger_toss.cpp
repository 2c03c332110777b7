/*
 * Runs the burger stand that the toss games are built on: a view that pans in three planes, four
 * customers with hunger meters and one burger that is in the hand, in flight or bouncing off. A
 * press only records a target; playStep() starts the flight, moves the burger and lets land()
 * decide between a mouth and a miss. `phase_` gates it all: openWith() starts play, land() can end
 * it by overfeeding and hungerTick() by starving. fed(), missed(), landed(), starved() and
 * overfedEnd() are called at those turns, for the game's own rules.
 */
#include "lands/partopia/burger_toss.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

// The three planes of the view pan at different speeds: the counter nearest, the back wall furthest.
constexpr double wallLeftmost = -640, wallRightmost = 0;
constexpr double armPan = 12;     // of the back wall, a frame, while an arrow is held
constexpr double starvePan = 24;  // towards a starving customer
// With an arrow held the wall moves 12 points a frame, the customers 16 and the counter 24.
constexpr double customersPerWall = 4.0 / 3, counterPerWall = 2;

constexpr double sinkStep = 32;  // of the burger in the hand while an arrow is held
constexpr double sunk = 640;
constexpr double flownOff = -64;
constexpr double flyOffSpeed = 8;

constexpr int shortestHunger = 2, longestHunger = 7;  // ticks, the longest excluded

// Frames of the customers.
constexpr int idleEnd = 8;
constexpr int eating = 9, eatingEnd = 18;
constexpr int sick = 19, sickEnd = 75;
constexpr int angry = 76, angryEnd = 80;
// Frames of the burger.
constexpr int inHand = 1, landing = 13;

}  // namespace

// clang-format off
const std::array<BurgerToss::Customer, BurgerToss::customers> BurgerToss::table{{
    {"bghappid"_art,    {-408, 152}, "bghappidmouth"_art,    {-288, 352}, "hungermeterh"_art, 0,   true},
    {"bgfeard"_art,     {64, 120},   "bgfeardmouth"_art,     {192, 296},  "hungermeterf"_art, 240, true},
    {"bgtech"_art,      {544, 64},   "bgtechmouth"_art,      {664, 256},  "hungermetert"_art, 480, false},
    {"bgeaternian"_art, {1024, 88},  "bgeaternianmouth"_art, {1104, 240}, "hungermeter"_art,  720, false},
}};
// clang-format on

BurgerToss::BurgerToss(zelvane& owner, Point entryPoint)
    : Scene(owner, entryPoint),
      custstore{clip(table[0].body, table[0].bodyAt), clip(table[1].body, table[1].bodyAt),
                clip(table[2].body, table[2].bodyAt), clip(table[3].body, table[3].bodyAt)},
      mouthstore{clip(table[0].mouth, table[0].mouthAt), clip(table[1].mouth, table[1].mouthAt),
                 clip(table[2].mouth, table[2].mouthAt), clip(table[3].mouth, table[3].mouthAt)},
      Hungerstore{clip(table[0].meter, {table[0].meterX, 0}), clip(table[1].meter, {table[1].meterX, 0}),
                  clip(table[2].meter, {table[2].meterX, 0}), clip(table[3].meter, {table[3].meterX, 0})} {
  for (int& hunger : Hungerref) {
    // The cast cuts off the fraction, so a draw of 0.5 gives 4.5 and a period of 4 ticks.
    hunger = static_cast<int>(shortestHunger + random.uniform() * (longestHunger - shortestHunger));
  }
  // `hungerlevel` counts down while `Hungerref` keeps the period to start again from.
  hungerlevel = Hungerref;
}

void BurgerToss::setBoard() {
  add(POINT);
  add(Burgerzbg);
  for (int index = 0; index < customers; ++index) {
    custstore[index].gotoAndStop(1);
    add(custstore[index]);
    add(mouthstore[index]);
  }
  add(Burgerzcounter);
  Rainburg.gotoAndStop(inHand);
  add(Rainburg);
  // POINT follows the touch; playStep() takes an arrow as held while POINT's box meets it.
  hold(touched.subscribe([this](Point point) { POINT.moveTo(point); }));
}

void BurgerToss::addControls() {
  add(Leftarr);
  add(Rightarr);
}

void BurgerToss::addMeters() {
  add(Burgerstext);
  for (int index = 0; index < customers; ++index) {
    // Frame 1 means starving. A period of 3 starts on frame 5 and, unfed, reaches frame 1 after
    // four losses, or 12 ticks.
    Hungerstore[index].gotoAndStop(Hungerref[index] + 2);
    add(Hungerstore[index]);
  }
}

void BurgerToss::openWith(BalloonId intro, Action then) {
  // `then` is captured by value because the callback can run after this call has returned.
  balloons.say(intro, [this, then] {
    // The player may have quit while the intro was open, and then no loop may start.
    if (quitting) return;
    Bsong = playWhileHere("bsong"_sound, loopForever);
    phase_ = Phase::Play;
    for (Clip& customer : custstore) customer.gotoAndPlay(1);
    if (then) then();
  });
}

void BurgerToss::onPress(Point point) {
  if (phase_ != Phase::Play || quitting || point.y >= throwLine || !burgerInHand()) return;
  target = {std::trunc(point.x), std::trunc(point.y)};
  // Only a mark: playStep() turns it into a flight on its next run.
  fired = true;
  thrown();
  playOut("blaunch"_sound);
}

void BurgerToss::onRelease(Point) {
  if (!burgerInHand()) return;
  Rainburg.y = hand.y;
  POINT.moveTo({0, 0});
}

void BurgerToss::stopLoops() {
  Bsong.stop();
  Footsteps.stop();
}

void BurgerToss::freezeBoard() {
  for (Clip& customer : custstore) customer.stop();
  Rainburg.stop();
}

void BurgerToss::playFrame() {
  // Outside the balloon test, so the view goes on panning to a starving customer while a balloon
  // is open.
  autoPan();
  if (starver >= 0) {
    for (Clip& customer : custstore) {
      if (customer.currentFrame() == angryEnd) customer.gotoAndPlay(angry);
    }
  }
  // Overfed still runs the step, because the sick customer's last frame is looked for there.
  if (!balloons.open() && !quitting && (phase_ == Phase::Play || phase_ == Phase::Overfed)) playStep();
}

void BurgerToss::playStep() {
  if (!flight && !deflect && !onAnArrow()) Rainburg.y = hand.y;
  for (const auto& [arrow, way] : {std::pair{&Rightarr, -1.0}, std::pair{&Leftarr, 1.0}}) {
    if (!POINT.boxMeets(*arrow)) continue;
    if (!Footsteps.playing()) Footsteps = playWhileHere("footsteps"_sound, loopForever);
    // The hand sinks out of view in steps of 32 while the view pans, and the first line of this
    // method brings it back.
    if (burgerInHand()) Rainburg.y = std::min(Rainburg.y + sinkStep, sunk);
    pan(way * armPan);
  }
  if (Footsteps.playing() && !onAnArrow()) Footsteps.stop();

  if (fired && !flight) {
    Rainburg.gotoAndPlay(1);
    flight = true;
  }
  if (flight) {
    // Each step is an equal share of the whole way from the hand, not of what is left. The
    // burger's own frame ends the flight, so `flightFrames` has to agree with the frames up to
    // `landing`.
    Rainburg.moveBy((target - hand) * (1.0 / flightFrames));
    if (Rainburg.currentFrame() == landing) land();
  }
  // A miss in land() just above sets `deflect`, so the burger already starts flying off on this
  // frame.
  if (deflect) {
    Rainburg.moveBy({flyOffSpeed * deflectx, -flyOffSpeed * deflecty});
    if (Rainburg.y < flownOff) {
      deflect = false;
      Rainburg.moveTo(hand);
      Rainburg.gotoAndStop(inHand);
    }
  }

  for (int index = customers - 1; index >= 0; --index) {
    Clip& customer = custstore[index];
    const int frame = customer.currentFrame();
    if (frame == idleEnd || frame == eatingEnd) customer.gotoAndPlay(1);
    if (frame == sickEnd && phase_ == Phase::Overfed) {
      overfedEnd();
      // overfedEnd() may have left the scene, so nothing more is touched then.
      if (gone()) return;
    }
  }

  // Once the game is won, or a customer is overfed, nobody gets hungrier.
  if (--time == 0 && phase_ == Phase::Play) {
    hungerTick();
    time = tickEvery();
  }
}

// On the frame that would pass a bound the wall is put on it, and nothing else moves.
void BurgerToss::pan(double background) {
  Burgerzbg.x += background;
  if (Burgerzbg.x < wallLeftmost || Burgerzbg.x > wallRightmost) {
    // From 0, 53 steps of -12 bring the wall to -636; the next puts it on -640 and leaves the
    // customers alone. 53 steps back bring it to -4 with the customers and the counter home again,
    // so the planes don't drift apart.
    Burgerzbg.x = std::clamp(Burgerzbg.x, wallLeftmost, wallRightmost);
    return;
  }
  const double customersStep = background * customersPerWall;
  for (int index = 0; index < customers; ++index) {
    custstore[index].x += customersStep;
    mouthstore[index].x += customersStep;
  }
  // A burger in flight moves with the customers, so panning doesn't spoil the aim.
  if (flight) Rainburg.x += customersStep;
  Burgerzcounter.x += background * counterPerWall;
}

void BurgerToss::autoPan() {
  // pan() stops at its bound, so this can run every frame: the first two customers bring the wall
  // to 0, the others to -640.
  if (starver >= 0) pan(table[starver].starvePansLeft ? starvePan : -starvePan);
}

// Where the burger lies decides: the first mouth, from the right, whose drawn shape holds that point.
void BurgerToss::land() {
  fired = flight = false;
  const Point at = Rainburg.position();
  int eater = -1;
  for (int index = customers - 1; index >= 0 && eater < 0; --index) {
    if (mouthstore[index].covers(at)) eater = index;
  }

  if (eater >= 0) {
    Clip& customer = custstore[eater];
    customer.gotoAndPlay(eating);
    playOut("beat"_sound);
    // Read before the meter goes up: a customer who is already full is overfed, while the burger
    // that fills him is still fine.
    const bool overfed = meter(eater) >= fullMeter;
    if (overfed) {
      // Replaces the eating frames started above.
      customer.gotoAndPlay(sick);
      phase_ = Phase::Overfed;
      Bsong.stop();
    }
    // Called before the meter and the burger are reset, so it still finds both as they were at the
    // bite.
    fed(eater, overfed);
    Footsteps.stop();
    Hungerstore[eater].gotoAndStop(meter(eater) + 1);
    Rainburg.moveTo(hand);
    Rainburg.gotoAndStop(inHand);
  } else {
    missed();
    playOut("bsplat"_sound);
    Rainburg.gotoAndStop(landing);
    deflect = true;
    deflectx = static_cast<int>(std::trunc(-8 + random.uniform() * 16));
    // At least 3, so the burger climbs 24 points or more a frame and is sure to pass `flownOff`,
    // which is what puts it back in the hand.
    deflecty = static_cast<int>(std::trunc(3 + random.uniform() * 2));
  }
  landed();
}

// Each customer grows hungrier by one tick; the one whose period is up loses a frame of the meter.
void BurgerToss::hungerTick() {
  for (int index = customers - 1; index >= 0; --index) {
    if (--hungerlevel[index] != 0) continue;
    hungerlevel[index] = Hungerref[index];
    Clip& meterClip = Hungerstore[index];
    meterClip.gotoAndStop(meterClip.currentFrame() - 1);
    // Two meters can run out on the same tick; the return below lets only the rightmost customer
    // starve.
    if (meterClip.currentFrame() != 1) continue;

    phase_ = Phase::Starving;
    starver = index;
    // A burger already thrown stays in sight, stopped in the air by freezeBoard().
    if (!fired) Rainburg.visible = false;
    Bsong.stop();
    freezeBoard();
    // Has to follow freezeBoard(), which stops all the customers, this one too.
    custstore[index].gotoAndPlay(angry);
    Footsteps.stop();
    starved(index);
    return;
  }
}

}  // namespace zv
