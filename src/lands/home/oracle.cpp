/*
 * Builds the temple grounds with their exits, and runs the Fellow's errand through two flags:
 * `wonbox` turns his offer into thanks, and `droppedfashionmagazine` keeps the reward from being
 * paid twice. Between steps only the eye on the dome is moved from here.
 */
#include "lands/home/oracle.h"

namespace zv {

void oracle::sceneset() {
  show("oraclebg"_art);
  addWalls("oracleobj"_art);
  show("oraclefountain"_art, {290, 500});
  addPlayer();
  addFellow();
  if (world.wonbox && !world.droppedfashionmagazine) payForBoxLaunch();

  addForeground("oracleUP"_art);
  show("butterfly"_art, {420, 260});
  if (!world.wonbox) show("qmark"_art, {816, 152});
  add(omark);

  constexpr Rect templeDoor{576, 400, 656, 456};
  constexpr Rect caveMouth{184, 120, 304, 200};
  setDig({.spot = {48, 296}, .landing = {64, 304}, .push = Direction::Right});
  addExit({.zone = templeDoor, .to = SceneId::OracleInt, .entry = {480, 616}});
  addExit({.zone = caveMouth, .to = SceneId::Cave, .entry = {880, 320}});
  addExit({.zone = leftEdge(240, 400), .to = SceneId::Castle, .entry = {880, 320}});
  addExit({.zone = rightEdge(464, farOut), .to = SceneId::Clubext, .entry = {80, 352}});
}

// The eye on the dome slowly opens and fades.
void oracle::beforeStep() {
  omark.alpha += markflux;
  // The turn comes one step past either end, and the next step brings the value back; a full fade
  // takes about a hundred steps.
  if (omark.alpha > 1 || omark.alpha < 0) markflux = -markflux;
}

void oracle::addFellow() {
  // Just one of the two talks fits, depending on `wonbox`. The launcher opens only after the
  // balloon is closed, and is given the player's present position.
  addCharacter(Fellow, {
                           {.balloon = 432_balloon,
                            .when = [this] { return !world.wonbox; },
                            .then = [this] { world.addQuest(QuestId::BoxLaunch); },
                            .afterClose = [this] { leaveTo(SceneId::DrawBox, dood.position()); }},
                           {.balloon = 437_balloon, .when = [this] { return world.wonbox; }},
                       });
}

void oracle::payForBoxLaunch() {
  constexpr BalloonId thanks = 436_balloon;
  // Set on the same visit that lays the magazine, so the next visit skips all of this.
  world.droppedfashionmagazine = true;
  layReward(ItemId::FashionMagazine, {880, 280}, "fashion magazine!", Pointing{{840, 296}});
  world.completeQuest(QuestId::BoxLaunch);
  balloons.say(thanks);
  unlockMinigame(MinigameId::BoxLaunch);
}

}  // namespace zv
