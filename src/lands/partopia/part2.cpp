#include "lands/partopia/part2.h"

namespace zv {

void part2::sceneset() {
  show("part2bg"_art);
  addCharacter(Happidshadow, {{.balloon = 156_balloon}});
  addWalls("part2obj"_art);
  addMachine();
  addPlayer();
  addVisitors();
  addForeground("part2up"_art);
  add(Happid);
  add(M);

  setDig({.spot = {864, 328}, .landing = {880, 336}, .push = Direction::Left});
  addExits();
  make<DacosLabel>(display, world);
}

// The machine stops his item like a wall; only he himself, walking into it, opens it.
void part2::addMachine() {
  Clip& machine = show("part2spc"_art);
  show("part2lights"_art);
  addBlocker(machine, {.onContact = [this](Contact contact) {
               if (!contact.byItem) snoot = true;
             }});
}

void part2::addVisitors() {
  addCharacter(Partopian, {{.balloon = 155_balloon}});
  Partopian.gotoAndPlay(13);
  Security.scaleX = -1;
  addCharacter(Security, {{.balloon = 165_balloon}});
  addCharacter(Feard, {{.balloon = 157_balloon}});
  addCharacter(M, {{.balloon = 159_balloon}});
}

void part2::addExits() {
  addExit({.zone = rightEdge(256, 448), .to = SceneId::Part1, .entry = {80, 344}});
  const Gate door{.open = [this] { return world.dacos >= doorPrice; },
                  .refusal = 164_balloon,
                  .onRefusal = [this] { world.addQuest(QuestId::HoldDacos); }};
  addExit(
      {.zone = topEdge(384, 576), .to = SceneId::Part3, .entry = {480, 560}, .gate = door, .before = [this] {
         world.completeQuest(QuestId::HoldDacos);
         world.fromvipgame = false;
       }});
}

// From the spot where he touched it, which the machine gives back when he leaves it.
void part2::afterWalk() {
  if (!std::exchange(snoot, false)) return;
  leaveTo(SceneId::Dacomachine, dood.position());
}

}  // namespace zv
