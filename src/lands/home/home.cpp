/*
 * Builds the yard from the state of the story and keeps a cloud drifting over it. Until the music
 * test is passed the player gets lessons and an arrow; afterwards the jogger offers his race.
 * Winning the race brings out the voice when the yard is next built, and the flags in `world`
 * carry all this from one visit to the next.
 */
#include "lands/home/home.h"

namespace zv {
namespace {

constexpr InfoId menuLesson = 11_info;
constexpr InfoId wayToSchool = 19_info;

constexpr double cloudSpeed = 2;
constexpr double cloudGoneX = -300;
constexpr int cloudLanes = 40;
constexpr double cloudLaneHeight = 8;

}  // namespace

void home::sceneset() {
  addYard();
  if (world.feardstairs) addStair();
  addVoice();
  addPlayer();

  if (world.musictest) {
    addJogger();
  } else {
    addArrow({{896, 320}});  // on, to the courtyard
    // The second lesson is opened from the first one's closing handler, so the two come one after
    // the other.
    balloons.inform(menuLesson, [this] { balloons.inform(wayToSchool); });
  }

  addForeground("homeUP"_art);
  if (world.musictest && !world.jogwon) show("qmark"_art, {328, 544});
  add(Cloud);
  // The clip is made without a place, so this gives it one before the first step moves it.
  launchCloud();
  setDig({.spot = {48, 296}, .landing = {64, 304}, .push = Direction::Right});
  addExits();
}

void home::addYard() {
  show("homebg"_art);
  addWalls("homeobj"_art);
  show("chimneysmoke"_art, {264, 24});
  show("homewashing"_art, {440, 56});
  show("homeduck"_art, {546, 160});
  show("butterfly"_art, {240, 232});
}

void home::addStair() {
  const auto goDown = [this] {
    world.fromstairs = true;
    leaveTo(SceneId::Feard9, {168, 96});
  };
  addTrigger(Stair, {.onTouch = goDown});
}

void home::addJogger() {
  const auto offer = [this] { offerRace(); };
  Jogger.stop();
  // The four conditions exclude one another and cover every mix of the three flags, so exactly one
  // talk fits at a time.
  addCharacter(Jogger,
               {
                   {.balloon = 111_balloon,
                    .when = [this] { return !world.jogtry && !world.jogwon; },
                    .then = [this] { world.addQuest(QuestId::JoggingRace); },
                    .afterClose = offer},
                   {.balloon = 114_balloon,
                    .when = [this] { return world.jogtry && !world.jogwon; },
                    .afterClose = offer},
                   {.balloon = 508_balloon, .when = [this] { return world.jogwon && !world.hasvoice; }},
                   {.balloon = 118_balloon, .when = [this] { return world.jogwon && world.hasvoice; }},
               });
}

// The race brings the player back to where he stands now.
void home::offerRace() {
  constexpr BalloonId rulesOfTheRace = 112_balloon;
  // From now on the jogger uses his second talk, which offers the race without adding the quest
  // again.
  world.jogtry = true;
  balloons.say(rulesOfTheRace, [this] { leaveTo(SceneId::SingScreen, dood.position()); });
}

void home::addVoice() {
  constexpr BalloonId joggerApplauds = 115_balloon;

  Prize voice{.place = {472, 488}};
  // `droppedvoice` lets the applause, the quest and the minigame through only once. As it is set
  // here, the test below already holds on this same visit; on later visits the voice is offered
  // again, without the arrow, until the player has it.
  if (world.jogwon && !world.droppedvoice) {
    world.droppedvoice = true;
    voice.arrow = Pointing{{592, 528}, 180};
    world.completeQuest(QuestId::JoggingRace);
    balloons.say(joggerApplauds);
    unlockMinigame(MinigameId::Jogging);
  }
  if (world.droppedvoice && !world.hasvoice) offerInstrument(InstrumentId::Voice, voice);
}

void home::addExits() {
  constexpr Rect door{88, 178, 152, 218};
  const Gate gate = prologueGate();
  addExit({.zone = rightEdge(248, 392), .to = SceneId::Castle, .entry = {80, 520}});
  addExit({.zone = leftEdge(248, 392), .to = SceneId::Alph1, .entry = {880, 320}, .gate = gate});
  addExit({.zone = door, .to = SceneId::HouseInt2, .entry = {408, 504}, .gate = gate});
}

void home::beforeStep() {
  Cloud.x -= cloudSpeed;
  if (Cloud.x < cloudGoneX) launchCloud();
}

// The lane is 0 to 39, so the height runs from 0 to 312 in steps of 8.
void home::launchCloud() { Cloud.moveTo({playArea.right, cloudLaneHeight * random.below(cloudLanes)}); }

}  // namespace zv
