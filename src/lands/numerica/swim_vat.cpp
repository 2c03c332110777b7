/*
 * Runs one swim vat, frame by frame. While no balloon is open, the air lasts and quit is not
 * pressed, swim() moves the bubble, the gauge, the swimmer and the babies, then tests the
 * switches. It leaves its results in flags and in the switches' frames; openWhenAllAreOn() and
 * takeWayOut() read these afterwards in the same frame. The three vats share this code and differ
 * only in their VatPlan.
 */
#include "lands/numerica/swim_vat.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

constexpr BalloonId howToSwim = 271_balloon;
constexpr BalloonId caughtByABaby = 266_balloon;

constexpr int switchOn = 1;
constexpr int switchOff = 2;

// A stroke moves him half the input's speed; a change of way up or down kicks him a further 8.
constexpr double stroke = 0.5;
constexpr double kick = 8;
constexpr double glideEase = 0.5;  // of `horiz` and `vert`, a frame
constexpr double sinking = 2;      // where `vert` rests: a point a frame down

constexpr double bubbleRise = 2;
constexpr double bubbleSpin = 10;
constexpr int bubbleEvery = 120;
constexpr int bubbleBursts = 20;      // frames before the next: it has reached the top by then
constexpr double waterSurface = 144;  // a bubble that rises past it bursts

constexpr double babyStep = 2;
constexpr int headings = 8;
constexpr Point headingSteps[headings] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                          {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};
constexpr double headingTurns[headings] = {0, 90, 90, 90, 180, 270, 270, 270};

// Steps by `glideEase` and stops exactly on `rest`: 2.25 eased toward 2 gives max(2, 1.75) = 2.
double easeToward(double value, double rest) {
  if (value < rest) return std::min(rest, value + glideEase);
  return std::max(rest, value - glideEase);
}

}  // namespace

// The plan is kept by reference, so it must outlive the scene; the plans below are namespace
// constants.
SwimVat::SwimVat(zelvane& owner, Point entryPoint, const VatPlan& plan)
    : Scene(owner, entryPoint), plan_(plan), dod(entryPoint), Walls(clip(plan.walls)) {
  for (const Point place : plan.switches) switches_.emplace_back(display, "vatswitch"_art, place);
  for (const Point place : plan.babies) {
    babstore.emplace_back(display, "numbab"_art, place);
    // Parallel to `babstore`: the same index gives a baby and its heading.
    babbrain.push_back(random.below(headings));
  }
}

void SwimVat::sceneset() {
  add(Vatbg);
  Vatdoor.gotoAndStop(1);
  add(Vatdoor);
  add(Airlevel);
  add(Walls);
  for (Clip& button : switches_) {
    button.gotoAndStop(switchOff);
    add(button);
  }
  add(dood);
  add(Bubble);
  for (std::size_t index = 0; index < babstore.size(); ++index) {
    babstore[index].rotation = headingTurns[babbrain[index]];
    // Babies start on frames 1, 4, 7 and so on, so that they don't paddle in step.
    babstore[index].gotoAndPlay(1 + static_cast<int>(index) * 3);
    add(babstore[index]);
  }
  Vatwater.gotoAndStop(1);
  add(Vatwater);
  add(Vatspc);
  addQuitButton({880, 0}, [this] { return !balloons.open(); });
  if (plan_.explains) {
    balloons.say(howToSwim);
    dood.gotoAndStop(1);
  }
  Input.allowsDrop = false;
  Input.allowsMenu = false;
  Input.inputstart();
}

void SwimVat::updateScene() {
  // After a catch the open balloon halts swim(). Once it closes, swim() runs once more before
  // takeWayOut() sends him back, and that last stroke can still use up the air.
  if (!breathless && !balloons.open() && !quitPressed()) swim();
  openWhenAllAreOn();
  // The door opens once and stays open.
  if (Vatdoor.playing() && Vatdoor.currentFrame() == Vatdoor.totalFrames()) Vatdoor.stop();
  takeWayOut();
}

