#include "lands/partopia/part5.h"

#include "shell/dacos_label.h"

namespace zv {
namespace {

constexpr BalloonId guardSays = 165_balloon;
constexpr BalloonId happidSays = 166_balloon;
constexpr BalloonId feardSays = 167_balloon;
constexpr BalloonId techlordSays = 168_balloon;
constexpr BalloonId hostOffers = 169_balloon;
constexpr BalloonId fourSays = 170_balloon;
constexpr BalloonId eaternianSays = 174_balloon;
constexpr BalloonId partopianSays = 186_balloon;

// The host turns where his lane ends, tested before his step: he paces between y 124 and 548.
constexpr double laneTop = 128, laneBottom = 544;

}  // namespace

void part5::sceneset() {
  show("part5bg"_art);
  Clip& walls = addWalls("part5obj"_art);
  addGuests();
  addHost();
  addBelow(Hs, walls);
  addPlayer();
  // Drawn in the order in which they stand in the queue, over the player.
  for (Clip* guest : {&Tech, &Partopian, &Hap, &Four, &Feard, &Chappy, &Eaternian, &_security}) add(*guest);
  add(Qmark);
  addForeground("part5up"_art);
  unlockReplay();
  make<DacosLabel>(display, world, Point{490, 8});

  setDig({.spot = {48, 328}, .landing = {64, 336}, .push = Direction::Right});
  addExit({.zone = leftEdge(256, 448), .to = SceneId::Part1, .entry = {880, 344}});
  addExit({.zone = topEdge(384, 576), .to = SceneId::Part6, .entry = {480, 560}});
}

// In the order in which a step tests them. The Happid is touched through the shadow at his feet.
void part5::addGuests() {
  Eaternian.gotoAndPlay(24);
  Feard.gotoAndPlay(17);
  _security.gotoAndPlay(9);
  addCharacter(Tech, {{.balloon = techlordSays}});
  addCharacter(Partopian, {{.balloon = partopianSays}});
  addCharacter(Eaternian, {{.balloon = eaternianSays}});
  addCharacter(Hs, {{.balloon = happidSays}});
  addCharacter(Feard, {{.balloon = feardSays}});
  addCharacter(Four, {{.balloon = fourSays}});
  addCharacter(_security, {{.balloon = guardSays}});
}

void part5::addHost() {
  addBlocker(Chappy, {.talks = {{.balloon = hostOffers, .afterClose = [this] { gamestart = true; }}},
                      .onContact = [this](Contact) {
                        Chappy.y = Chappyy;
                        Qmark.y = Chappy.y;
                      }});
}

// The first visit after a won toss unlocks its replay, and so does any later one while it is still locked.
// A quit toss raises the step to 1 but wins nothing, so it unlocks nothing by itself.
void part5::unlockReplay() {
  if (!world.talkedchappy || world.unlockedburgz < 1) return;
  world.unlockedburgz = 2;
  unlockMinigame(MinigameId::BurgerToss, 0);
}

void part5::beforeWalk() {
  if (!walking()) Chappy.stop();
}

void part5::beforeStep() {
  Chappyy = Chappy.y;
  if (!Chappy.playing()) Chappy.play();
  if (Chappy.y < laneTop || Chappy.y > laneBottom) Chappyspeed = -Chappyspeed;
  Chappy.y += Chappyspeed;
  Qmark.y = Chappy.y;
}

// Behind the counter from where he stands, once the host's balloon is closed and this frame's step taken.
void part5::afterWalk() {
  if (gamestart) leaveTo(SceneId::Burgerz, dood.position());
}

}  // namespace zv
