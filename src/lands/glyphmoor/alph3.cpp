/*
 * Sets out the crossroads from the world's flags and keeps its smoke moving. wonnumsong picks both
 * D's balloon and the state of the fire, and only when the fire is out does addFire fill the smoke
 * pointer that beforeStep works on.
 */
#include "lands/glyphmoor/alph3.h"

namespace zv {
namespace {

struct Flame {
  Point place;
  int firstFrame;  // so that they flicker out of step
};
constexpr Flame flames[] = {
    {{728, 456}, 1}, {{752, 472}, 3}, {{824, 464}, 4}, {{784, 440}, 2}, {{840, 408}, 6}};

constexpr Point embersPlace{776, 454};
constexpr Point smokeStart{752, 448};
constexpr double smokeTop = 320;  // above this it starts again at the embers
constexpr double smokeRise = 2;
constexpr double smokeFade = 0.02;

constexpr BalloonId dBeforeNumerica = 66_balloon;
constexpr BalloonId dAfterNumerica = 420_balloon;
constexpr BalloonId yChats = 140_balloon;
constexpr BalloonId caughtByTheBomb = 255_balloon;

}  // namespace

void alph3::sceneset() {
  show("alph3bg"_art);
  D.gotoAndPlay(1);
  addCharacter(D, {
                      {.balloon = dBeforeNumerica, .when = [this] { return !world.wonnumsong; }},
                      {.balloon = dAfterNumerica, .when = [this] { return world.wonnumsong; }},
                  });
  Y.gotoAndPlay(9);
  addCharacter(Y, {{.balloon = yChats}});
  if (!world.alphroadopen) addBlocker(Roadblock);
  addWalls("alph3obj"_art);
  addPlayer();
  addForeground("alph3UP"_art);
  addFire();

  // The exchange clears the flag as it reads it, so the balloon is said on one arrival and not
  // again on the next.
  if (std::exchange(world.hitbomb, false)) balloons.say(caughtByTheBomb);
  setDig({.spot = {448, 32}, .landing = {472, 48}, .push = Direction::Down});
  addExits();
}

void alph3::addFire() {
  if (world.wonnumsong) {
    show("alph3embers"_art, embersPlace);
    smoke = &show("eat1smoke"_art, smokeStart);
    return;
  }
  for (const Flame& flame : flames) show("flame"_art, flame.place).gotoAndPlay(flame.firstFrame);
}

// The smoke of the old fire rises and thins, and comes again from the embers.
void alph3::beforeStep() {
  if (!smoke) return;
  smoke->y -= smokeRise;
  smoke->alpha -= smokeFade;
  // From 448 at 2 a step, y is 348 after 50 steps, when alpha is down to about 0. The smoke climbs
  // on unseen until step 65 brings y to 318, under 320, and both values start over.
  if (smoke->y < smokeTop) {
    smoke->y = smokeStart.y;
    smoke->alpha = 1;
  }
}

void alph3::addExits() {
  addExit({.zone = southRoad, .to = SceneId::Warzone, .entry = {800, 80}});
  addExit({.zone = doorW, .to = SceneId::Wframe, .entry = {480, 552}});
  // Clears the flag so that xframe takes a walk in by the door for a visit, not for a return from
  // the test.
  addExit({.zone = doorX, .to = SceneId::Xframe, .entry = {480, 552}, .before = [this] {
             world.fromxgame = false;
           }});
  addExit({.zone = doorR, .to = SceneId::Rframe, .entry = {480, 552}});
  addExit({.zone = northRoad, .to = SceneId::Alph2, .entry = {480, 560}});
}

}  // namespace zv
