/*
 * Sets out the river wet or dry, depending on whether the grinder runs, and stages the boat's
 * departure. Touching the boat while the river is full hides the player and opens a balloon, whose
 * callback sets boatgo; from then on beforeWalk moves the boat until it is off the screen and the
 * boat map takes over.
 */
#include "lands/happid/happyland4.h"

namespace zv {
namespace {

constexpr double midstreamX = 88;
constexpr BalloonId anchorsAweigh = 15_balloon;

}  // namespace

void happyland4::sceneset() {
  show("happy4bg"_art);
  addWalls(world.grinders ? "happy4obj"_art : "happy4dry"_art);
  addWalls("happy4bank"_art);
  show(world.grinders ? "happy4spill"_art : "drop"_art);
  addCharacter(Pirateshad, {
                               {.balloon = 14_balloon, .when = [this] { return world.grinders; }},
                               {.balloon = 16_balloon,
                                .when = [this] { return !world.grinders; },
                                .then = [this] { Qmark.visible = false; }},
                           });
  addPlayer();
  show("hapirate"_art, {464, 440});
  if (!world.grinders) add(Qmark);
  addBlocker(Boat, {.onContact = [this](Contact touch) {
               if (world.grinders && !touch.byItem) board();
             }});
  addForeground("happy4UP"_art);
  show("wrapperfly"_art, {700, 280});

  setDig({.spot = {856, 464}, .landing = {872, 472}, .push = Direction::Left});
  addExit({.zone = rightEdge(448, 528), .to = SceneId::Happyland3, .entry = {80, 488}});
}

void happyland4::board() {
  hidePlayer();
  balloons.say(anchorsAweigh, [this] { boatgo = true; });
}

// Out from the wharf, then downstream.
void happyland4::beforeWalk() {
  if (!boatgo) return;
  // From x 144 this takes 28 frames to reach 88, and on the last of them the boat already goes
  // down 4, because the next line tests the new x.
  if (Boat.x > midstreamX) Boat.x -= 2;
  if (Boat.x <= midstreamX) Boat.y += 4;
  if (Boat.y > playArea.bottom) leaveTo(SceneId::Happyland5, {0, 0});
}

}  // namespace zv
