/*
 * Runs a grinder fed by four belts of worms, which stops when the player treads on one. The switch
 * sets world.grinders, which lets new waves hatch; a tread clears it, yet the worms already out
 * crawl on. Whether crushed at the shutters or underfoot, each worm ends in wormLeftBelt(), which
 * shuts the machine down once none is left. The state is kept in world, so a visit opens with the
 * machine as it was left.
 */
#include "lands/happid/happyland3.h"

namespace zv {
namespace {

struct Belt {
  double x;       // of its worms
  double mouthY;  // where it runs into the machine
  double zoneTop;

  // Only there can the figure tread on its worms.
  bool underfoot(Point figure) const { return figure.x >= x - 8 && figure.x <= x + 24 && figure.y > zoneTop; }
};
// The first belt, for example, is underfoot from x 160 to 192, below y 408.
constexpr Belt belts[] = {{168, 388, 408}, {336, 348, 284}, {504, 308, 328}, {672, 270, 290}};

struct Worker {
  Point place;
  BalloonId stopped;
  BalloonId running;
};
constexpr Worker workers[] = {
    {{224, 376}, 9_balloon, 37_balloon},
    {{392, 336}, 10_balloon, 38_balloon},
    {{560, 296}, 11_balloon, 39_balloon},
    {{728, 256}, 12_balloon, 40_balloon},
};

constexpr double knock = 16;
constexpr BalloonId emergencyStop = 136_balloon;

}  // namespace

void happyland3::sceneset() {
  startSquishCount(world);

  show("happy3bg"_art);
  addMachine();
  addBoss();
  addBlocker(show("happymach"_art, {800, 504}), {.onContact = [this](Contact touch) {
               if (!touch.byItem) throwSwitch();
             }});
  addPlayer();
  addWorkers();
  show("happidboss"_art, {736, 64});
  add(switchOff);
  switchOn = &addForeground("happmachon"_art, switchOff.position());
  arrow = &addArrow({{864, 408}, 90});
  if (world.broke) add(Qmark);

  sawmachine = playWhileHere("sawblade"_sound, loopForever);
  // This needs switchOn, arrow, sawmachine and movingParts, so it must follow all that set them.
  showRunning(world.grinders);

  setDig({.spot = {872, 296}, .landing = {888, 304}, .push = Direction::Left});
  addExit({.zone = rightEdge(280, 368), .to = SceneId::Happyland2, .entry = {80, 320}});
  addExit({.zone = leftEdge(448, 528), .to = SceneId::Happyland4, .entry = {880, 488}});
}

void happyland3::addMachine() {
  for (const Belt& belt : belts) movingParts.push_back(&show("grinderbelt"_art, {belt.x, belt.mouthY}));
  // The worms go in after the belts and before the works, so that they ride on the one and vanish
  // behind the other.
  add(worms);
  addWalls("happy3obj"_art);
  for (const Belt& belt : belts) movingParts.push_back(&show("grinderworks"_art, {belt.x, belt.mouthY}));
  add(shutters);
}

void happyland3::addBoss() {
  const auto explain = [this] {
    world.broke = false;
    Qmark.removeFromParent();
    arrow->visible = true;
    // The exchange lets only the first explanation add the quest.
    if (!std::exchange(world.grinderquest, true)) world.addQuest(QuestId::StartGrinder);
  };
  addCharacter(show("happidshadow"_art, {768, 128}),
               {
                   {.balloon = 24_balloon, .when = [this] { return !world.broke; }},
                   {.balloon = 36_balloon, .when = [this] { return world.broke; }, .then = explain},
               });
}

void happyland3::addWorkers() {
  int firstFrame = 1;
  for (const Worker& worker : workers) {
    Clip& body = show("happidworker"_art, worker.place);
    // The four start at frames 6, 11, 16 and 21, so they don't move in step.
    body.gotoAndPlay(firstFrame += 5);
    addCharacter(body, {
                           {.balloon = worker.stopped, .when = [this] { return !world.grinders; }},
                           {.balloon = worker.running, .when = [this] { return world.grinders; }},
                       });
  }
}

void happyland3::throwSwitch() {
  // After an emergency stop the switch does nothing until the last worm has left the belts.
  if (world.broke || world.grinders || !worms.empty()) return;
  play("sawswitch"_sound);
  world.grinders = world.pipeon = true;
  showRunning(true);
}

void happyland3::showRunning(bool running) {
  shutters.visible = switchOff.visible = !running;
  switchOn->visible = running;
  arrow->visible = !running && !world.broke;
  // The saw loops for the whole visit; only its volume tells whether it runs.
  sawmachine.setVolume(running ? 1 : 0);
  for (Clip* part : movingParts) running ? part->play() : part->gotoAndStop(1);
}

void happyland3::beforeStep() {
  if (world.grinders && wormdelay >= framesBetweenWaves) {
    // Each belt gets one worm a wave, set back by a random distance so that the four don't arrive
    // in a row.
    for (const Belt& belt : belts) worms.hatch({belt.x, playArea.bottom + Worms::stagger * random.uniform()});
    wormdelay = 0;
  }
  worms.crawl();
  while (worms.burst([this](const Clip& worm) { return touching(worm, shutters); })) wormLeftBelt();
  if (world.grinders) ++wormdelay;
}

void happyland3::afterStep() {
  for (const Belt& belt : belts) {
    if (!belt.underfoot(dood.position())) continue;
    // A worm belongs to the belt whose x it equals exactly, so worms must never be shifted
    // sideways. The knock moves the player within this loop, and the next worm is tested against
    // the new place.
    while (worms.burst([&](const Clip& worm) { return worm.x == belt.x && touching(dood, worm); }))
      treadOnWorm(belt.x);
  }
}

// No new wave comes, but the machine runs on until the belts are empty.
void happyland3::treadOnWorm(double column) {
  // The side is judged by where the step began, so the player is thrown back the way he came. At
  // the belt at 168, a step begun at 180 ends at 196 and one begun at 160 ends at 144.
  const double before = stepStart().x;
  knockPlayerTo({before + (before > column ? knock : -knock), dood.y});
  // Only the tread that stops the machine brings the balloon.
  if (std::exchange(world.grinders, false)) balloons.say(emergencyStop);
  countSquish(world);
  wormLeftBelt();
}

void happyland3::wormLeftBelt() {
  play("fleakcrush"_sound);
  // Until the belts are empty a worm's end is only a sound, so pipeon outlasts grinders after an
  // emergency stop.
  if (!worms.empty()) return;
  world.pipeon = false;
  showRunning(false);
}

}  // namespace zv
