/*
 * Sets up W's room and ties the opening of the road to his talk. The road and song flags pick his
 * balloon, and the emblem's balloon runs openTheRoad, which sets the flag that alph3 reads to
 * leave out its barrier.
 */
#include "lands/glyphmoor/wframe.h"

namespace zv {

void wframe::sceneset() {
  show("wframebg"_art);
  addWalls("wframeobj"_art);
  const auto roadClosed = [this] { return !world.alphroadopen && !world.wonnumsong; };
  const auto askForEmblem = [this] {
    world.addQuest(QuestId::BringEmblem);
    Qmark.visible = false;
  };
  // With the road closed the inventory decides: balloon 67 rules itself out once the emblem is
  // held, which leaves 149 to take it.
  addCharacter(
      W, {
             {.balloon = 421_balloon, .when = [this] { return world.wonnumsong; }},
             {.balloon = 67_balloon,
              .when = [this, roadClosed] { return roadClosed() && world.inventory != ItemId::Emblem; },
              .then = askForEmblem},
             {.balloon = 150_balloon, .when = [this] { return world.alphroadopen && !world.wonnumsong; }},
             {.balloon = 149_balloon,
              .when = roadClosed,
              .takes = ItemId::Emblem,
              .then = [this] { openTheRoad(); }},
         });
  if (!world.alphroadopen) add(Qmark);
  addPlayer();
  digBesideTheDoor();
  addDoor(SceneId::Alph3, {184, 176});
}

// The crossroads lets him south from now on.
void wframe::openTheRoad() {
  play("wstamp"_sound);
  world.alphroadopen = true;
  world.completeQuest(QuestId::BringEmblem);
  Qmark.visible = false;
}

}  // namespace zv
