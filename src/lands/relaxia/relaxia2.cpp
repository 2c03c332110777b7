#include "lands/relaxia/relaxia2.h"

namespace zv {
namespace {

// The spring is a low, wide pool below the middle of the plaza, between the ways that cross the hub: the way
// from the landing to the cave runs clear above it, and the ways from either side down to the far stairs
// pass by its ends.
constexpr Point spring{480, 424};
constexpr Point bowlTop{0, -19};
constexpr double duckSize = 0.7;  // the ducks of the mud bath's big pool, small on this one

}  // namespace

void relaxia2::sceneset() {
  const auto won = [this] { return world.wonrelaxsong; };
  const auto notWon = [this] { return !world.wonrelaxsong; };
  show("relaxia2bg"_art);
  addCharacter(Relaxian, {{.balloon = 333_balloon, .when = won}, {.balloon = 329_balloon, .when = notWon}});
  addWalls("relaxia2obj"_art);
  show("relaxia2spout"_art, spring + bowlTop);
  for (const auto& [place, frame] : {std::pair{Point{-26, 4}, 1}, {Point{28, -3}, 25}}) {
    Clip& duck = show("r6duck"_art, spring + place);
    duck.scaleX = duck.scaleY = duckSize;
    duck.gotoAndPlay(frame);
  }
  show("relaxiasteam"_art, spring + Point{-22, -6});
  show("relaxiasteam"_art, spring + Point{24, 2}).gotoAndPlay(19);
  show("relaxiabubbles"_art, spring + Point{-34, -2}).gotoAndPlay(9);
  addPlayer();
  // The lower Relaxian stands in front of him.
  addCharacter(Relaxian2, {{.balloon = 332_balloon, .when = won}, {.balloon = 330_balloon, .when = notWon}});
  addForeground("relaxia2up"_art);
  addPuffs();

  setDig({.spot = {48, 296}, .landing = {64, 304}, .push = Direction::Right});
  addExits();
}

void relaxia2::addExits() {
  addExit({.zone = topEdge(160, 320), .to = SceneId::Relaxia3, .entry = {480, 560}});
  addExit({.zone = topEdge(640, 800), .to = SceneId::Relaxia4, .entry = {480, 560}});
  addExit({.zone = leftEdge(240, 400), .to = SceneId::Relaxia1, .entry = {880, 320}});
  addExit({.zone = rightEdge(240, 400), .to = SceneId::Cave, .entry = {80, 320}});
  addExit({.zone = bottomEdge(160, 320), .to = SceneId::Relaxia5, .entry = {480, 80}});
  addExit({.zone = bottomEdge(640, 800), .to = SceneId::Relaxia6, .entry = {480, 80}});
}

}  // namespace zv
