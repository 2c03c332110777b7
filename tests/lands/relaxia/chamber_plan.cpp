#include "lands/relaxia/chamber_plan.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zv {
namespace {

constexpr double sameWorry = 24;  // a middle this near one just flicked is that worry, seen late
constexpr double margin = 12;     // the finger stops this far short of the edge: in the replay, leaving the
                                  // field throws at once with only the way slid so far
constexpr double leastRoom = 40;  // too short a slide to count as a flick

struct Way {
  Point direction;
  double room;    // for the finger to slide, from the middle to just short of the edge
  double travel;  // for the worry, until it is wholly past the edge
};

}  // namespace

std::optional<Flick> WorryFlicker::next(const std::vector<Rect>& worries,
                                        const std::vector<Point>& leftAlone) const {
  std::optional<Flick> best;
  double shortest = 0;
  for (const Rect& worry : worries) {
    const Point middle = worry.centre();
    const bool flicked = std::ranges::any_of(
        leftAlone, [&](Point gone) { return std::hypot(gone.x - middle.x, gone.y - middle.y) < sameWorry; });
    if (flicked || !playArea.strictlyContains(middle)) continue;
    const Way ways[] = {
        {{-1, 0}, middle.x - playArea.left - margin, worry.right - playArea.left},
        {{1, 0}, playArea.right - margin - middle.x, playArea.right - worry.left},
        {{0, -1}, middle.y - playArea.top - margin, worry.bottom - playArea.top},
        {{0, 1}, playArea.bottom - margin - middle.y, playArea.bottom - worry.top},
    };
    for (const Way& way : ways) {
      if (way.room < leastRoom || (best && way.travel >= shortest)) continue;
      shortest = way.travel;
      best = Flick{middle, way.direction * (std::min(slide, way.room) / slideFrames), slideFrames};
    }
  }
  return best;
}

}  // namespace zv
