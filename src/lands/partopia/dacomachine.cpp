#include "lands/partopia/dacomachine.h"

#include <cmath>

#include "shell/purse.h"

namespace zv {

dacomachine::dacomachine(zelvane& owner, Point entryPoint)
    : Scene(owner, entryPoint),
      xpos(static_cast<int>(std::trunc(entryPoint.x))),
      ypos(static_cast<int>(std::trunc(entryPoint.y))) {}

void dacomachine::sceneset() {
  Dacobg.gotoAndStop(static_cast<int>(Phase::Idle));
  add(Dacobg);
  Dacoflip.visible = false;
  add(Dacoflip);
  add(Dacoescape);
  for (Clip& button : Daco) add(button);
  writeCounter();
  add(counter);
}

// A sound that stopped, or never started, without telling its end counts as ended a frame later, so the
// machine is never left busy.
void dacomachine::updateScene() {
  if (phase_ == Phase::Idle || dacoaudio.playing()) return;
  if (++silentFrames > 1) soundEnded();
}

// The machine waits for the end of the sound that it started last.
void dacomachine::soundEnded() {
  if (phase_ == Phase::Spinning) return soundfinished();
  showPhase(Phase::Idle);
}

Node* dacomachine::buttonAt(Point point) {
  if (Dacoescape.covers(point)) return &Dacoescape;
  for (Clip& button : Daco) {
    if (button.covers(point)) return &button;
  }
  return nullptr;
}

void dacomachine::onPress(Point point) { pressedOn = phase_ == Phase::Idle ? buttonAt(point) : nullptr; }

// Taps while a bet or a refusal is shown do nothing, and are not kept for later.
void dacomachine::onRelease(Point point) {
  Node* tapped = std::exchange(pressedOn, nullptr);
  if (!tapped || tapped != buttonAt(point) || phase_ != Phase::Idle || left) return;
  if (tapped == &Dacoescape) return escape();
  for (std::size_t which = 0; which < Daco.size(); ++which) {
    if (tapped == &Daco[which]) return bet(bets[which].dacos);
  }
}

// The outcome is settled and saved at the tap; the counter tells it once the coin has stopped.
void dacomachine::bet(int stake) {
  if (world.dacos < stake) return showPhase(Phase::Refused, "dacoout"_sound);
  win = random.below(2) == 0;
  // A purse filled to the brim at the VIP coin toss stays full.
  world.dacos = purseAfter(world.dacos, win ? 2 * stake : -stake);
  world.keep("dacos", world.dacos);
  playsong();
}

void dacomachine::playsong() { showPhase(Phase::Spinning, "dacosong"_sound); }

void dacomachine::soundfinished() {
  writeCounter();
  if (!win) return showPhase(Phase::Lost, "dacowin"_sound);
  showPhase(Phase::Won, "dacolose"_sound);
  world.keepDacos();
}

void dacomachine::showPhase(Phase phase, SoundName sound) {
  phase_ = phase;
  Dacobg.gotoAndStop(static_cast<int>(phase));
  Dacoflip.visible = phase == Phase::Spinning;
  silentFrames = 0;
  if (phase == Phase::Idle) {
    dacoaudio = Channel();
    return;
  }
  dacoaudio = world.platform.audio.play(sound);
  afterSound(dacoaudio, [this] { soundEnded(); });
}

void dacomachine::escape() {
  left = true;
  leaveTo(SceneId::Part2, {static_cast<double>(xpos), static_cast<double>(ypos)});
}

}  // namespace zv
