/*
 * Plays the crossing lap after lap: the worms move first, then the player, and then the squish
 * test and the top gap decide whether the game or the lap ends. A finished lap puts the player
 * back at the start, and pgame holds the scene until the latch has sounded.
 */
#include "lands/happid/mhappyland1.h"

namespace zv {
namespace {

constexpr int closestSpacing = 20;
constexpr BalloonId howToPlay = 462_balloon;

}  // namespace

void mhappyland1::sceneset() {
  show("happy1bg"_art);
  show("hapgateH"_art, WormField::gateRaised);
  add(field);
  add(dood);
  add(Happy1obj);
  add(Happy1UP);
  add(Shadguy);
  Input.inputstart();
  balloons.say(howToPlay, [this] {
    replay.show("");
    announceLap();
  });
  replay.begin();
}

void mhappyland1::updateScene() {
  if (balloons.open() || pgame || replay.over()) return;
  field.advance();
  const Point stepStart = dood.position();
  walk();
  const std::optional<Point> knockedTo = field.squish(dood, stepStart);
  if (knockedTo) dood.moveTo(*knockedTo);

  // A lap that ends on a worm still counts.
  if (WormField::topGap.strictlyContains(dood.position())) finishLap();
  if (knockedTo) {
    dood.stop();
    replay.gameOver(play("fleakcrush"_sound, 3), round);
  }
  Shadguy.follow(dood, Happy1UP);
}

// The way back to the school is closed.
void mhappyland1::walk() {
  Input.moveit();
  dood.animate(Input.step());
  stepByAxis(dood, Input.step(), [this](Point) { return dood.y > start.y || touching(dood, Happy1obj); });
}

void mhappyland1::finishLap() {
  ++round;
  pgame = true;
  afterSound(play("latchopen"_sound), [this] { pgame = false; });
  dood.stop();
  dood.moveTo(start);
  // One frame closer a lap: from 40, the spacing reaches its floor of 20 after 20 laps.
  if (field.speedmax > closestSpacing) --field.speedmax;
  field.wormdelay = 0;
  announceLap();
}

}  // namespace zv
