/*
 * Sets up the scene and runs the swap of the document for the chalice, whose progress lives in two
 * world flags. Bringing Rogue the document runs `trade`, which lays the chalice and sets
 * `droppedrealpartchalice`; from then on `sceneset` lays it again on entry until
 * `hasrealpartchalice` is set. The first flag also picks his talk and decides whether the question
 * mark is added.
 */
#include "lands/partopia/part3.h"

#include "shell/dacos_label.h"
#include "shell/eaternian.h"

namespace zv {
namespace {

constexpr Point chaliceLies{664, 80};
constexpr Point arrowLies{624, 104};
// A trade made by a step down or up, or by the document itself, leaves them a little lower.
constexpr Point droppedLower{0, 8};

}  // namespace

void part3::sceneset() {
  show("part3bg"_art);
  addWalls("part3obj"_art);
  addPlayer();

  Security.scaleX = -1;
  addCharacter(Security, {{.balloon = 165_balloon}});
  // Touching the door only opens its balloon; the scene is left once that is closed, from wherever
  // the player then stands.
  addCharacter(VipDoor, {{.balloon = 158_balloon,
                          .afterClose = [this] { leaveTo(SceneId::Vipgame, dood.position()); }}});
  addCharacter(Partopian, {{.balloon = 178_balloon}});
  addCharacter(LetterI, {{.balloon = 181_balloon}});
  addRogue();
  addCharacter(Eaternian, {{.balloon = 177_balloon}});
  add(Roguecoin);
  if (world.droppedrealpartchalice && !world.hasrealpartchalice) offerTheChalice(chaliceLies, arrowLies);
  if (!world.droppedrealpartchalice) add(Qmark);

  make<DacosLabel>(display, world);
  setDig({.spot = {448, 552}, .landing = {472, 568}});
  addExit({.zone = bottomEdge(384, 576), .to = SceneId::Part2, .entry = {480, 80}});
  // `part2` sets this flag to false at its door, so the balloon is not said on the way in from
  // there.
  if (world.fromvipgame) balloons.say(407_balloon);
}

void part3::beforeWalk() { waitForDinner(Eaternian); }

void part3::addRogue() {
  const auto chaliceDropped = [this] { return world.droppedrealpartchalice; };
  const auto askForDocument = [this] {
    world.addQuest(QuestId::BringDocument);
    hideQuestionMark();
  };
  Rogue.scaleX = -1;
  Rogue.gotoAndStop(1);
  addCharacter(Rogue,
               {
                   {.balloon = 416_balloon, .when = chaliceDropped, .then = [this] { hideQuestionMark(); }},
                   {.balloon = 220_balloon, .takes = ItemId::Document, .then = [this] { trade(); }},
                   {.balloon = 176_balloon,
                    .when = [chaliceDropped] { return !chaliceDropped(); },
                    .then = askForDocument},
               });
}

// He has the document already: the template has taken it out of the hands for good.
void part3::trade() {
  // Only the x part of his own step counts: walking sideways into Rogue puts the chalice at (664,
  // 80), while a step straight up or down, or an item that touches him, gives (664, 88) with the
  // arrow at (624, 112).
  const bool across = !contact().byItem && contact().step.x != 0;
  const Point lower = across ? Point{} : droppedLower;
  offerTheChalice(chaliceLies + lower, arrowLies + lower);
  world.droppedrealpartchalice = true;
  world.completeQuest(QuestId::BringDocument);
  hideQuestionMark();
}

void part3::offerTheChalice(Point place, Point arrow) {
  offerChalice(Land::Partopia, {.place = place, .arrow = Pointing{arrow}, .when = [this] {
                                  return !world.hasrealpartchalice;
                                }});
}

}  // namespace zv
