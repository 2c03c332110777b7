/*
 * Runs the boat map: each frame steers the small boat, lets the waters move it, and leaves for the
 * village once it touches the house. Nothing sails while a balloon is open, but the quit button
 * still works.
 */
#include "lands/happid/happyland5.h"

#include <algorithm>

namespace zv {
namespace {

constexpr BalloonId howToSail = 443_balloon;

}  // namespace

void happyland5::sceneset() {
  add(Boaticon);
  show("happy5bg"_art);
  add(waters);
  add(Boaticonbig);
  show("happy5UP"_art, Straits::chartOrigin);
  show("Arrow"_art, {808, 520}).rotation = 90;
  addQuitButton({880, 0});

  Input.inputstart();
  balloons.say(howToSail);
  beginVoyageQuest();
}

void happyland5::beginVoyageQuest() {
  // Asked before StartGrinder is completed below, so that a first trip can still be told from
  // later ones.
  const bool firstTrip = std::ranges::count(world.completedquests, QuestId::StartGrinder) == 0;
  if (firstTrip) world.addQuest(QuestId::ReachVillage);
  world.completeQuest(QuestId::StartGrinder);
}

void happyland5::updateScene() {
  if (quitPressed()) return leaveTo(SceneId::Happyland4, {440, 360});
  if (balloons.open()) return;

  Input.moveit();
  Boaticonbig.moveTo(Boaticon.position());
  waters.sail(Boaticon, Input.step());
  if (touching(Boaticon, waters.house)) leaveTo(SceneId::Happyland6ByBoat, {160, 288});
}

}  // namespace zv
