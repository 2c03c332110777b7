/*
 * Sets up R's room in one pass, with world flags choosing what he says; his talk before the boxing
 * is won gives the BeatKnight quest.
 */
#include "lands/glyphmoor/rframe.h"

namespace zv {

void rframe::sceneset() {
  show("rframebg"_art);
  addWalls("rframeobj"_art);
  show("rbag"_art, {248, 308});
  const auto recommend = [this] {
    world.spokewithr = true;
    world.addQuest(QuestId::BeatKnight);
    Qmark.visible = false;
  };
  addCharacter(R,
               {
                   {.balloon = 422_balloon, .when = [this] { return world.spokewithr && world.wonnumsong; }},
                   {.balloon = 440_balloon, .when = [this] { return world.wonboxing && !world.wonnumsong; }},
                   {.balloon = 77_balloon,
                    .when = [this] { return !world.wonboxing && !world.wonnumsong; },
                    .then = recommend},
               });
  // The mark goes by the boxing alone, so it is added even when spokewithr is already set.
  if (!world.wonboxing) add(Qmark);
  addPlayer();
  digBesideTheDoor();
  addDoor(SceneId::Alph3, {776, 232});
}

}  // namespace zv
