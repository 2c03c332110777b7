#include "lands/partopia/burgerz.h"

#include "shell/purse.h"

namespace zv {
namespace {

constexpr BalloonId storyOpening = 175_balloon;
constexpr BalloonId overfedSick = 171_balloon;
constexpr BalloonId allThirty = 172_balloon;
constexpr BalloonId starvedAway = 173_balloon;
constexpr BalloonId replayOpening = 447_balloon;

constexpr Point quitPlace{440, 520};
constexpr int forAFeed = 2, forAMiss = -2, forTheWin = 50, forAStarve = -10, forAnOverfeed = -20;

}  // namespace

void burgerz::sceneset() {
  if (const auto thrownBefore = world.SAVEGAME.get<int>("burgercounter")) {
    burgercounter = *thrownBefore;
  } else {
    world.keep("burgercounter", 0);
  }
  burgers = burgersToThrow;
  setBoard();
  addQuitButton(quitPlace, [this] { return phase_ == Phase::Intro || phase_ == Phase::Play; });
  addControls();
  add(Dacostext);
  earn(0);
  addMeters();
  showBurgers(burgers);
  openWith(storyOpening);
}

void burgerz::updateScene() {
  if (quitPressed() && !quitting) {
    quitting = true;
    stopLoops();
  }
  if (phase_ == Phase::Won && --wintime == 0) {
    phase_ = Phase::Ended;
    balloons.say(allThirty, [this] { leave(true); });
    earn(forTheWin);
    stopLoops();
  }
  if (phase_ == Phase::Starving && --starvetime == 0) {
    phase_ = Phase::Ended;
    balloons.say(starvedAway, [this] { leave(false); });
    stopLoops();
    earn(forAStarve);
  }
  playFrame();
  if (!gone() && quitting && !balloons.open()) leave(true);
}

void burgerz::thrown() {
  --burgers;
  world.keep("burgercounter", ++burgercounter);
  showBurgers(burgers);
}

void burgerz::fed(int, bool overfed) {
  if (overfed) playOut("bsick"_sound);
  earn(forAFeed);
}

void burgerz::missed() { earn(forAMiss); }

// The thirtieth burger wins as it lands, fed or missed, unless it overfeeds.
void burgerz::landed() {
  if (burgers != 0 || phase_ == Phase::Overfed) return;
  phase_ = Phase::Won;
  world.talkedchappy = true;
  stopLoops();
  freezeBoard();
  playOut("bwin"_sound);
}

// The highest balance is taken before the overfeed's price; nothing else here raises it.
void burgerz::overfedEnd() {
  phase_ = Phase::Ended;
  balloons.say(overfedSick, [this] { leave(false); });
  if (world.dacos > world.SAVEGAME.get<int>("maxdacos").value_or(0)) world.keep("maxdacos", world.dacos);
  stopLoops();
  freezeBoard();
  earn(forAnOverfeed);
}

void burgerz::starved(int) { playOut("bangry"_sound); }

// The toss takes what it costs whatever the balance, so the purse can go below nothing.
void burgerz::earn(int change) {
  world.dacos = purseAfter(world.dacos, change);
  Dacostext.field("mdtext").text = "dacos:" + std::to_string(world.dacos);
}

// Whichever way it ends, the balance is kept as it leaves. A win or the quit button is the end that the
// stand waits for before it unlocks the replay.
void burgerz::leave(bool ended) {
  if (ended && world.unlockedburgz == 0) world.unlockedburgz = 1;
  stopLoops();
  world.keep("dacos", world.dacos);
  leaveTo(SceneId::Part5, backAtStand);
}

void mburgerz::sceneset() {
  burgers = burgersARound;
  setBoard();
  addControls();
  addMeters();
  showBurgers(totalburgz);
  openWith(replayOpening, [this] { replay.show(""); });
  replay.begin();
}

void mburgerz::updateScene() { playFrame(); }

void mburgerz::fed(int, bool overfed) {
  ++totalburgz;
  --burgers;
  showBurgers(totalburgz);
  if (overfed) replay.gameOver(playOut("bsick"_sound), totalburgz);
}

// Every twenty feeds the customers grow hungrier; the countdowns that run keep their values.
void mburgerz::landed() {
  if (burgers != 0) return;
  for (int& hunger : Hungerref) hunger = std::max(1, hunger - 1);
  burgers = burgersARound;
  playOut("bwin"_sound);
}

void mburgerz::overfedEnd() {
  phase_ = Phase::Ended;
  stopLoops();
  freezeBoard();
}

void mburgerz::starved(int) { replay.gameOver(playOut("bangry"_sound), totalburgz); }

}  // namespace zv
