#include "lands/partopia/dumpster_plan.h"

#include <cmath>
#include <utility>

namespace zv {
namespace {

using Kind = DumpsterGame::Kind;

constexpr double swipe = 40;    // points a frame that a thumb drags
constexpr double gridStep = 6;  // between the points of a piece that he considers pressing
constexpr double comfort = 10;  // how far around the pressed point the piece should also show
constexpr int mostFrames = 2000;

bool covered(const HeapPiece& piece, Point point) {
  return piece.clip->covers(point + (piece.clip->position() - piece.at));
}

const HeapPiece* topmost(const HeapSight& sight, Point point) {
  // The piece that shows there, if any.
  for (auto piece = sight.rbegin(); piece != sight.rend(); ++piece) {
    if (covered(*piece, point)) return &*piece;
  }
  return nullptr;
}

Point spotOf(Kind kind) { return DumpsterGame::wearSpots[static_cast<std::size_t>(kind)]; }
bool worn(const HeapPiece& piece) { return piece.kind != Kind::Junk && piece.at == spotOf(piece.kind); }

const HeapPiece* wornOn(const HeapSight& sight, Kind kind) {
  for (const HeapPiece& piece : sight) {
    if (piece.kind == kind && worn(piece)) return &piece;
  }
  return nullptr;
}

std::string familyOf(int request) {
  constexpr const char* families[] = {"b", "sc", "p", "", "l"};
  return families[request];
}

}  // namespace

void Dresser::play() {
  while (!hands_.over() && frames_ < mostFrames) step();
}

bool Dresser::bring(const Clip& piece, Point to) {
  for (int tries = 0; tries < 40 && frames_ < mostFrames; ++tries) {
    const HeapPiece* found = find(piece);
    if (!found) return false;
    const HeapPiece before = *found;
    if (before.at == to) return true;
    if (const auto grab = grabPoint(before)) {
      // A press at the edge of what shows may lift the piece above instead, which clears the way.
      drag(before, *grab, to);
      if (piece.position() != before.at) return true;
    } else {
      uncover(before);
    }
  }
  return false;
}

void Dresser::frames(int count) {
  hands_.frames(count);
  frames_ += count;
}

const HeapPiece* Dresser::find(const Clip& clip) const {
  for (const HeapPiece& piece : seen()) {
    if (piece.clip == &clip) return &piece;
  }
  return nullptr;
}

bool Dresser::fits(Kind kind, const std::string& style) const {
  const bool mixed = request_ == DumpsterGame::mixedRequest;
  if (!mixed) {
    const std::string family = familyOf(request_);
    if (!wrongly_) return style == family;
    return kind != Kind::Shirt || style != family;  // an odd shirt spoils the look
  }
  for (const Kind other : {Kind::Shirt, Kind::Pants, Kind::LeftShoe, Kind::RightShoe}) {
    if (other == kind) continue;
    const HeapPiece* there = wornOn(seen(), other);
    if (!there) continue;
    // Wrongly, the right shoe matches the left one; else nothing may match.
    if (wrongly_ && kind == Kind::RightShoe && other == Kind::LeftShoe) return there->style == style;
    if (there->style == style) return false;
  }
  // Wrongly, both shoes come from one look: the right one waits for the left.
  return !(wrongly_ && kind == Kind::RightShoe && !wornOn(seen(), Kind::LeftShoe));
}

bool Dresser::on(const HeapPiece& piece, Point point) const {
  const HeapPiece* top = topmost(seen(), point);
  return top && top->clip == piece.clip;
}

// A point that shows the piece, with as much of it around as may be: where a slip still lands on it.
std::optional<Point> Dresser::grabPoint(const HeapPiece& piece) const {
  const Rect box = piece.clip->bounds().moved(piece.at - piece.clip->position());
  std::optional<Point> best;
  int bestRoom = -1;
  for (double y = box.top + gridStep / 2; y < box.bottom; y += gridStep) {
    for (double x = box.left + gridStep / 2; x < box.right; x += gridStep) {
      const Point point{x, y};
      if (!on(piece, point)) continue;
      int room = 0;
      for (const Point around : {Point{comfort, 0}, Point{-comfort, 0}, Point{0, comfort}, Point{0, -comfort},
                                 Point{comfort, comfort}, Point{-comfort, -comfort}, Point{comfort, -comfort},
                                 Point{-comfort, comfort}}) {
        if (on(piece, point + around)) ++room;
      }
      if (room > bestRoom) best = point, bestRoom = room;
    }
  }
  return best;
}

void Dresser::step() {
  const HeapPiece* wanted = nullptr;
  std::optional<Point> grab;
  for (const Kind kind : {Kind::Shirt, Kind::Pants, Kind::LeftShoe, Kind::RightShoe}) {
    const HeapPiece* there = wornOn(seen(), kind);
    if (there && fits(kind, there->style)) continue;
    for (const HeapPiece& piece : seen()) {
      if (piece.kind != kind || worn(piece) || !fits(kind, piece.style)) continue;
      const auto point = grabPoint(piece);
      if (!wanted || (point && !grab)) wanted = &piece, grab = point;
    }
    break;
  }
  if (!wanted) return frames();  // dressed, or nothing that fits: waiting for the verdict
  if (grab) return drag(*wanted, *grab, spotOf(wanted->kind) + Point{8, 0});
  uncover(*wanted);
}

// Lifts off whatever lies on top of it: junk goes on the form, which throws it back; clothes go aside.
void Dresser::uncover(const HeapPiece& under) {
  const Rect box = under.clip->bounds().moved(under.at - under.clip->position());
  const auto hides = [&](const HeapPiece* piece) { return piece && piece->clip != under.clip; };
  const HeapPiece* over = nullptr;
  for (double y = box.top; !hides(over) && y < box.bottom; y += gridStep) {
    for (double x = box.left; !hides(over) && x < box.right; x += gridStep) {
      if (covered(under, {x, y})) over = topmost(seen(), {x, y});
    }
  }
  if (!hides(over)) return frames();
  const auto grab = grabPoint(*over);
  if (!grab) return frames();
  const Point aside = over->kind == Kind::Junk
                          ? Point{820, over->at.y}
                          : Point{130 + 300 * hands_.uniform(), 150 + 300 * hands_.uniform()};
  drag(*over, *grab, aside);
}

// Presses the piece, drags it so that its top left goes to `to`, and lets go; then looks at what came of
// it.
void Dresser::drag(const HeapPiece& piece, Point grab, Point to) {
  const Clip* meant = piece.clip;
  Point finger = grab;
  const Point end = to + (grab - piece.at);
  // The thumb has to get there from where it let go last.
  const double reach = std::hypot(finger.x - thumb_.x, finger.y - thumb_.y);
  frames(static_cast<int>(reach / swipe));
  hands_.press(finger);
  frames();
  for (int moved = 1; finger != end; ++moved) {
    const Point way = end - finger;
    const double length = std::hypot(way.x, way.y);
    finger = length <= swipe ? end : finger + way * (swipe / length);
    hands_.move(finger);
    frames();
    // Once he sees that the wrong piece came up, he lets it fall where it is.
    if (moved >= lag_ && !seen().empty() && seen().back().clip != meant) break;
  }
  hands_.release();
  thumb_ = finger;
  frames(lag_ + 1);
}

}  // namespace zv
