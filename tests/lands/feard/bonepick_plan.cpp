#include "lands/feard/bonepick_plan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv {
namespace {

// The pieces' shapes as the pictures show them, in the piece's own points: a bone along the x axis with a
// knob at each end, and a lump of meat that every pick makes smaller.
constexpr double shaftReach = 48;
constexpr double shaftRadius = 7.5;
constexpr Point knob{54, 8};  // the middle of one of the four, in its quarter
constexpr double knobRadius = 11;
struct Lump {
  double x, rx, ry;
};
constexpr Lump lumps[] = {{0, 40, 30}, {14, 29, 30}, {0, 11, 29}};

constexpr double drag = 0.96;       // what is left of a piece's speed after each frame
constexpr double probeReach = 11;   // the fingertip's half width
constexpr double stillEnough = 12;  // points a frame; faster than this he lets a piece come closer
constexpr int sliding = 12;         // frames ahead that he watches rotten flesh coming
constexpr Rect reachable{48, 48, 912, 600};
constexpr Rect quitButton{880, 0, 960, 80};

Point local(const MeatSight& piece, Point p) {
  const double turn = -piece.rotation * std::numbers::pi / 180;
  const Point d = p - piece.at;
  return {d.x * std::cos(turn) - d.y * std::sin(turn), d.x * std::sin(turn) + d.y * std::cos(turn)};
}

double capsule(Point q, double reach, double radius) {
  const double along = std::clamp(q.x, -reach, reach);
  return std::hypot(q.x - along, q.y) - radius;
}

// Roughly how far a point lies outside the piece: below zero inside it.
double outside(const MeatSight& piece, Point p) {
  const Point q = local(piece, p);
  // The nearest knob is the one in the point's own quarter.
  double distance = std::min(capsule(q, shaftReach, shaftRadius),
                             std::hypot(std::abs(q.x) - knob.x, std::abs(q.y) - knob.y) - knobRadius);
  const int lump = piece.rotten ? 0 : piece.frame - 1;
  if (lump < static_cast<int>(std::size(lumps))) {
    const Lump& meat = lumps[lump];
    const double scaled = std::hypot((q.x - meat.x) / meat.rx, q.y / meat.ry);
    distance = std::min(distance, (scaled - 1) * std::min(meat.rx, meat.ry));
  }
  return distance;
}

}  // namespace

Point MeatPicker::ahead(const MeatSight& piece, int frames) {
  // Each frame it moves by its speed, which then falls by a twenty-fifth.
  const double travel = drag * (1 - std::pow(drag, frames)) / (1 - drag);
  return piece.at + piece.drift * travel;
}

std::optional<MeatPicker::Tap> MeatPicker::next(const std::vector<MeatSight>& pieces) const {
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    const MeatSight& piece = pieces[index];
    if (piece.rotten || piece.frame >= 4) continue;
    if (std::hypot(piece.drift.x, piece.drift.y) > stillEnough) continue;
    MeatSight there = piece;
    there.at = ahead(piece, lateBy_);
    if (!reachable.contains(there.at)) continue;
    // The middle first, which is meat in every frame; then along the bone.
    for (const double along : {0.0, 18.0, -18.0, 34.0, -34.0}) {
      const double turn = piece.rotation * std::numbers::pi / 180;
      const Point aim = there.at + Point{std::cos(turn), std::sin(turn)} * along;
      if (safe(pieces, index, aim)) return Tap{index, aim, 4 - piece.frame};
    }
  }
  return std::nullopt;
}

// Nothing newer lies on the aim, which would take the tap; no rotten flesh is within a slip and a fingertip
// of it now or in the frames to come; and a touch off the middle still lands on the piece, or on nothing.
bool MeatPicker::safe(const std::vector<MeatSight>& pieces, std::size_t target, Point aim) const {
  const double finger = slip_ + probeReach + 6;
  if (quitButton.overlaps(Rect{aim.x - finger, aim.y - finger, aim.x + finger, aim.y + finger})) return false;
  MeatSight there = pieces[target];
  there.at = ahead(there, lateBy_);
  const bool offMiddle = outside(there, aim) > -slip_;
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    if (index == target) continue;
    const MeatSight& other = pieces[index];
    const bool newer = index > target;
    if (!other.rotten) {
      MeatSight now = other;
      now.at = ahead(other, lateBy_);
      if (newer && outside(now, aim) < 0) return false;
      continue;
    }
    if (!newer && !offMiddle) continue;
    for (int frames = 0; frames <= lateBy_ + sliding; frames += 3) {
      MeatSight coming = other;
      coming.at = ahead(other, frames);
      if (outside(coming, aim) < finger) return false;
    }
  }
  return true;
}

}  // namespace zv
