#include "lands/partopia/part1.h"

namespace zv {
namespace {

constexpr Point ballPlace{480, 282};  // the mirror ball on its cable over the dance floor

}  // namespace

void part1::sceneset() {
  world.addOracleHint(Land::Partopia);

  show("part1bg"_art);
  show("hubspots"_art, ballPlace + Point{0, 70});
  // The Happid is touched by his feet alone, so the player can walk behind him.
  addCharacter(Happidshadow, {{.balloon = 151_balloon}});
  addWalls("part1obj"_art);
  addPlayer();
  addVisitors();
  addForeground("part1UP"_art);
  addForeground("hubball"_art, ballPlace);

  setDig({.spot = {448, 552}, .landing = {472, 568}, .push = Direction::Up});
  addExits();
  make<DacosLabel>(display, world);
}

void part1::addVisitors() {
  addCharacter(Partopian, {{.balloon = 154_balloon}});
  add(Happid);
  addCharacter(Seven, {{.balloon = 152_balloon}});
  Feard.gotoAndPlay(20);
  addCharacter(Feard, {{.balloon = 153_balloon}});
  Security.scaleX = -1;
  addCharacter(Security, {{.balloon = 165_balloon}});
}

void part1::addExits() {
  addExit({.zone = bottomEdge(384, 576), .to = SceneId::Clubext, .entry = {608, 344}});
  addExit({.zone = leftEdge(256, 448), .to = SceneId::Part2, .entry = {880, 344}});
  addExit({.zone = rightEdge(256, 448), .to = SceneId::Part5, .entry = {80, 344}});
  addExit({.zone = topEdge(384, 576), .to = SceneId::Part4, .entry = {480, 560}});
}

}  // namespace zv
