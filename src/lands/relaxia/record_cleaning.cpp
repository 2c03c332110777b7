#include "lands/relaxia/record_cleaning.h"

#include <cmath>
#include <utility>

namespace zv {
namespace {

constexpr int looks = 4;  // of `dust`: fluff, a hair, a crumb and a flake of lint

// A speed this small comes to rest.
void settle(double& speed) {
  speed *= RecordCleaning::drag;
  if (std::abs(speed) < 1) speed = 0;
}

}  // namespace

void RecordCleaning::setTable(int specksEach, const std::function<void()>& onTable) {
  add(Recordbg);
  show("recordmug"_art, {70, 524}).gotoAndPlay(1);
  if (onTable) onTable();
  add(Recordshad);
  add(Records);
  add(Airpuff);
  Airpuff.visible = false;
  add(Covers);
  add(Spraymeter);
  add(Spraymeterover);
  add(Airmetermask);
  showRecord(false);
  dust(specksEach);
  const int picture = random.below(pictures) + 1;
  Records.gotoAndStop(picture);
  Covers.gotoAndStop(picture);
}

bool RecordCleaning::onRecord(const Clip& speck) const {
  return speck.boxMeets(Records) && touching(speck, Records);
}

void RecordCleaning::updateScene() {
  if (Airpuff.currentFrame() == Airpuff.totalFrames()) Airpuff.visible = false;
  if (phase_ == Phase::Over || balloons.open()) return;
  switch (phase_) {
    case Phase::Rising:
      rise();
      break;
    case Phase::Sliding:
      slide();
      break;
    case Phase::Playing:
    case Phase::Changing:
      playStep();
      break;
    case Phase::Opening:
    case Phase::Over:
      return;
  }
  afterPlay();
}

// The sleeve comes up over the record, 20 frames from under the table, and stands there: at its first frame
// the record and its dust are put in its place, and in its 24th it starts to slide off them.
void RecordCleaning::rise() {
  if (!std::exchange(playrecordup, true)) play("recordup"_sound);
  if (Covers.y > sleeveUp) Covers.y -= sleeveStep;
  if (Covers.y > sleeveUp) return;
  if (pausecount == 0) showRecord(true);
  if (++pausecount < standing) return;
  pausecount = 0;
  phase_ = Phase::Sliding;
  play("recordout"_sound);
  slide();
}

// Off to the left, 24 frames; play begins in the frame that uncovers the record.
void RecordCleaning::slide() {
  if (Covers.x > sleeveOff) Covers.x -= sleeveStep;
  if (Covers.x > sleeveOff) return;
  phase_ = Phase::Playing;
  playStep();
}

// A frame that blows is not a frame that the dust moves in: it starts in the next.
void RecordCleaning::playStep() {
  if (!sprayed && Records.visible) duston = dustMoves();
  if (!duston && phase_ == Phase::Playing) {
    phase_ = Phase::Changing;
    ++recordcount;
  }
  if (phase_ == Phase::Changing) change();
  if (const std::optional<Point> from = std::exchange(sprayed, std::nullopt)) blow(*from);
}

bool RecordCleaning::dustMoves() {
  bool left = false;
  for (Speck& speck : duststore) {
    speck.clip.moveBy(speck.speed);
    settle(speck.speed.x);
    settle(speck.speed.y);
    left = onRecord(speck.clip) || left;
  }
  return left;
}

// The sleeve comes back across, covers the clean record, stands a moment and goes down with it: 56 frames.
void RecordCleaning::change() {
  if (Covers.x == chimeAt) play("recordout"_sound);
  if (Covers.x == sleeveBelow.x && Covers.y < sleeveBelow.y && ++pausecount > settling)
    Covers.y += sleeveStep;
  if (Covers.x < sleeveBelow.x) Covers.x += sleeveStep;
  if (Covers.position() == Point{sleeveBelow.x, sleeveUp}) showRecord(false);
  if (Covers.y == sleeveBelow.y) finishChange();
}

// The next record lies ready under its own sleeve, with fresh dust.
void RecordCleaning::finishChange() {
  const int next = Records.currentFrame() % pictures + 1;
  Records.gotoAndStop(next);
  Covers.gotoAndStop(next);
  redust(specksEach());
  phase_ = Phase::Rising;
  playrecordup = false;
  pausecount = 0;
  nextRecord();
}

// From the tap point outward, at 500000 over the distance squared points a frame: a speck a hundred points
// off flies about two hundred. One right under the nozzle has no way to go, and stays.
void RecordCleaning::blow(Point from) {
  for (Speck& speck : duststore) {
    const Point away = speck.clip.position() - from;
    const double distance = std::hypot(away.x, away.y);
    speck.speed = distance == 0 ? Point{} : away * (blast / (distance * distance * distance));
  }
}

void RecordCleaning::onPress(Point point) {
  if (phase_ != Phase::Playing || quitPressed()) return;
  sprayed = point;
  Airpuff.moveTo(point);
  Airpuff.gotoAndPlay(1);
  Airpuff.visible = true;
  Spraymeterover.y += perSpray;
  if (Spraymeterover.y < lastSound) play("spraysound"_sound);
}

void RecordCleaning::showRecord(bool shown) {
  Records.visible = Recordshad.visible = shown;
  for (Speck& speck : duststore) speck.clip.visible = shown;
}

void RecordCleaning::redust(int count) {
  duststore.clear();
  dust(count);
}

// Anywhere over the record's square, so a speck may start off its edge, where it already counts as clean.
void RecordCleaning::dust(int count) {
  const double across = Records.width();
  const double down = Records.height();
  for (int made = 0; made < count; ++made) {
    Speck& speck = duststore.emplace_back(display, speckCorner);
    speck.clip.gotoAndStop(random.below(looks) + 1);
    speck.clip.moveBy({std::floor(random.uniform() * (across - speck.clip.width())),
                       std::floor(random.uniform() * (down - speck.clip.height()))});
    speck.clip.visible = Records.visible;
    addBelow(speck.clip, Covers);
  }
}

}  // namespace zv
