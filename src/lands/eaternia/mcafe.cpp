/*
 * Plays the serving game as a replay with its own small walking loop instead of the story's walk
 * scene. Each frame `updateScene` walks him, lets the game act on where he stands, then sets the
 * dish at his side; `overflow` ends it with the count of meals.
 */
#include "lands/eaternia/mcafe.h"

namespace zv {
namespace {

constexpr BalloonId howToServe = 448_balloon;
// He keeps to the room, which has no doors here.
constexpr double highest = 16, lowest = 616;

}  // namespace

void mcafe::sceneset() {
  show("eaternia5bg"_art);
  Game.addCustomers(*this);
  add(Eaternia5obj);
  show("cafesign"_art, {136, 16});
  Game.addKitchen(*this);
  add(dood);
  balloons.say(howToServe, [this] { Game.start(); });
  replay.begin();
  Input.inputstart();

  Game.onCourse = [this](int course) {
    if (course == 1) replay.show("");
    announce("course " + std::to_string(course));
  };
  Game.onServed = [this] { ++meals; };
  Game.onOverflow = [this] { overflow(); };
}

void mcafe::updateScene() {
  Game.restCustomers();
  if (balloons.open() || replay.over() || !Game.startgame) return;
  const Point stepStart = dood.position();
  walk();
  // He is put back only as he takes a dish, which stays where it waited.
  Game.step(dood, [this, stepStart] { dood.moveTo(stepStart); });
  // `Game.step` may have overflowed the belt and ended the replay, so the dish is not touched
  // after that.
  if (replay.over()) return;
  Game.carryOnSide(dood, Input.step().x);
  heldBy_ = dood.position();
}

void mcafe::walk() {
  Input.moveit();
  const Point step = Input.step();
  dood.animate(step);
  stepByAxis(
      dood, step,
      [this](Point part) {
        // The bounds are tested on the up and down part alone, so they cannot block a step across.
        return touching(dood, Eaternia5obj) || (part.y != 0 && (dood.y < highest || dood.y > lowest));
      },
      AxisOrder::UpDownFirst);
  moveHeldWithHim();
}

void mcafe::moveHeldWithHim() {
  // The dish moves by what he has moved since `heldBy_`: from y 360 to 368 it goes down 8.
  if (Clip* dish = Game.held()) dish->moveBy(dood.position() - heldBy_);
  heldBy_ = dood.position();
}

void mcafe::overflow() {
  dood.stop();
  replay.gameOver(play("beltover"_sound, 3), meals);
}

}  // namespace zv
