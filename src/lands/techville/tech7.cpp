#include "lands/techville/tech7.h"

namespace zv {
namespace {

constexpr BalloonId wantsPiece = 427_balloon;
constexpr BalloonId takesPiece = 428_balloon;
constexpr BalloonId offersRace = 300_balloon;
constexpr BalloonId chaliceWon = 304_balloon;
constexpr BalloonId afterwards = 305_balloon;

}  // namespace

void tech7::sceneset() {
  show("tech7bg"_art);
  show("tech7leds"_art).gotoAndPlay(1);
  addLord();
  addWalls("tech7obj"_art);
  // In its gap on the board, which is part of the walls.
  if (world.gavetrackpiece) add(Trackpiece);
  if (world.wontechrace && !world.hastechchalice) {
    offerChalice(Land::Techville, {.place = chalicePlace, .arrow = Pointing{{552, 448}}});
  }
  addPlayer();
  if (!world.wontechrace) add(Qmark);
  if (world.wontechrace && !world.droppedtechchalice) announceChalice();

  setDig({.spot = {80, 296}, .landing = {96, 304}});
  addLiftDoor();
}

// He faces the room, away from the lift. Only the offer and the hand-over lead to the race.
void tech7::addLord() {
  Lord.scaleX = -1;
  const auto gave = [this] { return world.gavetrackpiece; };
  addCharacter(Lord,
               {
                   {.balloon = wantsPiece,
                    .when = [this, gave] { return !gave() && world.inventory != ItemId::TrackPiece; },
                    .then =
                        [this] {
                          Qmark.visible = false;
                          world.addQuest(QuestId::BringTrack);
                        }},
                   {.balloon = offersRace,
                    .when = [this, gave] { return gave() && !world.wontechrace; },
                    .afterClose = [this] { toTheRace(); }},
                   {.balloon = afterwards, .when = [this, gave] { return gave() && world.wontechrace; }},
                   {.balloon = takesPiece,
                    .when = [gave] { return !gave(); },
                    .takes = ItemId::TrackPiece,
                    .then = [this] { takePiece(); },
                    .afterClose = [this] { toTheRace(); }},
               });
}

// The piece goes into the gap in his board, over everything, the balloon too, so that it is seen to go in;
// it is carried no more.
void tech7::takePiece() {
  world.gavetrackpiece = true;
  overlays.add(Trackpiece);
  world.completeQuest(QuestId::BringTrack);
  world.addQuest(QuestId::WinRace);
}

// Once a game, on the first set-up after the race is won.
void tech7::announceChalice() {
  world.droppedtechchalice = true;
  balloons.say(chaliceWon);
  dood.stop();
  unlockMinigame(MinigameId::Race, 200);
}

}  // namespace zv
