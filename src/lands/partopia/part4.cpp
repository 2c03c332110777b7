/*
 * Builds the scene in one of two states, chosen by `world.goodsong`. While it is false the guests
 * stand still on frame 1 and the DJ offers the song battle; once it is true they play, and the
 * first `sceneset` to find it so lays the document. Poses are chosen once on entry, but each talk
 * reads the flag again when its condition is tested.
 */
#include "lands/partopia/part4.h"

#include "shell/dacos_label.h"
#include "shell/eaternian.h"

namespace zv {
namespace {

constexpr BalloonId battleBalloon = 218_balloon;

}  // namespace

void part4::sceneset() {
  show("part4bg"_art);
  Clip& walls = addWalls("part4obj"_art);
  addPlayer();
  addCrowd();
  addDJ();
  // The Happid is met by his feet, which lie under the walls; he himself stands in front of the player.
  addBelow(Happidshadow, walls);

  if (world.goodsong && !world.hasdoc) layDocument();
  addForeground("part4up"_art);
  make<DacosLabel>(display, world, Point{617, 8});
  if (!world.goodsong) show("nmark"_art, {520, 96});
  setDig({.spot = {448, 552}, .landing = {472, 568}});
  addExit({.zone = bottomEdge(384, 576), .to = SceneId::Part1, .entry = {480, 80}});
}

void part4::addCrowd() {
  const bool won = world.goodsong;
  // Gives two talks with opposite conditions, so just one fits at a time: Dancer, given 161 and
  // 160, says 161 until the song is won and 160 afterwards.
  const auto says = [this](BalloonId before, BalloonId after) {
    return std::vector<Talk>{
        {.balloon = before, .when = [this] { return !world.goodsong; }},
        {.balloon = after, .when = [this] { return world.goodsong; }},
    };
  };
  Security.scaleX = -1;
  addCharacter(Security, {{.balloon = 165_balloon}});
  addCharacter(Dancer, says(161_balloon, 160_balloon));
  addCharacter(Eaternian, says(179_balloon, 180_balloon));
  addCharacter(Happidshadow, says(184_balloon, 185_balloon));
  add(Happid);
  addCharacter(Partopian, says(182_balloon, 183_balloon));
  addCharacter(Two, says(162_balloon, 163_balloon));
  for (Clip* guest : {&Dancer, &Eaternian, &Happid, &Partopian, &Two}) {
    won ? guest->gotoAndPlay(1) : guest->gotoAndStop(1);
  }
}

// `parttries` splits the unwon case: at 0 the DJ says 216 and the quest is added before the battle
// is offered, at 1 or more he says 217 and it is offered straight away.
void part4::addDJ() {
  const auto offerBattle = [this] { offerSong(SongId::Partopia, battleBalloon); };
  const auto askForSong = [this, offerBattle] {
    world.addQuest(QuestId::PartopiaSong);
    offerBattle();
  };
  const auto notWon = [this] { return !world.goodsong; };
  world.goodsong ? DJ.gotoAndPlay(1) : DJ.gotoAndStop(1);
  addCharacter(DJ, {
                       {.balloon = 217_balloon,
                        .when = [this, notWon] { return notWon() && world.parttries > 0; },
                        .then = offerBattle},
                       {.balloon = 216_balloon,
                        .when = [this, notWon] { return notWon() && world.parttries == 0; },
                        .then = askForSong},
                       {.balloon = 372_balloon, .when = [this] { return world.goodsong; }},
                   });
}

// Once a game, on the first visit after the song is won.
void part4::layDocument() {
  // Set when the document is laid, not when it is picked up, so a later `sceneset` lays no second
  // one even if the first was left on the floor.
  world.hasdoc = true;
  layReward(ItemId::Document, {480, 400}, "secret document!", Pointing{{544, 424}, 180});
  balloons.say(219_balloon);
  world.completeQuest(QuestId::PartopiaSong);
}

// The Eaternian dances on the spot, and never sits down to eat.
void part4::beforeWalk() {
  // He plays only if `addCrowd` found the song won; before that he is stopped on frame 1 and this
  // call is skipped.
  if (Eaternian.playing()) waitForDinner(Eaternian);
}

}  // namespace zv
