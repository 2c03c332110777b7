#include "lands/relaxia/relaxia5.h"

namespace zv {
namespace {

constexpr BalloonId howTheBathWorks = 13_balloon;
constexpr BalloonId bathStillWaits = 349_balloon;
constexpr BalloonId chaliceLiesThere = 350_balloon;
constexpr BalloonId bystander = 351_balloon;
constexpr BalloonId bringBattery = 429_balloon;
constexpr BalloonId batteryGiven = 430_balloon;
constexpr BalloonId allDone = 60_balloon;

constexpr Point wonPit{720, 344};  // the bath itself, bubbling again once the chalice is out of it
constexpr int pitFrames = 43;

}  // namespace

void relaxia5::sceneset() {
  show("relaxia5bg"_art);
  addWalls("relaxia5obj"_art);
  addCharacter(Relaxian, {{.balloon = bystander}});
  addKeeper();
  addBath();
  addMudPits();
  addPlayer();
  addChalice();
  addForeground("relaxia5up"_art);
  addPuffs();
  if (!world.wonmud) add(Qmark);
  if (world.gavebattery && !world.wonmud) addArrow({{680, 432}});  // to the bath

  setDig({.spot = {448, 32}, .landing = {472, 48}, .push = Direction::Down});
  addExit({.zone = topEdge(400, 560), .to = SceneId::Relaxia2, .entry = {240, 560}});
}

void relaxia5::addKeeper() {
  const auto hideQmark = [this] { Qmark.visible = false; };
  const auto bathOpen = [this] { return world.gavebattery && !world.wonmud; };
  addCharacter(
      Relaxian2,
      {
          {.balloon = bringBattery,
           .when = [this] { return !world.gavebattery && world.inventory != ItemId::Battery; },
           .then =
               [this, hideQmark] {
                 world.addQuest(QuestId::BringBattery);
                 hideQmark();
               }},
          {.balloon = batteryGiven,
           .when = [this] { return !world.gavebattery; },
           .takes = ItemId::Battery,
           .then = [this] { takeBattery(); }},
          {.balloon = howTheBathWorks,
           .when = bathOpen,
           .then =
               [this, hideQmark] {
                 toldToRub = true;
                 hideQmark();
               }},
          // A later touch from any side: the keeper stands in the open, and a player who
          // comes back to him after the first word wants the second.
          {.balloon = bathStillWaits,
           .when = [this, bathOpen] { return bathOpen() && toldToRub; },
           .then = hideQmark},
          {.balloon = allDone, .when = [this] { return world.wonmud && world.hasrelaxianchalice; }},
          {.balloon = chaliceLiesThere, .when = [this] { return world.wonmud && !world.hasrelaxianchalice; }},
      });
}

// The hand-over itself is the template's; the keeper opens the bath with it.
void relaxia5::takeBattery() {
  world.gavebattery = true;
  world.talkedmud = true;
  world.completeQuest(QuestId::BringBattery);
  world.addQuest(QuestId::SearchMud);
  Qmark.visible = false;
  if (!world.wonmud) addArrow({{680, 432}});
}

// The bath stops the player, never what he carries, and takes him in while it is open. He comes back out
// where he stood at its rim.
void relaxia5::addBath() {
  addBlocker(Bath, {.onContact =
                        [this](Contact contact) {
                          if (!world.talkedmud || world.wonmud) return;
                          leaveTo(SceneId::Mudbath, dood.position() - contact.step);
                        },
                    .stopsItem = false});
}

void relaxia5::addMudPits() {
  for (const Point place : {Point{48, 40}, Point{112, 344}, Point{408, 432}, wonPit, Point{776, 40}}) {
    if (place == wonPit && !world.wonmud) continue;
    show("mudpit"_art, place).gotoAndPlay(random.below(pitFrames) + 1);
  }
}

// The chalice lies by the keeper until it is taken; the first visit after the win unlocks the replay.
void relaxia5::addChalice() {
  if (!world.wonmud || world.hasrelaxianchalice) return;
  offerChalice(Land::Relaxia, {.place = {456, 128}, .arrow = Pointing{{416, 152}}});
  unlockMinigame(MinigameId::MudBath, 0, this);
  // What he carries is held up in front of them all, and the puffs come over that.
  if (Clip* carried = carriedHere()) add(*carried);
}

}  // namespace zv
