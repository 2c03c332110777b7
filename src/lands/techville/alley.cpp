#include "lands/techville/alley.h"

namespace zv {
namespace {

// What he says about each scenery, frame by frame.
constexpr BalloonId remarks[alley::sceneries] = {295_balloon, 296_balloon, 297_balloon, 298_balloon};

}  // namespace

void alley::sceneset() {
  show("alleybg"_art);
  for (const Point led : {Point{160, 300}, {340, 470}, {600, 290}, {760, 470}}) {
    show("techled"_art, led).gotoAndPlay(1 + static_cast<int>(led.x) % 24);
  }
  const int scenery = world.paint;
  addWalls("alleyobj"_art).gotoAndStop(scenery);
  world.paint = scenery % sceneries + 1;
  addCharacter(Tech, {{.balloon = remarks[scenery - 1]}});
  addPlayer();
  addForeground("alleyup"_art);

  setDig({.spot = {864, 392}, .landing = {880, 400}, .push = Direction::Left});
  addExit({.zone = {880, -farOut, farOut, farOut}, .to = SceneId::Tech2, .entry = {472, 472}});

  // Finding it is the quest, whether or not anyone asked him to.
  if (!world.foundalley) {
    world.foundalley = true;
    world.completeQuest(QuestId::FindAlley);
  }
}

}  // namespace zv
