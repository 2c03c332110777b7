#include "lands/relaxia/chamber.h"

#include "lands/relaxia/relaxia3.h"

namespace zv {
namespace {

constexpr BalloonId howToFling = 337_balloon;
constexpr BalloonId stillTroubled = 338_balloon;
constexpr BalloonId mindClear = 339_balloon;

// The gap before the first worry, then five frames less each time down to fifteen, and one less down to
// eleven: 24 worries at most, and the last of them 49 frames before the end.
constexpr ThoughtChamber::Rules storyRules{
    .firstGap = 72, .quickUntil = 15, .slowUntil = 11, .grabByOutline = true, .throwAtEdge = false};

}  // namespace

chamber::chamber(zelvane& owner, Point entryPoint) : ThoughtChamber(owner, entryPoint, storyRules) {}

void chamber::sceneset() {
  setChamber();
  balloons.say(howToFling, [this] { startOpening(); });
}

void chamber::playFrame() {
  advance();
  if (gametime == 0) finish();
}

// Worries left on the field stand still and go on fretting under the balloon.
void chamber::finish() {
  phase = Phase::Over;
  const bool clear = !anyOnScreen();
  if (clear) {
    world.wondeptank = true;
    play("dumpwin"_sound);
  }
  balloons.say(clear ? mindClear : stillTroubled, [this] {
    stopSounds();
    leaveTo(SceneId::Relaxia3, relaxia3::fromChamber);
  });
}

}  // namespace zv
