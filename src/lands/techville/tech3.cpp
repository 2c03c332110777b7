#include "lands/techville/tech3.h"

namespace zv {
namespace {

constexpr BalloonId assistantBefore = 286_balloon;
constexpr BalloonId firstOffer = 288_balloon;
constexpr BalloonId assistantAfterwards = 289_balloon;
constexpr BalloonId retryOffer = 290_balloon;         // after a lost battle, with a tip about the band
constexpr BalloonId contentAfterwards = 291_balloon;  // and the lift's way home
constexpr BalloonId censusLaid = 292_balloon;
constexpr BalloonId battleBalloon = 293_balloon;  // what the stage asks of him

constexpr Point markOverLord{384, 328};
constexpr Pointing atTheCensus{{544, 472}, 180};
constexpr int alarmLoops = 999;

// Smoke rises 8 points a frame, and once it is gone off the top it rolls up again off the machines.
constexpr double smokeRise = 8;
constexpr double smokeGone = -256;

}  // namespace

tech3::tech3(zelvane& owner, Point entryPoint)
    : WalkScene(owner, entryPoint),
      cloudstore{clip("tech3c1"_art), clip("tech3c2"_art), clip("tech3c3"_art)} {
  for (Clip& cloud : cloudstore)
    cloud.moveTo({80.0 + random.below(640), static_cast<double>(random.below(300))});
}

void tech3::sceneset() {
  show("tech3bg"_art);
  Machines = &addWalls("tech3obj"_art);
  addPlayer();
  addLord();
  addCharacter(Tech2, {
                          {.balloon = assistantBefore, .when = [this] { return !world.wontechsong; }},
                          {.balloon = assistantAfterwards, .when = [this] { return world.wontechsong; }},
                      });
  if (world.wontechsong && !world.droppedcensus) layCensus();
  if (world.wontechsong) {
    Machines->gotoAndPlay(1);
  } else {
    Machines->gotoAndStop(stillFrame);
    show("tech3alarm"_art);
    for (Clip& cloud : cloudstore) add(cloud);
    DA = world.platform.audio.play("dataalert"_sound, {.times = alarmLoops});
    stopAlarm_ = world.sceneEnding.subscribe([this] { DA.stop(); });
    show("nmark"_art, markOverLord);
  }
  add(items.shadows);

  setDig({.spot = {456, 544}, .landing = {472, 552}, .push = Direction::Up});
  addExit({.zone = below(552), .to = SceneId::Tech2, .entry = streetDoor});
}

void tech3::addLord() {
  const auto won = [this] { return world.wontechsong; };
  const auto offerBattle = [this] { offerSong(SongId::Techville, battleBalloon); };
  addCharacter(Tech, {
                         {.balloon = retryOffer,
                          .when = [this, won] { return !won() && world.techtries > 0; },
                          .then = offerBattle},
                         {.balloon = firstOffer,
                          .when = [this, won] { return !won() && world.techtries == 0; },
                          .then =
                              [this, offerBattle] {
                                world.addQuest(QuestId::TechvilleSong);
                                offerBattle();
                              }},
                         {.balloon = contentAfterwards, .when = won},
                     });
}

// Once a game, on the first visit after the song is won; later visits find it wherever it was left.
void tech3::layCensus() {
  world.droppedcensus = true;
  layReward(ItemId::Census, censusPlace, "Census Data!", atTheCensus);
  balloons.say(censusLaid);
  world.completeQuest(QuestId::TechvilleSong);
}

void tech3::beforeStep() {
  if (!world.wontechsong) raiseSmoke();
}

// The last clouds first, so the first lies over them as they were added.
void tech3::raiseSmoke() {
  for (auto cloud = cloudstore.rbegin(); cloud != cloudstore.rend(); ++cloud) {
    cloud->y -= smokeRise;
    if (cloud->y >= smokeGone) continue;
    cloud->moveTo({80.0 + 7 * random.below(80), 136.0 + random.below(80)});
    play("datasmoke"_sound);
  }
}

// The running machines go round their first eighteen pictures; the nineteenth is the room in alarm.
void tech3::afterWalk() {
  if (world.wontechsong && Machines->currentFrame() == stillFrame) Machines->gotoAndPlay(1);
}

}  // namespace zv
