/*
 * Opens and closes a scene's balloons and turns a tap into an answer, a tick or a close. An action
 * handed over with a balloon waits in the list of its kind, moves to `due_` when that kind closes,
 * and leaves through `takeDue` one at a time, so closing runs no action itself. Closes that come
 * from a tap also play a sound and emit `closedByTap`; `closeSpeech` and `closeInfo` on their own
 * do neither.
 */
#include "shell/balloons.h"

#include "shell/zelvane.h"

namespace zv {
namespace {

constexpr SoundName talkSounds[] = {"talk1"_sound, "talk2"_sound, "talk3"_sound, "talk4"_sound,
                                    "talk5"_sound, "talk6"_sound, "talk7"_sound, "talk8"_sound,
                                    "talk9"_sound, "talk10"_sound};

// In the points of the info balloon's art.
constexpr Rect tickBox{-184, 168, -104, 248};

// `std::exchange` leaves `from` empty, so an action is handed on once; it joins the end of `to`,
// behind those already due.
void moveAll(std::vector<Action>& from, std::vector<Action>& to) {
  for (Action& action : std::exchange(from, {})) to.push_back(std::move(action));
}

}  // namespace

speech& Balloons::say(BalloonId words, Action afterClose) {
  // Replacing an open balloon leaves its waiting actions in `afterSpeech_`, so they become due
  // when the new one closes.
  Speech = std::make_unique<speech>(world_.platform.display, words);
  layer_.add(*Speech);
  leftAnswer_ = rightAnswer_ = {};
  if (afterClose) afterSpeech_.push_back(std::move(afterClose));
  world_.playEffect(talkSounds[world_.platform.random.below(std::size(talkSounds))]);
  opened.emit();
  return *Speech;
}

speech& Balloons::ask(BalloonId words, Action left, Action right) {
  // The answers are set after `say`, because `say` clears both.
  say(words).PB.visible = false;
  leftAnswer_ = std::move(left);
  rightAnswer_ = std::move(right);
  return *Speech;
}

info& Balloons::inform(InfoId words, Action afterClose) {
  Info = std::make_unique<info>(world_.platform.display, words);
  layer_.add(*Info);
  if (afterClose) afterInfo_.push_back(std::move(afterClose));
  opened.emit();
  return *Info;
}

void Balloons::closeSpeech() {
  world_.platform.display.retire(std::move(Speech));
  leftAnswer_ = rightAnswer_ = {};
  moveAll(afterSpeech_, due_);
}

void Balloons::closeInfo() {
  world_.platform.display.retire(std::move(Info));
  moveAll(afterInfo_, due_);
}

void Balloons::press(Point point) {
  if (leftAnswer_) answer(point);
  if (Info && Info->Infoballoon.currentFrame() == pickUpReminder.number) tickReminder(point);
  if (Balloon::closeArea.strictlyContains(point)) closeByButton();
}

void Balloons::answer(Point point) {
  const bool left = speech::leftAnswer.contains(point);
  if (!left && !speech::rightAnswer.contains(point)) return;
  // Queued before `closeSpeech`, which clears both answers and moves the list to `due_`.
  afterSpeech_.push_back(left ? leftAnswer_ : rightAnswer_);
  closeSpeech();
  world_.playEffect("closespeech"_sound);
  closedByTap.emit();
}

void Balloons::tickReminder(Point point) {
  Clip& art = Info->Infoballoon;
  if (world_.pickupreminder || !tickBox.strictlyContains(art.toLocal(point))) return;
  world_.pickupreminder = true;
  world_.playEffect("buttonclick"_sound);
  art.make<Clip>(world_.platform.display, "yup"_art, tickBox.topLeft());
}

void Balloons::closeByButton() {
  const auto closeIfItHasAButton = [this](const Balloon* balloon, void (Balloons::*close)()) {
    if (!balloon || !balloon->PB.visible) return;
    (this->*close)();
    world_.playEffect("closespeech"_sound);
    closedByTap.emit();
  };
  closeIfItHasAButton(Speech.get(), &Balloons::closeSpeech);
  closeIfItHasAButton(Info.get(), &Balloons::closeInfo);
}

Action Balloons::takeDue() {
  if (due_.empty()) return {};
  Action next = std::move(due_.front());
  due_.erase(due_.begin());
  return next;
}

}  // namespace zv
