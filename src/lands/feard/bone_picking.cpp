#include "lands/feard/bone_picking.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv {
namespace {

// Beyond which edge a piece starts: 200 points past the left, right or top, or 220 below the bottom.
enum Side { Right, Left, Top, Bottom, sides };
constexpr double farRight = 1160;
constexpr double farLeft = -200;
constexpr double aboveTop = -200;
constexpr double belowBottom = 860;
constexpr int acrossSides = 600;       // the span of starting heights on the left and right
constexpr int acrossTopAndFoot = 888;  // and of starting places along the top and the bottom

constexpr int kinds = 7;
constexpr int rottenKinds = 2;  // two chances in seven

constexpr double drag = 0.04;   // of its speed that a piece loses each frame
constexpr double stopping = 1;  // a speed this small stops

double degrees(double radians) { return radians * 180 / std::numbers::pi; }
double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The heading from a starting place to the middle, as the sine of a whole-point offset over a whole distance,
// quadrant by quadrant.
double headingToMiddle(Point from) {
  const double a = from.y - BonePicking::middle.y;  // how far below the middle
  const double b = BonePicking::middle.x - from.x;  // how far left of it
  const double r = std::trunc(std::hypot(a, b));
  if (a > 0 && b > 0) return degrees(std::asin(a / r));
  if (a > 0) return 90 + degrees(std::asin(-b / r));
  if (b < 0) return 180 + degrees(std::asin(-a / r));
  return 270 + degrees(std::asin(b / r));
}

Point startingPlace(Random& random) {
  switch (random.below(sides)) {
    case Right:
      return {farRight, static_cast<double>(random.below(acrossSides))};
    case Left:
      return {farLeft, static_cast<double>(random.below(acrossSides))};
    case Top:
      return {static_cast<double>(random.below(acrossTopAndFoot)), aboveTop};
    default:
      return {static_cast<double>(random.below(acrossTopAndFoot)), belowBottom};
  }
}

void slowDown(double& speed) {
  if (std::abs(speed) > stopping) speed -= speed * drag;
  if (std::abs(speed) <= stopping) speed = 0;
}

}  // namespace

void BonePicking::setTable() {
  add(Microshadow);
  add(Bonepickbg);
  // What moves about the hall: the kitchen's cauldron, the candles on the table, and a Feard who watches
  // from under the cloth.
  show("bonepickpot"_art, {74, 340});
  show("bonepickcandles"_art, {180, 128});
  show("bonepickcandles"_art, {780, 128}).gotoAndPlay(5);
  show("bonepickpeek"_art, {309, 596});
}

void BonePicking::updateScene() {
  switch (phase) {
    case Phase::Picking:
      return pickingFrame();
    case Phase::Spoilt:
      phase = Phase::Over;
      return spoilt();
    case Phase::Opening:
    case Phase::Over:
      return;
  }
}

bool BonePicking::advance(int pieces, int wait) {
  const bool allOut = std::ssize(fleshstore) >= pieces;
  if (allOut) --endcount;
  if (!allOut && bonewait == 0) {
    bringPiece();
    bonewait = wait;
  }
  glide();
  --bonewait;
  return std::ssize(fleshstore) >= pieces && endcount <= 0;
}

bool BonePicking::meatLeft() const {
  return std::ranges::any_of(
      fleshstore, [](const Piece& piece) { return !piece.rotten && piece.clip.currentFrame() != cleanBone; });
}

Channel BonePicking::barf() {
  barfplay = true;
  const Channel sound = play("barf"_sound);
  afterSound(sound, [this] {
    barfplay = false;
    endsound();
  });
  return sound;
}

// A fresh piece comes in full of meat and keeps still until it is picked; rotten flesh goes on crawling.
void BonePicking::bringPiece() {
  const Point from = startingPlace(random);
  const bool rotten = random.below(kinds) < rottenKinds;
  const double heading = radians(headingToMiddle(from));
  Piece& piece =
      fleshstore.emplace_back(display, rotten ? "rottenflesh"_art : "flesh"_art, from, rotten,
                              Point{entrySpeed * std::cos(heading), -entrySpeed * std::sin(heading)});
  if (!rotten) piece.clip.gotoAndStop(1);
  piece.clip.rotation = random.uniform() * 360;
  add(piece.clip);
}

// Each axis slows by itself, so a piece comes to rest within 74 frames and some 476 points of travel.
void BonePicking::glide() {
  for (auto piece = fleshstore.rbegin(); piece != fleshstore.rend(); ++piece) {
    piece->clip.moveBy(piece->speed);
    slowDown(piece->speed.x);
    slowDown(piece->speed.y);
  }
}

BonePicking::Piece* BonePicking::pieceAt(Point point) {
  Microshadow.moveTo(point);
  for (auto piece = fleshstore.rbegin(); piece != fleshstore.rend(); ++piece) {
    if (Microshadow.boxMeets(piece->clip) && touching(Microshadow, piece->clip)) return &*piece;
  }
  return nullptr;
}

// Only the newest piece under the finger feels it. A clean bone takes the tap and gives nothing.
void BonePicking::onPress(Point point) {
  if (phase != Phase::Picking || barfplay) return;
  Piece* piece = pieceAt(point);
  if (!piece) return;
  Clip& clip = piece->clip;
  if (clip.currentFrame() < cleanBone) {
    play("meatpick"_sound);
    pickedMeat();
    clip.gotoAndStop(clip.currentFrame() + 1);
  }
  if (!piece->rotten) return;
  phase = Phase::Spoilt;
  tappedRotten(barf());
}

}  // namespace zv
