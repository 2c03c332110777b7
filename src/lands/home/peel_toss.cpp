/*
 * Turns swipes over a turnip into flying peels. A press on the turnip starts a swipe, its release
 * takes a peel and launches it, and stepToss then carries the flight and the change of turnips on
 * by a frame. Only one peel flies at a time, and none can be started while the turnip is being
 * changed.
 */
#include "lands/home/peel_toss.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

constexpr Point turnipPlace{16, 296};
constexpr double turnipSwapY = 648;  // out of sight
constexpr int peeledFrame = 6;
constexpr Point musOffstage{960, 256};
constexpr double musOnstageX = 640;
constexpr double slideSpeed = 16;

constexpr double launchX = 176;
constexpr double leastSpeed = 60;
constexpr double gravity = 8;
// The peel curls up by one frame for each of these lines that it is past.
constexpr double curlLines[] = {288, 400, 512, 624, 736};

// Goes 16 points at most and lands on the goal exactly, which is when it returns true. Call it
// once a frame until then: the mus needs 20 calls from 960 to 640.
bool slide(double& value, double goal) {
  value += std::clamp(goal - value, -slideSpeed, slideSpeed);
  return value == goal;
}

}  // namespace

PeelToss::PeelToss(zelvane& owner, Point entryPoint, const Rules& rules)
    : Scene(owner, entryPoint),
      Peelingspc(clip("peelingspc"_art, rules.openingPlace)),
      Peelingobj(clip(rules.basketFront, rules.frontPlace)),
      Mhappy(clip("mushappy"_art, musOffstage)),
      Mmad(clip("musmad"_art, musOffstage)),
      rules_(rules),
      Peelingbg(clip(rules.background)),
      Turp(clip("turp"_art, turnipPlace)),
      Turpicons{clip("turpicon"_art, {320, 560}), clip("turpicon"_art, {400, 560}),
                clip("turpicon"_art, {480, 560}), clip("turpicon"_art, {560, 560})},
      Arrow(clip("Arrow"_art, rules.arrowPlace)) {}

void PeelToss::setKitchen() {
  ptune = playWhileHere("farmtheme"_sound, loopForever);
  add(Peelingbg);
  show("peelgramps"_art, {480, 470});
  show("mouse"_art, {200, 456});
  add(Peelingspc);
  add(Peelingobj);
  for (Clip& icon : Turpicons) add(icon);
  for (Clip* piece : {&Peel, &Turp, &dood, &Mhappy, &Mmad, &Arrow}) add(*piece);
  Peel.visible = dood.visible = false;
  Turp.gotoAndStop(1);
  Arrow.rotation = 90;
}

void PeelToss::onPress(Point point) {
  // The hidden clip carries the point of the press, so that it can be tested against the turnip.
  dood.moveTo(point);
  if (!mayToss() || changeturp || flying() || !touching(dood, Turp)) return;
  swipe_ = {point, world.platform.now()};
  play("peelsound"_sound);
}

void PeelToss::onRelease(Point point) {
  // The swipe is used up whatever follows, so one that ends under a balloon is dropped and costs
  // no peel.
  const std::optional<Swipe> swipe = std::exchange(swipe_, std::nullopt);
  if (!swipe || balloons.open()) return;
  takePeel();
  flight_ = {.velocity = launchVelocity(*swipe, point), .rotationspeed = random.below(rules_.spins)};
  Peel.moveTo({launchX, Turp.y});
  Peel.gotoAndStop(1);
  Peel.visible = true;
  // Brings the peel to the front again, since a catch leaves it behind the basket's front.
  add(Peel);
  play("peellaunch"_sound);
}

// The swipe gives the direction and its briefness the speed; its length does not matter.
Point PeelToss::launchVelocity(const Swipe& swipe, Point to) const {
  const double rise = std::trunc(swipe.from.y - to.y);
  const double run = std::trunc(to.x - swipe.from.x);
  // At least 1, so a release on the spot divides by 1 and goes straight to the right. Rounding
  // down cannot make it less than the whole number `rise`, which keeps the ratio within the range
  // of asin. A rise of 30 and a run of 40 give 50, and so 0.8 across and 0.6 up.
  const double length = std::max(1.0, std::floor(std::sqrt(rise * rise + run * run)));
  const double angle = std::asin(rise / length);
  // The cosine is never negative here, so left or right has to come from the sign of the run.
  const double sideways = run >= 0 ? 1 : rise > 0 ? -rules_.backhandPace : -1;
  const auto held = std::max<std::int64_t>(1, world.platform.now() - swipe.startedAt);
  const double speed = leastSpeed + rules_.snap / static_cast<double>(held);
  return Point{sideways * std::cos(angle), -std::sin(angle)} * speed;
}

void PeelToss::takePeel() {
  Turp.gotoAndStop(Turp.currentFrame() + 1);
  // The turnip starts at frame 1, so its fifth peel brings it to frame 6 and uses it up.
  if (Turp.currentFrame() < peeledFrame) return;
  changeturp = true;
  --turpcount;
  showReserve();
}

void PeelToss::winTurnipBack() {
  if (turpcount < std::ssize(Turpicons)) ++turpcount;
  showReserve();
}

void PeelToss::showReserve() {
  int place = 0;
  for (Clip& icon : Turpicons) icon.visible = place++ < turpcount;
}

void PeelToss::stepToss() {
  if (changeturp && !outOfTurnips()) changeTurnip();
  if (flying()) fly();
}

void PeelToss::changeTurnip() {
  // The frame tells the two halves apart: a peeled turnip sinks for 22 steps, is swapped out of
  // sight, and the fresh one rises for 22 more before tossing is allowed again.
  if (Turp.currentFrame() < peeledFrame) {
    changeturp = !slide(Turp.y, turnipPlace.y);
  } else if (slide(Turp.y, turnipSwapY)) {
    Turp.gotoAndStop(1);
    play("newpeel"_sound, 2);
  }
}

void PeelToss::fly() {
  // The launch velocity itself stays as it was; the added fall grows by 8 each frame, to 48 in all
  // after three.
  Peel.moveBy(flight_->velocity + Point{0, gravity * ++flight_->gravtime});
  const auto curls = std::ranges::count_if(curlLines, [this](double line) { return Peel.x > line; });
  Peel.gotoAndStop(1 + static_cast<int>(curls));
  Peel.rotation += flight_->rotationspeed;

  if (!flight_->hitit && touching(Peel, Peelingspc)) {
    // Set at the first touch even if the rim is not cleared, so each peel has one chance and
    // counts once at most.
    flight_->hitit = true;
    if (clearsRim(Peel.x)) catchPeel();
  }

  const double halfWidth = Peel.width() / 2;
  // There is no test at the top, so a high toss comes down again.
  if (Peel.x > playArea.right - halfWidth || Peel.x < -halfWidth ||
      Peel.y > rules_.floor + Peel.height() / 2) {
    Peel.visible = false;
    flight_.reset();
  }
}

void PeelToss::catchPeel() {
  ++peelcount;
  showCount();
  play("peelhit"_sound);
  Arrow.visible = false;
  // From here the peel drops straight down behind the basket's front, and the flight ends at the
  // floor as for a miss.
  flight_->velocity.x = 0;
  addBelow(Peel, Peelingobj);
}

bool PeelToss::slideIn(Clip& mus) { return slide(mus.x, musOnstageX); }

bool PeelToss::slideOut(Clip& mus) { return slide(mus.x, musOffstage.x); }

}  // namespace zv
