/*
 * Builds the hall from the flags in `world` and, if firedparticle is set, flies one particle
 * through it. afterStep moves the particle first and then deals with a request to go to the
 * console. A flight ends in absorb, and one that reached the target with every mirror hit goes on
 * to solve. Progress is kept in `world`, while fired, shot, speech1 and controlscreen are the
 * scene's own.
 */
#include "lands/numerica/numerica3.h"

#include <algorithm>

namespace zv {
namespace {

constexpr BalloonId givesPuzzle = 272_balloon;
constexpr BalloonId solved = 274_balloon;
constexpr BalloonId thanksAgain = 275_balloon;
constexpr BalloonId keepTrying = 441_balloon;
constexpr double mirrorFacingAtRest = 180;  // the hall's mirrors are drawn looking left
constexpr Point chalicePlace{592, 408};

}  // namespace

void numerica3::sceneset() {
  show("numerica3bg"_art);
  show("numerica3well"_art, launch);
  addMirrors();
  if (world.firedparticle) fire();
  addNine();
  Walls = &addWalls("numerica3obj"_art);
  if (world.droppednumericachalice && !world.hasnumchalice) layChalice();
  addPlayer(Facing::Right);
  // Loaded at the back of the hall, he looks across it; back from the console he still faces it.
  if (dood.x > 480 && dood.y < 320) dood.scaleX = -1;
  addConsole();
  add(Target);
  if (!world.wonparticle) add(Qmark);
  if (world.talked9 && !world.wonparticle) showConsoleArrow();

  setDig({.spot = {864, 296}, .landing = {880, 304}, .push = Direction::Left});
  addExit({.zone = {880, 240, farOut, 400}, .to = SceneId::Numerica2, .entry = {80, 288}});
  addExit({.zone = {400, 560, 560, farOut}, .to = SceneId::Numerica4, .entry = {480, 80}});
}

void numerica3::addMirrors() {
  // Read once, at setup, so the mirrors keep these angles for the whole visit.
  const double angles[] = {world.pad1angle, world.pad2angle, world.pad3angle, world.pad4angle};
  for (std::size_t index = 0; index < Mirrors.size(); ++index) {
    MirrorClips& mirror = Mirrors[index];
    mirror.angle = angles[index];
    mirror.moveTo(mirrorPlaces[index]);
    mirror.aim(mirrorFacingAtRest);
    add(mirror.back);
    add(mirror.face);
  }
}

// Cleared at once, so that the checkpoint of this entry does not fire it again.
void numerica3::fire() {
  Dot.relaunch(launch);
  add(Dot.dot);
  play("decimalshot"_sound);
  // absorb clears fired but leaves shot set, which is how shotOver tells a finished shot from none
  // at all.
  fired = shot = true;
  world.firedparticle = false;
}

void numerica3::addNine() {
  const auto hideQmark = [this] { Qmark.visible = false; };
  addCharacter(Nine,
               {
                   {.balloon = keepTrying,
                    .when = [this] { return !world.wonparticle && world.talked9 && !speech1; },
                    .then = hideQmark},
                   {.balloon = givesPuzzle,
                    .when = [this] { return !world.wonparticle && !world.talked9; },
                    .then =
                        [this, hideQmark] {
                          // With this and talked9 both set, neither talk of the unsolved puzzle
                          // applies any more in this visit; keepTrying needs speech1 to be false.
                          speech1 = true;
                          world.talked9 = true;
                          showConsoleArrow();
                          world.addQuest(QuestId::SteerParticle);
                          hideQmark();
                        }},
                   {.balloon = thanksAgain, .when = [this] { return world.wonparticle; }, .then = hideQmark},
               });
}

// Solid always; it opens only while the puzzle is set and unsolved.
void numerica3::addConsole() {
  addBlocker(Console, {.onContact = [this](Contact contact) {
               if (!contact.byItem && world.talked9 && !world.wonparticle) controlscreen = true;
             }});
  addForeground("numerica3spctop"_art, Console.position());  // its screen, in nobody's way
}

void numerica3::showConsoleArrow() {
  // Both sceneset and nine's talk can ask for the arrow, and the null check keeps it to one.
  if (!ConsoleArrow) ConsoleArrow = &addArrow({{840, 392}, 90});
}

void numerica3::afterStep() {
  if (fired) particleStep();
  // Touching the console only sets the flag, and the particle has moved by now. If this very step
  // solved the puzzle, wonparticle is already true and the player stays in the hall.
  if (controlscreen && !world.wonparticle) return leaveTo(SceneId::Controlscreen, dood.position());
  controlscreen = false;
}

void numerica3::particleStep() {
  Dot.step();
  for (MirrorClips& mirror : Mirrors) {
    // The back is tested first, so a particle touching both sides of a mirror is absorbed without
    // a bounce.
    if (Dot.touches(mirror.back)) return absorb();
    // A face turns the particle only once. It may overlap the face for several frames, and each
    // further bounce would turn it again.
    if (!mirror.hit && Dot.touches(mirror.face)) {
      mirror.hit = true;
      Dot.bounceOff(mirror.angle);
      play("hitmirror"_sound);
    }
  }
  if (touching(Dot.dot, *Walls)) return absorb();
  if (Dot.dot.x > targetReach && Dot.touches(Target)) {
    // The flight ends here whether or not the puzzle is solved: with three of the four faces hit,
    // the particle is simply gone.
    absorb();
    if (std::ranges::all_of(Mirrors, &MirrorClips::hit)) solve();
  }
}

void numerica3::absorb() {
  Dot.dot.removeFromParent();
  fired = false;
  play("hitwall"_sound);
}

void numerica3::solve() {
  world.wonparticle = true;
  if (ConsoleArrow) ConsoleArrow->removeFromParent();
  ConsoleArrow = nullptr;
  layChalice();
  Qmark.visible = false;
  // Makes sceneset lay the chalice again on later entries, until hasnumchalice is set.
  world.droppednumericachalice = true;
  balloons.say(solved);
  play("decimalwin"_sound);
  dood.stop();
  world.completeQuest(QuestId::SteerParticle);
  unlockMinigame(MinigameId::Reflectors);
  world.setReturnPoint(dood.position());
  // Emitted last, so that whatever answers the signal finds the flags, the quest and the return
  // point already set.
  world.autosave.emit();
}

// On the floor just under him, with its arrow over everything.
void numerica3::layChalice() {
  Clip& chalice = offerChalice(Land::Numerica, {.place = chalicePlace, .arrow = Pointing{{552, 432}}});
  // During sceneset the player is not in the scene yet, and being added later puts him on top.
  // From solve he is already there, so the chalice has to be moved beneath him.
  if (dood.parent()) addBelow(chalice, dood);
}

}  // namespace zv
