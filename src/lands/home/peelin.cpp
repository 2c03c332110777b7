/*
 * Puts the shared toss to two uses: a story game decided at ten peels, and a replay in rounds of
 * five. Both classes leave the throwing and the flight to stepToss() and supply the frame loop,
 * the rim test and the ending. The story, once judged, only waits for its balloon to lead out. The
 * replay walks phase from Tossing through the mus's coming and going to Settling, where the next
 * round is set up.
 */
#include "lands/home/peelin.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

constexpr PeelToss::Rules storyRules{
    .background = "peelingbg"_art,
    .basketFront = "peelingobj"_art,
    .frontPlace = {672, 280},
    .openingPlace = {736, 224},
    .arrowPlace = {824, 216},
    .snap = 1400,
    .backhandPace = 0.5,
    .spins = 10,
    .floor = 640,
};
constexpr int peelsToWin = 10;
constexpr double mouthLeft = 744;
constexpr double mouthRight = 920;

constexpr PeelToss::Rules replayRules{
    .background = "peelingbg2"_art,
    .basketFront = "peelingobj2"_art,
    .frontPlace = {680, 280},
    .openingPlace = {680, 224},
    .arrowPlace = {800, 216},
    .snap = 1300,
    .backhandPace = 1,
    .spins = 20,
    .floor = 480,
};
constexpr int peelsInRound = 5;
constexpr double rimWidth = 16;
constexpr double railLeft = 512;
constexpr double railRight = 760;
constexpr double topBasketSpeed = 10;

}  // namespace

peelin::peelin(zelvane& owner, Point entryPoint) : PeelToss(owner, entryPoint, storyRules) {}

void peelin::sceneset() {
  setKitchen();
  showCount();
  addQuitButton({880, 560});
  balloons.say(95_balloon);
}

void peelin::updateScene() {
  if (judged) return;
  if (!balloons.open() && !quitPressed()) stepToss();
  // A peel in the air may still drop in, so a toss is judged only once its flight is over.
  if (!flying()) judge();
  // judge() may have finished in this same frame, and then the verdict's balloon leads out
  // instead.
  if (quitPressed() && !judged) leaveTo(SceneId::Farmhouse, entry);
}

bool peelin::clearsRim(double peelX) const { return mouthLeft < peelX && peelX < mouthRight; }

void peelin::judge() {
  constexpr BalloonId musCheers = 73_balloon;
  constexpr BalloonId musScolds = 72_balloon;

  if (peelcount < peelsToWin) {
    if (outOfTurnips() && slideIn(Mmad)) finish(musScolds);
  } else if (slideIn(Mhappy)) {
    world.farmhousewon = true;
    play("peelwin"_sound, 2);
    finish(musCheers);
  }
}

void peelin::finish(BalloonId verdict) {
  judged = true;
  ptune.stop();
  balloons.say(verdict, [this] { leaveTo(SceneId::Farmhouse, entry); });
}

mpeelin::mpeelin(zelvane& owner, Point entryPoint) : PeelToss(owner, entryPoint, replayRules) {}

void mpeelin::sceneset() {
  setKitchen();
  balloons.say(467_balloon, [this] {
    replay.show("");
    showCount();
  });
  replay.begin();
}

void mpeelin::updateScene() {
  if (balloons.open()) return;
  rollBasket();
  stepToss();
  switch (phase) {
    case Phase::Tossing:
      return watchTosses();
    case Phase::MusComes:
      return cheer();
    case Phase::MusGoes:
      if (slideOut(Mhappy)) phase = Phase::Settling;
      return;
    case Phase::Settling:
      return settleRound();
  }
}

bool mpeelin::clearsRim(double peelX) const {
  return Peelingspc.x + rimWidth < peelX && peelX < Peelingspc.x + Peelingspc.width() - rimWidth;
}

bool mpeelin::roundComplete() const { return peelcount >= (rounds + 1) * peelsInRound; }

void mpeelin::rollBasket() {
  const double rolled = Peelingobj.x + canspeed;
  Peelingspc.x = Peelingobj.x = std::clamp(rolled, railLeft, railRight);
  // Only a basket held by a rail differs from rolled: at 755 with speed 10 it stops at 760 instead
  // of 765, and the speed becomes -10.
  if (Peelingobj.x != rolled) canspeed = -canspeed;
}

void mpeelin::watchTosses() {
  if (flying() || replay.over()) return;
  // The round is looked at first, so a last peel that completes it wins a turnip back even with
  // none left.
  if (roundComplete()) {
    phase = Phase::MusComes;
    cheer();
  } else if (outOfTurnips() && slideIn(Mmad)) {
    replay.gameOver(play("beltover"_sound, 2), peelcount);
  }
}

void mpeelin::cheer() {
  if (!slideIn(Mhappy)) return;
  play("peelwin"_sound, 2);
  phase = Phase::MusGoes;
}

void mpeelin::settleRound() {
  ++rounds;
  // A new round sets off to the right whatever the old direction: -3 becomes 4.
  canspeed = std::min(std::abs(canspeed) + 1, topBasketSpeed);
  winTurnipBack();
  phase = Phase::Tossing;
}

}  // namespace zv
