/*
 * Works out from the drawn clips alone how the blueprint puzzle stands, by their place, turn,
 * scale and order in the sheet. A solver asks pieceSits what is left to do, straighteningButton
 * what to press and handleOf where to take hold.
 */
#include "lands/glyphmoor/blueprint_plan.h"

#include <cmath>

#include "lands/glyphmoor/statuegame.h"

namespace zv {
namespace {

constexpr double deepInside = 16;

bool standsUpright(const Clip& clip) {
  const int turn = static_cast<int>(std::lround(clip.rotation));
  // A turn of 270 is the same as -90 and is passed on in that form.
  return Blueprint::upright(clip, turn == 270 ? -90 : turn);
}

}  // namespace

// Numbers run from 1, the art table from 0.
const Clip& blueprintPiece(const Session& session, int number) {
  return *session.find(Blueprint::pieceArt[number - 1]);
}

// One that has clicked in lies on the plan, beneath the buttons.
bool pieceSits(const Session& session, int number) {
  const Clip& clip = blueprintPiece(session, number);
  const Node& sheet = *clip.parent();
  return clip.position() == Blueprint::slots[number - 1] && standsUpright(clip) &&
         sheet.indexOf(clip) < sheet.indexOf(*session.find("statflip"_art));
}

std::optional<Point> handleOf(const Session& session, int number) {
  const Clip& wanted = blueprintPiece(session, number);
  const Rect box = wanted.bounds();
  const auto onTop = [&](Point point) {
    if (!onPlayArea(point) || !wanted.covers(point)) return false;
    // Higher numbers lie on top, except those that have clicked in.
    for (int above = number + 1; above <= Blueprint::pieceCount; ++above) {
      if (!pieceSits(session, above) && blueprintPiece(session, above).covers(point)) return false;
    }
    return true;
  };
  std::optional<Point> any;
  for (double y = box.top + 4; y < box.bottom; y += 8) {
    for (double x = box.left + 4; x < box.right; x += 8) {
      const Point point{x, y};
      if (!onTop(point)) continue;
      // Kept for a fragment too narrow to have a point with 16 free on all four sides.
      if (!any) any = point;
      bool deep = true;
      for (const Point side : {Point{deepInside, 0}, {-deepInside, 0}, {0, deepInside}, {0, -deepInside}})
        deep = deep && onTop(point + side);
      if (deep) return point;
    }
  }
  return any;
}

std::optional<Point> straighteningButton(const Clip& piece) {
  if (standsUpright(piece)) return std::nullopt;
  const bool level = std::lround(piece.rotation) % 180 == 0;
  // A mirrored fragment at 180 is flipped; at 90 it is turned first.
  return level && piece.scaleX != piece.scaleY ? Blueprint::flipAcrossPlace : Blueprint::turnPlace;
}

}  // namespace zv
