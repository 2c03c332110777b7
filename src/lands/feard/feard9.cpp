#include "lands/feard/feard9.h"

#include <utility>

#include "lands/feard/feard8.h"

namespace zv {
namespace {

constexpr int secondFireFrame = 8;      // so that the two fires do not flicker as one
constexpr int courtierStartFrame = 12;  // so that the two Feards do not fidget as one

}  // namespace

void feard9::sceneset() {
  world.feardstairs = true;  // by whichever way he came, the stair from home now leads here
  show("feard9bg"_art);
  show("fearddrip"_art, {232, 520});
  addWalls("feard9obj"_art);
  // The kings of old in their portraits, each looking about in his own time.
  const std::pair<Point, int> portraits[] = {
      {{276, 64}, 1}, {{356, 64}, 17}, {{600, 64}, 31}, {{820, 64}, 9}};
  for (const auto& [place, frame] : portraits) show("feard9eyes"_art, place).gotoAndPlay(frame);
  addBlocker(Fire1);
  Fire2.gotoAndPlay(secondFireFrame);
  addBlocker(Fire2);
  addTrigger(stair, {.onTouch = [this] {
               world.fromstairs = true;
               leaveTo(SceneId::Home, {808, 96});
             }});
  addKing();

  dood.scaleX = -1;  // he always comes in facing west, which the template then leaves alone
  addPlayer(Facing::Right);
  addCharacter(Feard, {{.balloon = 241_balloon}});
  Feard1.gotoAndPlay(courtierStartFrame);
  addCharacter(Feard1, {{.balloon = 242_balloon}});
  if (!world.wonmeat) show("qmark"_art, {464, 64});
  addForeground("feard9up"_art);

  Lightmask.cover(*this);
  if (world.wonmeat && !world.droppedwrench) layWrench();
  add(items.shadows);

  setDig({.spot = {448, 552}, .landing = {472, 568}, .push = Direction::Up});
  addExits();
}

// He sends the hero to pick his bones on every visit until they are picked.
void feard9::addKing() {
  addCharacter(Feardking, {
                              {.balloon = 243_balloon,
                               .when = [this] { return !world.wonmeat; },
                               .then = [this] { world.addQuest(QuestId::PickBones); },
                               .afterClose =
                                   [this] {
                                     world.fromstairs = true;
                                     leaveTo(SceneId::Bonepick, dood.position());
                                   }},
                              {.balloon = 253_balloon, .when = [this] { return world.wonmeat; }},
                          });
}

void feard9::addExits() {
  addExit(
      {.zone = bottomEdge(400, 560), .to = SceneId::Feard8, .entry = feard8::fromKingsRoom, .before = [this] {
         world.fromstairs = true;
       }});
}

// The wrench is laid once, on the first visit after the bones are picked, above the dark so that it is seen.
void feard9::layWrench() {
  world.completeQuest(QuestId::PickBones);
  layReward(ItemId::Wrench, {480, 216}, "Wrench!", Pointing{{544, 240}, 180});
  balloons.say(507_balloon);
  world.droppedwrench = true;
  unlockMinigame(MinigameId::BonePicking);
}

}  // namespace zv
