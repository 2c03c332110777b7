#include "lands/techville/tech8.h"

#include <cmath>

namespace zv {
namespace {

constexpr BalloonId lockerShut = 308_balloon;
constexpr BalloonId lockerOpen = 309_balloon;
constexpr BalloonId keyOutWords = 310_balloon;

constexpr Pointing synthArrow{{272, 240}, 180};

}  // namespace

// The differences and the distance are whole points, cut toward zero, and the angle comes from the rise
// alone, so the sideways part never changes sign: the key always goes one way across.
tech8::Bearing tech8::bearing(Point key, Point towards, double across) {
  const int a = static_cast<int>(towards.y - key.y);
  const int b = static_cast<int>(key.x - towards.x);
  const int r = static_cast<int>(std::sqrt(static_cast<double>(a * a + b * b)));
  if (r == 0) return {};
  const double theta = std::asin(static_cast<double>(a) / r);
  return {{across * std::cos(theta), std::sin(theta)}, r};
}

Point tech8::pullStep(Point key, Point magnet) {
  const Bearing towards = bearing(key, magnet, -1);
  return towards.distance == 0 ? Point{} : towards.way * (pull / towards.distance);
}

Point tech8::driftStep(Point key) { return bearing(key, cradle, 1).way * drift; }

void tech8::sceneset() {
  show("tech8bg"_art);
  Walls = &addWalls("tech8obj"_art);
  Techlord.scaleX = -1;
  const auto shut = [this] { return !world.lockeropen; };
  const auto hidesQmark = [this] { Qmark.removeFromParent(); };
  // The locker is tested before him, so one step into both raises only the locker's words.
  addBlocker(Locker, {.talks = {{.balloon = lockerShut, .when = shut, .then = hidesQmark}}});
  addCharacter(Techlord,
               {
                   {.balloon = lockerShut,
                    .when = shut,
                    .then =
                        [=, this] {
                          world.addQuest(QuestId::OpenLocker);
                          hidesQmark();
                        }},
                   {.balloon = lockerOpen, .when = [this] { return world.lockeropen; }, .then = hidesQmark},
               });
  addPlayer(Facing::Right);
  // He walks in front of the locker's door, so it is drawn over him.
  add(Locker);
  Locker.gotoAndStop(world.lockeropen ? 2 : 1);
  if (!world.lockeropen) add(Key);
  if (world.droppedsynth && !world.hassynth)
    offerInstrument(InstrumentId::Synth, {.place = synthPlace, .undoesStep = true});
  if (Clip* carried = carriedHere()) add(*carried);
  if (!world.droppedsynth) add(Qmark);

  setDig({.spot = {80, 296}, .landing = {96, 304}, .push = Direction::Right});
  // No step out while the key's words are opening in that very frame.
  addLiftDoor([this] { return !balloons.open(); }, [this] { Magamp.setVolume(0); });

  Magamp = playWhileHere("magnetsound"_sound, loopForever);
  Magamp.setVolume(0);
}

// The magnet pulls from where it was carried at the end of the last frame, then the key drifts back towards
// its cradle; either is put back where the walls stop it.
void tech8::beforeStep() {
  if (world.lockeropen) return;
  if (world.inventory == ItemId::Magnet) {
    if (const Clip* magnet = carriedHere()) {
      moveKey(pullStep(Key.position(), magnet->position()));
      if (Key.x < keyOut && !speech3) keyPassed();
    }
  }
  if (!speech3) {
    moveKey(driftStep(Key.position()));
  }
}

void tech8::moveKey(Point step) {
  Key.x += step.x;
  if (touching(Key, *Walls)) Key.x -= step.x;
  Key.y += step.y;
  if (touching(Key, *Walls)) Key.y -= step.y;
}

void tech8::keyPassed() {
  speech3 = true;
  world.completeQuest(QuestId::OpenLocker);
  Qmark.removeFromParent();
  balloons.say(keyOutWords, [this] { openLocker(); });
}

void tech8::openLocker() {
  Key.removeFromParent();
  Locker.gotoAndStop(2);
  world.lockeropen = true;
  world.droppedsynth = true;
  offerInstrument(InstrumentId::Synth, {.place = synthPlace, .arrow = synthArrow, .undoesStep = true});
  Magamp.setVolume(0);
}

void tech8::afterStep() {
  Magamp.setVolume(world.inventory == ItemId::Magnet && !world.droppedsynth && carriedHere() ? 1 : 0);
}

}  // namespace zv