void SwimVat::swim() {
  riseBubble();
  Input.moveit();
  breathe();
  const Point input = Input.step();
  swimAcross(input.x);
  swimUpOrDown(input.x, input.y);
  animate(input.x, input.y);
  // The babies move after the swimmer, so a touch is judged on where both stand at the end of the
  // frame.
  roam();
  pressSwitches();
}

void SwimVat::riseBubble() {
  Bubble.y -= bubbleRise;
  Bubble.rotation += bubbleSpin;
  --b1time;
  if (b1time == bubbleBursts || Bubble.y < waterSurface) Bubble.visible = false;
  // `b1time` starts at 1, so the first frame of swimming lets a bubble go, and then each 120th
  // after it.
  if (b1time > 0) return;
  Bubble.moveTo(dood.position());
  Bubble.visible = true;
  play("bubbles"_sound);
  b1time = bubbleEvery;
}

void SwimVat::breathe() {
  Airlevel.y += airPerFrame;
  // After 1,760 frames the gauge stands exactly on 528, which still passes; the next frame ends
  // the air. The callback only sets `done`, and takeWayOut() does the leaving.
  if (Airlevel.y <= airGone || breathless) return;
  breathless = true;
  afterSound(play("outofair"_sound), [this] { done = true; });
}

void SwimVat::swimAcross(double across) {
  const double startX = dood.x;
  dood.x += across * stroke;
  if (across == 0) {
    // After an input of 8 he glides 2 points, then 1.875, and comes to rest after 16 frames.
    dood.x += horiz / 4;
    horiz = easeToward(horiz, 0);
  } else {
    horiz = across;
  }
  // Each axis is tested and undone by itself, so a wall that blocks him across still lets him
  // slide up or down along it.
  if (inWalls(dood)) dood.x = startX;
}

void SwimVat::swimUpOrDown(double across, double upOrDown) {
  const double startY = dood.y;
  dood.y += upOrDown * stroke;
  if (upOrDown != 0) {
    const int way = upOrDown > 0 ? 1 : -1;
    dood.rotation = way > 0 ? 180 : 0;
    // `vposition` starts at 0, so the first stroke kicks either way. An input of -8 moves him 12
    // points up on the turn and 4 on each frame after it. A wall undoes the move but not the
    // change of way, so the kick is spent.
    if (way != vposition) {
      dood.y += kick * way;
      vposition = way;
    }
    vert = upOrDown;
  } else {
    // Cleared on each sideways frame before it is used, so the half point that easeToward() gives
    // back never moves him.
    if (plan_.holdsDepthSideways && across != 0) vert = 0;
    dood.y += vert / 2;
    // After an upward input of -8 the drift fades, turns and settles at 2 within 20 frames.
    vert = easeToward(vert, sinking);
  }
  if (inWalls(dood)) dood.y = startY;
}

// Head down, the figure's own facing is the other way round.
void SwimVat::animate(double across, double upOrDown) {
  if (across == 0 && upOrDown == 0) {
    dood.gotoAndStop(1);
  } else if (!dood.playing()) {
    dood.play();
  }
  if (across == 0) return;
  const bool headDown = dood.rotation == 180;
  const bool mirrored = (across < 0) != headDown;
  // The absolute value drops the last frame's sign, so the flip doesn't alternate. Swimming right
  // is unmirrored when upright and mirrored when head down.
  dood.scaleX = std::abs(dood.scaleX) * (mirrored ? -1 : 1);
}

// They wander, turning where they bump into a wall, and take no notice of anybody.
void SwimVat::roam() {
  for (std::size_t index = babstore.size(); index-- > 0;) {
    Clip& baby = babstore[index];
    const Point was = baby.position();
    baby.moveBy(headingSteps[babbrain[index]] * babyStep);
    baby.rotation = headingTurns[babbrain[index]];
    if (inWalls(baby)) {
      // The draw may give the same heading again; the baby then stays put and draws anew on the
      // next frame.
      babbrain[index] = random.below(headings);
      baby.moveTo(was);
    }
    // Only the first touch counts, so one balloon opens; the other babies still take their step.
    if (caught || !meets(baby, dood)) continue;
    play("beltover"_sound);
    balloons.say(caughtByABaby);
    caught = true;
    dood.stop();
  }
}

