#include "lands/feard/mfeard7.h"

#include "menus/high_scores.h"

namespace zv {
namespace {

constexpr BalloonId howToRace = 463_balloon;

}  // namespace

void mfeard7::sceneset() {
  show("feard7floor"_art);
  add(Feard7obj);
  dood.scaleX = -1;
  add(dood);
  for (Clip& gem : Maze.Gems) add(gem);
  add(Flashlight);
  Lightmask.cover(*this);
  add(Maze.Ghost);
  Input.inputstart();
  balloons.say(howToRace, [this] { phase_ = Phase::Running; });
  replay.begin();
}

// The clock runs from the first frame after the opening balloon.
void mfeard7::updateScene() {
  if (phase_ != Phase::Running || balloons.open()) return;
  const std::int64_t now = world.platform.now();
  if (!starttime) {
    starttime = now;
    replay.label.x = runningLabelX;
  }
  time = static_cast<double>(now - *starttime) / 1000;
  replay.show("time =\n" + scoreText(time));
  walk();
}

void mfeard7::walk() {
  Input.moveit();
  const Point step = Input.step();
  dood.animate(step);
  const Point stepStart = dood.position();
  stepByAxis(dood, step, [this](Point) { return touching(dood, Feard7obj); });
  // Where he stepped, before the light in his hand may take him back.
  for (int taken = Maze.takeGems(dood); taken > 0; --taken) play("gemsound"_sound);
  const bool caught = Maze.haunts(dood);
  carryLight(stepStart);
  keepOutOfDoorways(stepStart);
  if (step != Point{}) Maze.follow(dood.position() - stepStart);
  // Caught as he takes the last gem is caught all the same.
  if (caught) return finish(Phase::Caught);
  if (Maze.gems == 0) finish(Phase::Won);
}

// The flashlight in his hand goes where he goes, and where it cannot go, he cannot either.
void mfeard7::carryLight(Point stepStart) {
  const Point stepEnd = dood.position();
  Flashlight.moveTo(stepStart + flashlightHeld);
  stepByAxis(Flashlight, stepEnd - stepStart, [this](Point part) {
    const bool blocked = touching(Flashlight, Feard7obj);
    if (blocked) dood.moveBy(part * -1);
    return blocked;
  });
  // Its second part was tried after his first, so he may now stand in a corner that he had walked around.
  if (dood.position() != stepEnd && touching(dood, Feard7obj)) {
    dood.moveTo(stepStart);
    Flashlight.moveTo(stepStart + flashlightHeld);
  }
}

// There is no way out of a race; he stops at the doorway's edge.
void mfeard7::keepOutOfDoorways(Point stepStart) {
  const Point at = dood.position();
  if (!GhostMaze::westDoorway.strictlyContains(at) && !GhostMaze::eastDoorway.strictlyContains(at)) return;
  dood.x = stepStart.x;
  Flashlight.x = stepStart.x + flashlightHeld.x;
  dood.stop();
}

void mfeard7::finish(Phase outcome) {
  phase_ = outcome;
  dood.stop();
  Input.inputstop();
  const bool won = outcome == Phase::Won;
  const Channel endsong = won ? play("test5scared"_sound) : play("boo"_sound, 2);
  replay.gameOver(endsong, won ? std::optional(time) : std::nullopt, [this, won] {
    // The best time goes back in its place on the plaque; without one, the last time stays where it was.
    if (won || HighScore(world, MinigameId::GhostMaze).best()) replay.label.x = labelPlace.x;
  });
}

}  // namespace zv
