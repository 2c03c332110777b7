#include "lands/techville/tech2.h"

namespace zv {

void tech2::sceneset() {
  show("tech2bg"_art);
  // Data runs along the street both ways, and the lights along the kerb blink.
  for (const double x : {0.0, 480.0}) {
    show("techpulse"_art, {x, 476});
    show("techpulse"_art, {x, 540}).gotoAndPlay(12);
  }
  for (const Point led : {Point{180, 448}, {360, 448}, {620, 448}, {860, 448}}) {
    show("techled"_art, led).gotoAndPlay(1 + static_cast<int>(led.x) % 24);
  }
  add(Cloud);
  addWalls("tech2obj"_art);
  add(Pad);
  addPlayer();
  Tech.scaleX = -1;
  Tech.gotoAndPlay(8);
  addCharacter(Tech, {{.balloon = 284_balloon}});
  addCharacter(Tech2, {{.balloon = 285_balloon, .then = [this] {
                          Qmark.visible = false;
                          if (!world.foundalley) world.addQuest(QuestId::FindAlley);
                        }}});
  addForeground("tech2up"_art);
  if (!world.foundalley) add(Qmark);

  setDig({.spot = {104, 568}, .landing = {120, 576}, .push = Direction::Right});
  addDoors();
}

// He goes through a door by stepping up into its doorway; coming back he stands just below it.
void tech2::addDoors() {
  addExit({.zone = {224, 392, 304, 456}, .to = SceneId::Tech4, .entry = {480, 552}});
  addExit({.zone = {400, 392, 520, 456}, .to = SceneId::Alley, .entry = {880, 400}});
  addExit({.zone = {664, 392, 744, 456}, .to = SceneId::Tech3, .entry = {480, 552}});
}

void tech2::beforeStep() {
  Cloud.x -= 1;
  if (Cloud.x < cloudGone) Cloud.x = cloudBack;
}

}  // namespace zv
