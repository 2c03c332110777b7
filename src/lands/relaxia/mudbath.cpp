#include "lands/relaxia/mudbath.h"

namespace zv {
namespace {

constexpr BalloonId howToRub = 386_balloon;
constexpr BalloonId chaliceFound = 387_balloon;
constexpr BalloonId batteryDead = 388_balloon;

// One of the places on the grid from `first` to `last`.
double onGrid(Random& random, double first, double last) {
  const int places = static_cast<int>((last - first) / MudRubbing::cell) + 1;
  return first + MudRubbing::cell * random.below(places);
}

}  // namespace

// The chalice takes its spot as the scene is made, a new one at every visit.
mudbath::mudbath(zelvane& owner, Point entryPoint) : MudRubbing(owner, entryPoint) {
  Cleanchalice.moveTo({onGrid(random, hidingPlaces.left, hidingPlaces.right),
                       onGrid(random, hidingPlaces.top, hidingPlaces.bottom)});
}

void mudbath::sceneset() {
  setBath(Cleanchalice);
  addQuitButton(quitPlace, [this] { return rubbing(); });
  balloons.say(howToRub);
  addGauge();
}

// Uncovering the chalice counts on every frame, even on the one that quits or empties the battery.
void mudbath::updateScene() {
  const bool found = rubFrame(Cleanchalice);
  if (found) {
    world.wonmud = true;
    world.completeQuest(QuestId::SearchMud);
  }
  if (quitPressed()) return goBack();
  if (phase == Phase::Ended) return;
  if (found) return finish(chaliceFound);
  if (charge() <= 0) finish(batteryDead);
}

void mudbath::finish(BalloonId words) {
  phase = Phase::Ended;
  hushVacuum();
  balloons.say(words, [this] { goBack(); });
}

void mudbath::goBack() {
  stopVacuum();
  leaveTo(SceneId::Relaxia5, entry);
}

}  // namespace zv
