/*
 * Sets up the courtyard from the flags in world, read afresh each time the scene is built. What
 * the player did elsewhere shows here on his return: the gate goes, the knight and the peasant
 * appear, and a boxing match is settled. Talk with the characters feeds back into world or starts
 * the duel.
 */
#include "lands/home/castle.h"

namespace zv {

void castle::sceneset() {
  show("castledoor"_art);
  addFlags("cflagshad"_art);
  addWalls("castlescreen"_art);
  // The gate is put on the stage only while hapgateup is false; afterwards it neither shows nor
  // blocks.
  if (!world.hapgateup) {
    Hapgate.stop();
    addBlocker(Hapgate);
  }
  addPlayer();

  if (world.musictest) {
    addKnight();
    addPeasant();
    if (!world.kingsquest) addArrow({{440, 392}, -90});  // in, to the king
  } else {
    addArrow({{448, 40}, -90});  // up, to the school
  }
  returnFromBoxing();

  addForeground("castlescreentop"_art);
  addFlags("cflag"_art);
  setDig({.spot = {416, 32}, .landing = {440, 40}, .push = Direction::Down});
  addExits();
}

// The two flags wave out of step.
void castle::addFlags(ArtName art) {
  show(art, {288, 88});
  show(art, {584, 88}).gotoAndPlay(51);
}

void castle::addKnight() {
  const auto duelOffered = [this] { return world.spokewithr && !world.wonboxing; };
  const auto startDuel = [this] { leaveTo(SceneId::Duel, {944, 496}); };
  Knight.stop();
  addCharacter(Knight, {
                           {.balloon = 147_balloon, .when = [this] { return world.wonboxing; }},
                           {.balloon = 142_balloon, .when = duelOffered, .afterClose = startDuel},
                           {.balloon = 148_balloon, .when = [this] { return !world.spokewithr; }},
                       });
  // The mark is decided once, at setup, and hangs 32 above him: the knight at (560, 560) gets it
  // at (560, 528).
  if (duelOffered()) show("qmark"_art, Knight.position() - Point{0, 32});
}

// Talking hides the mark and adds the quest but leaves talkedoracle alone, so the same balloon can
// be had again, and the mark is back on the next visit until that flag is set.
void castle::addPeasant() {
  const auto sendToOracle = [this] {
    Qmark2.visible = false;
    world.addQuest(QuestId::VisitOracle);
  };
  addCharacter(
      Peasant,
      {
          {.balloon = 490_balloon, .when = [this] { return world.talkedoracle; }},
          {.balloon = 489_balloon, .when = [this] { return !world.talkedoracle; }, .then = sendToOracle},
      });
  if (!world.talkedoracle) add(Qmark2);
}

void castle::addExits() {
  constexpr Rect door{400, 382, 480, 392};
  // The way up to the school is the one exit without this gate, so it stays open whatever the gate
  // says.
  const Gate gate = prologueGate();
  addExit({.zone = door, .to = SceneId::CastleInside, .entry = {480, 560}, .gate = gate});
  addExit({.zone = topEdge(392, 504), .to = SceneId::School, .entry = {480, 560}});
  addExit({.zone = rightEdge(248, 392), .to = SceneId::Oracle, .entry = {80, 320}, .gate = gate});
  addExit({.zone = bottomEdge(360, 520), .to = SceneId::Farm, .entry = {440, 80}, .gate = gate});
  addExit({.zone = leftEdge(456, 584), .to = SceneId::Home, .entry = {880, 320}, .gate = gate});
  addExit({.zone = leftEdge(40, 200), .to = SceneId::Happyland6, .entry = {880, 496}, .gate = gate});
}

void castle::returnFromBoxing() {
  constexpr BalloonId knightYields = 146_balloon;
  constexpr BalloonId knightGloats = 145_balloon;

  // Setting droppedemblem here lets the emblem, the quest and the minigame be given once. After a
  // defeat fromboxing is cleared instead, so the knight gloats on that return and not on later
  // visits.
  if (world.wonboxing && !world.droppedemblem) {
    world.fromboxing = false;
    world.droppedemblem = true;
    layReward(ItemId::Emblem, {624, 560}, "Royal Emblem!", Pointing{{688, 584}, 180});
    world.completeQuest(QuestId::BeatKnight);
    balloons.say(knightYields);
    unlockMinigame(MinigameId::Boxing);
  } else if (world.fromboxing && !world.wonboxing) {
    world.fromboxing = false;
    balloons.say(knightGloats);
  }
}

}  // namespace zv