void SwimVat::pressSwitches() {
  for (Clip& button : switches_) {
    // The clip's frame is the switch's whole state. Nothing here sets it back to off, so each
    // switch sounds once.
    if (button.currentFrame() != switchOff || !meets(dood, button)) continue;
    button.gotoAndStop(switchOn);
    play("vatswitchsound"_sound);
  }
}

bool SwimVat::allOn() const {
  return std::ranges::all_of(switches_, [](const Clip& button) { return button.currentFrame() == switchOn; });
}

void SwimVat::openWhenAllAreOn() {
  // `turnon` keeps the door, the water and the sound from starting over on each later frame.
  if (turnon || !allOn()) return;
  turnon = true;
  Vatwater.play();
  Vatdoor.play();
  play("vaton"_sound);
}

bool SwimVat::takeWayOut() {
  // The order of the tests decides between outcomes on the same frame: the door comes before
  // quitting, and spent air before a catch. With the air out and the gasp still sounding, only the
  // quit button gets him back.
  if (!caught && !breathless && allOn() && doorway.strictlyContains(dood.position())) {
    world.fromvat = true;
    leave(plan_.itemBesideEveryReturn, plan_.comeBackLower, plan_.fixes);
  } else if (done && !balloons.open()) {
    leave(plan_.itemBesideEveryReturn, plan_.comeBackLower, &WorldState::outofair);
  } else if (quitPressed()) {
    leave(true, 16);
  } else if (caught && !breathless && !balloons.open()) {
    leave(plan_.itemBesideEveryReturn, plan_.comeBackLower);
  } else {
    return false;
  }
  return true;
}

// Back into the hall below the door he went in by, with whatever he carried at his side.
void SwimVat::leave(bool itemBeside, double lower, bool WorldState::*flag) {
  constexpr Point beside{16, 0};
  Input.inputstop();
  // Quitting and being caught pass no flag, so neither marks the vat as fixed.
  if (flag) world.*flag = true;
  if (itemBeside) world.setCarryOffset(beside);
  // The return point is counted from where he went in: quitting vat2 puts him 16 points lower, its
  // door 40.
  leaveTo(SceneId::Numerica2, dod + Point{0, lower});
}

namespace {

constexpr Point vat1Babies[] = {{500, 480}, {696, 200}, {336, 280}};
constexpr Point vat2Babies[] = {{192, 216}, {456, 320}, {728, 448}, {720, 280}};
constexpr Point vat3Babies[] = {{192, 568}, {464, 328}, {336, 280}, {600, 190}, {728, 568}};

// Fields that a plan leaves out take the defaults of VatPlan.
const VatPlan vat1Plan{.walls = "vat1obj"_art,
                       .switches = {{{192, 576}, {568, 176}, {200, 160}}},
                       .babies = vat1Babies,
                       .explains = true,
                       .fixes = &WorldState::vat1fix,
                       .comeBackLower = 16,
                       .itemBesideEveryReturn = true};
const VatPlan vat2Plan{.walls = "vat2obj"_art,
                       .switches = {{{368, 176}, {464, 144}, {552, 176}}},
                       .babies = vat2Babies,
                       .fixes = &WorldState::vat2fix,
                       .comeBackLower = 40};
const VatPlan vat3Plan{.walls = "vat3obj"_art,
                       .switches = {{{329, 472}, {584, 472}, {424, 176}}},
                       .babies = vat3Babies,
                       .fixes = &WorldState::vat3fix,
                       .comeBackLower = 40,
                       .holdsDepthSideways = true};

}  // namespace

vat1::vat1(zelvane& owner, Point entryPoint) : SwimVat(owner, entryPoint, vat1Plan) {}
vat2::vat2(zelvane& owner, Point entryPoint) : SwimVat(owner, entryPoint, vat2Plan) {}
vat3::vat3(zelvane& owner, Point entryPoint) : SwimVat(owner, entryPoint, vat3Plan) {}

}  // namespace zv
