#include "lands/home/castleinside.h"

namespace zv {
namespace {

// A guard turns once he has passed either of these.
constexpr double patrolTop = 48;
constexpr double patrolBottom = 608;

// Where the question mark floats, from the hungry guard.
constexpr Point markGoingDown{0, -32};
constexpr Point markGoingUp{-16, -32};

constexpr Pointing harpArrow{{592, 168}, 180};  // down, from beside the guard

// On the two columns, which stand low in the hall, clear of the ways from the doors to the guards' stairs.
constexpr Point braziers[] = {{296, 365}, {664, 365}};

}  // namespace

void castleinside::sceneset() {
  addHall();
  if (world.fedguard && !world.hasharp) layHarp();
  addHungryGuard();
  Gaurd2.scaleX = -1;
  addBlocker(Gaurd2, {.talks = {{.balloon = 2_balloon}}, .stopsItem = false});
  addPlayer(Facing::Right);
  if (!world.hasharp) add(Qmark);

  addForeground("castleinUP"_art);
  for (const Point brazier : braziers) show("torchflame"_art, brazier);
  setDig({.spot = {448, 32}, .landing = {472, 40}, .push = Direction::Down});
  addExit({.zone = bottomEdge(320, 640), .to = SceneId::Castle, .entry = {440, 400}});
  addExit({.zone = topEdge(320, 640), .to = SceneId::KingsRoom, .entry = {480, 560}});
}

// The two metronomes swing against each other.
void castleinside::addHall() {
  show("castlein"_art);
  addWalls("castleinobj"_art);
  show("hallpendulum"_art, {356, 160});
  show("hallpendulum"_art, {604, 160}).scaleX = -1;
  show("torchflame"_art, {270, 98});
  show("torchflame"_art, {690, 98});
  show("hallcat"_art, {900, 280});
}

void castleinside::addHungryGuard() {
  const auto askForFood = [this] {
    Qmark.visible = false;
    world.addQuest(QuestId::FeedGuard);
  };
  addCharacter(
      Gaurd1,
      {
          {.balloon = 70_balloon, .takes = ItemId::HappyFruit, .then = [this] { feedGuard(); }},
          {.balloon = 1_balloon, .when = [this] { return !justFed && !world.hasharp; }, .then = askForFood},
          {.balloon = 71_balloon, .when = [this] { return world.hasharp; }},
      });
}

// Fed by his own step or by the fruit held out ahead of him, the harp is pointed out, and the quest waits for
// it to be taken.
void castleinside::feedGuard() {
  world.fedguard = justFed = true;
  Qmark.visible = false;
  layHarp(harpArrow);
}

void castleinside::layHarp(std::optional<Pointing> arrow) {
  const auto taken = [this] {
    Qmark.removeFromParent();
    world.completeQuest(QuestId::FeedGuard);
  };
  offerInstrument(InstrumentId::Harp,
                  {.place = {480, 128}, .arrow = arrow, .then = taken, .undoesStep = true});
}

void castleinside::beforeStep() {
  patrol(Gaurd1, G1yspeed);
  patrol(Gaurd2, G2yspeed);
  Qmark.moveTo(Gaurd1.position() + (G1yspeed < 0 ? markGoingUp : markGoingDown));
}

// A guard who meets the player waits for him to step aside.
void castleinside::patrol(Clip& guard, double& yspeed) {
  if (guard.y < patrolTop) yspeed = guardSpeed;
  if (guard.y > patrolBottom) yspeed = -guardSpeed;
  guard.scaleX = yspeed < 0 ? -1 : 1;
  guard.y += yspeed;
  if (touching(guard, dood)) guard.y -= yspeed;
}

void castleinside::afterWalk() {
  for (Clip* guard : {&Gaurd1, &Gaurd2}) {
    if (walking()) {
      guard->play();
    } else {
      guard->stop();
    }
  }
}

}  // namespace zv
